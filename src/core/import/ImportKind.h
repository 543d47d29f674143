#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What a file brings in. Each kind has its columns (fields), matched by their
// header texts in Chinese or English.
enum class ImportKind { Catalogue, Clients, Suppliers, Employees, OpeningStock };

// One column of a kind: a stable key, the header the templates use, the other
// headers it is known by, and an example cell for the template. Title and
// Example are translated; SourceTitle is the untranslated header.
struct ImportField {
    QString Key;
    QString Title;
    QStringList Aliases;
    bool Required = false;
    QString Example;
    QString SourceTitle;
};

// Field key → column of the file (0-based); a field not in the map is not imported.
using ColumnMap = QHash<QString, int>;

namespace ImportKinds {

const QList<ImportKind>& All();
// Stable names for scripts: catalogue, clients, suppliers, employees, stock.
QString Name(ImportKind kind);
std::optional<ImportKind> FromName(const QString& name);
// "商品目录", "客户", "供应商", "客服", "期初库存".
QString Title(ImportKind kind);
QList<ImportField> Fields(ImportKind kind);
std::optional<ImportField> Field(ImportKind kind, const QString& key);

// Each field to the first column whose header names it: its title untranslated
// or translated, its key or another name (blanks, a trailing colon and a "*"
// mark ignored; English in any case).
ColumnMap MatchColumns(ImportKind kind, const QStringList& header);
// Titles of the required fields the map leaves out.
QStringList MissingColumns(ImportKind kind, const ColumnMap& columns);

} // namespace ImportKinds
