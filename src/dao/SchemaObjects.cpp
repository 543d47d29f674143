/*
 * Checks an opened SQLite file's schema against the schema the program's own script builds.
 * Expected runs the script once into an in-memory database and lists its objects; Found lists the
 * opened file's objects with the same query. Both drop SQLite's internal objects and collapse
 * whitespace in the definitions. Compare sorts the differences into foreign triggers, missing
 * triggers and other unknown objects, and Comparison turns these into a refusal text or a warning
 * note.
 */
#include "dao/SchemaObjects.h"
#include "dao/SqliteDialect.h"

#include "dao/DbError.h"

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

namespace SchemaObjects {

namespace {

struct Object {
    QString Type;
    QString Name;
    QString Sql; // whitespace made single, so layout differences do not count
};

// Example: the index sqlite_autoindex_X_1 and the tables sqlite_sequence and sqlite_stat1 are
// skipped, but an index named sqlite_stat1 is kept.
bool IsInternal(const QString& type, const QString& name) {
    if (type == QLatin1String("index"))
        return name.startsWith(QLatin1String("sqlite_autoindex_"));
    // Only tables may carry a reserved name: a trigger or view that does was
    // written into the schema behind SQLite's back and is checked like any.
    return type == QLatin1String("table") && (name == QLatin1String("sqlite_sequence") ||
                                              name.startsWith(QLatin1String("sqlite_stat")));
}

// Every object of the file's schema: type, name and the statement that made it.
QString ListSql() {
    return SqliteDialect::ListSchemaObjects();
}

QList<Object> Filtered(QList<Object> objects) {
    objects.removeIf([](const Object& o) { return IsInternal(o.Type, o.Name); });
    for (Object& o : objects)
        o.Sql = o.Sql.simplified();
    return objects;
}

const QList<Object>& Expected() {
    // A static local, so the script runs once per program; if this initializer throws, the next
    // call runs it again, as the language requires.
    static const QList<Object> objects = [] {
        QFile file(QStringLiteral(":/sql/schema.sql"));
        if (!file.open(QIODevice::ReadOnly))
            throw DbError(QCoreApplication::translate("SchemaObjects", "缺少数据库结构文件 %1")
                              .arg(file.fileName()));
        sqlite3* db = nullptr;
        sqlite3_open(":memory:", &db);
        QList<Object> result;
        char* message = nullptr;
        // A script error is closed down and raised as a DbError carrying SQLite's message.
        if (sqlite3_exec(db, file.readAll().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
            const QString text = QString::fromUtf8(message ? message : sqlite3_errmsg(db));
            sqlite3_free(message);
            sqlite3_close(db);
            throw DbError(text);
        }
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, ListSql().toUtf8().constData(), -1, &statement, nullptr);
        const auto text = [&](int column) {
            return QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
        };
        while (sqlite3_step(statement) == SQLITE_ROW)
            result.append({text(0), text(1), text(2)});
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return Filtered(result);
    }();
    return objects;
}

QList<Object> Found(QSqlDatabase& db) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(ListSql()))
        throw DbError(query.lastError().databaseText());
    QList<Object> result;
    while (query.next())
        result.append(
            {query.value(0).toString(), query.value(1).toString(), query.value(2).toString()});
    return Filtered(result);
}

// The type must match exactly and the name ignoring case, since SQLite names are case-insensitive.
const Object* Find(const QList<Object>& objects, const Object& like) {
    for (const Object& o : objects)
        if (o.Type == like.Type && o.Name.compare(like.Name, Qt::CaseInsensitive) == 0)
            return &o;
    return nullptr;
}

QString Kind(const QString& type) {
    if (type == QLatin1String("table"))
        return QCoreApplication::translate("SchemaObjects", "表");
    if (type == QLatin1String("view"))
        return QCoreApplication::translate("SchemaObjects", "视图");
    if (type == QLatin1String("index"))
        return QCoreApplication::translate("SchemaObjects", "索引");
    return type;
}

} // namespace

Comparison Compare(QSqlDatabase& db) {
    const QList<Object>& expected = Expected();
    const QList<Object> found = Found(db);
    Comparison result;
    for (const Object& o : found) {
        const Object* known = Find(expected, o);
        const bool sameDefinition = known && known->Sql == o.Sql;
        // A trigger counts as foreign when the script lacks it or its text differs, because a
        // trigger changes data on writes.
        if (o.Type == QLatin1String("trigger")) {
            if (!sameDefinition)
                result.ForeignTriggers << o.Name;
        } else if (!known || (o.Type == QLatin1String("view") && !sameDefinition)) {
            result.ForeignOthers << Kind(o.Type) + QLatin1Char(' ') + o.Name;
        }
    }
    // Absence is checked for triggers only.
    for (const Object& o : expected)
        if (o.Type == QLatin1String("trigger") && !Find(found, o))
            result.MissingTriggers << o.Name;
    return result;
}

// Foreign triggers take precedence over missing ones; an empty result means the file may be
// opened.
QString Comparison::Refusal() const {
    if (!ForeignTriggers.isEmpty())
        return QCoreApplication::translate(
                   "SchemaObjects",
                   "数据库文件含有本系统没有建立的触发器: %1。"
                   "触发器会在每次保存时自动修改数据，为保护您的数据，拒绝打开该文件")
            .arg(ForeignTriggers.join(QStringLiteral("、")));
    if (!MissingTriggers.isEmpty())
        return QCoreApplication::translate("SchemaObjects", "数据库文件缺少触发器: %1")
            .arg(MissingTriggers.join(QStringLiteral("、")));
    return {};
}

// A warning only; it is empty when no unknown object was found.
QString Comparison::Note() const {
    if (ForeignOthers.isEmpty())
        return {};
    return QCoreApplication::translate(
               "SchemaObjects", "数据库文件含有本系统没有建立的对象: %1。本系统不会使用它们；"
                                "如果不是您自己添加的，请检查该数据库文件的来源。")
        .arg(ForeignOthers.join(QStringLiteral("、")));
}

} // namespace SchemaObjects
