#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The objects of a database file (tables, indexes, triggers, views) against
// those the program's own schema creates. The expected set is read from the
// schema itself, built in memory, so every later schema step is covered.
// SQLite's internal objects (automatic indexes, sqlite_sequence, statistics)
// are left out.
namespace SchemaObjects {

struct Comparison {
    // Triggers the schema does not create, or that carry another definition
    // under a name it uses: they run on every write and can change anything.
    QStringList ForeignTriggers;
    // Triggers of the schema that the file lacks.
    QStringList MissingTriggers;
    // Tables, views and indexes the schema does not create (views also when
    // defined otherwise), as "表 X", "视图 Y", "索引 Z". The program never
    // uses them.
    QStringList ForeignOthers;

    // Why the file must not be opened, or empty.
    QString Refusal() const;
    // What the user should know about an accepted file, or empty.
    QString Note() const;
};

// Throws DbError when the file's list of objects cannot be read.
Comparison Compare(QSqlDatabase& db);

} // namespace SchemaObjects
