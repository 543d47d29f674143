/*
 * Reads and writes the product catalogue tables through BaseDao's statement helpers: nodes in
 * ProductDefine, product-to-group bindings in PdtStyle, specification groups in StyleDefine and
 * their values in AllStyle. Bulk loads run on the member Query in forward-only mode and read
 * columns by position, while single lookups read by name or through Scalar with a zero default.
 * Every text parameter passes through Text, so null strings are stored as empty texts. A catalogue
 * save reads CatalogueRevision and passes that number to AdvanceCatalogueRevision, which fails if
 * another save moved it first. GetPdtCondition builds the SQL fragment that other queries append
 * to filter on a node.
 */
#include "dao/PdtStyleDao.h"

#include "dao/InList.h"
#include "dao/SqlDialect.h"
#include "dao/StyleStrings.h"

#include <algorithm>

namespace {

// A null QString binds as SQL null; the text columns hold empty texts instead.
QString Text(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

// The order here is what ReadColumns relies on: position first is Id and first + 8 is Rem, so a
// new column must be added in both places at the same position.
const QString PdtDefineColumns = QStringLiteral(
    "Id, Pdt_Name, Pdt_FullName, ParentCode, PdtCode, PdtCodeInt, PdtIndex, SortFlg, Rem");

// Reads the columns of PdtDefineColumns starting at `first`.
PdtDefineInfo ReadColumns(const QSqlQuery& query, int first) {
    PdtDefineInfo record;
    record.Id = query.value(first).toLongLong();
    record.Pdt_Name = query.value(first + 1).toString();
    record.Pdt_FullName = query.value(first + 2).toString();
    // Mostly the same text: one copy serves both.
    if (record.Pdt_FullName == record.Pdt_Name)
        record.Pdt_FullName = record.Pdt_Name;
    record.ParentCode = query.value(first + 3).toString();
    record.PdtCode = query.value(first + 4).toString();
    record.PdtCodeInt = query.value(first + 5).toInt();
    record.PdtIndex = query.value(first + 6).toInt();
    // Any nonzero stored value reads as true.
    record.SortFlg = query.value(first + 7).toInt() != 0;
    record.Rem = query.value(first + 8).toString();
    return record;
}

// Reads Id, StyleCode and StyleName from positions first to first + 2, the column order of both
// selects in GetPdtStyles.
StyleInfo ReadStyle(const QSqlQuery& query, int first) {
    StyleInfo style;
    style.Id = query.value(first).toLongLong();
    style.StyleCode = query.value(first + 1).toString();
    style.StyleName = query.value(first + 2).toString();
    return style;
}

} // namespace

// Looks each column up by name, so it fits any select that carries these column names in any
// order, at the cost of a name lookup per value.
PdtDefineInfo PdtStyleDao::ReadPdtDefine(const QSqlQuery& query) {
    PdtDefineInfo record;
    record.Id = query.value(QStringLiteral("Id")).toLongLong();
    record.Pdt_Name = query.value(QStringLiteral("Pdt_Name")).toString();
    record.Pdt_FullName = query.value(QStringLiteral("Pdt_FullName")).toString();
    record.ParentCode = query.value(QStringLiteral("ParentCode")).toString();
    record.PdtCode = query.value(QStringLiteral("PdtCode")).toString();
    record.PdtCodeInt = query.value(QStringLiteral("PdtCodeInt")).toInt();
    record.PdtIndex = query.value(QStringLiteral("PdtIndex")).toInt();
    record.SortFlg = query.value(QStringLiteral("SortFlg")).toInt() != 0;
    record.Rem = query.value(QStringLiteral("Rem")).toString();
    return record;
}

QList<PdtDefineInfo> PdtStyleDao::ReadAllPdtDefines() {
    // Forward-only, because the rows are read once and the driver need not keep them for scrolling
    // back.
    Query.setForwardOnly(true);
    OpenSql(Query, QStringLiteral("select %1 from ProductDefine order by PdtIndex, Id;")
                       .arg(PdtDefineColumns));
    QList<PdtDefineInfo> records;
    while (Query.next())
        records << ReadColumns(Query, 0);
    // Releases the result so that the shared Query can run the next statement.
    Query.finish();
    return records;
}

QHash<QString, StyleList> PdtStyleDao::ReadAllPdtStyles() {
    // Each group is read once; the bindings share its texts.
    QHash<qint64, StyleInfo> groups;
    // The code "0" makes GetPdtStyles return every group in Id order; here the groups serve as a
    // lookup by Id.
    for (const StyleInfo& group : GetPdtStyles(QStringLiteral("0")))
        groups.insert(group.Id, group);
    Query.setForwardOnly(true);
    OpenSql(Query, QStringLiteral("select PdtCode, StyleId from PdtStyle "
                                  "order by PdtCode, StyleIndex, Id;"));
    // Rows come grouped by product, so each product's list is finished at once.
    QHash<QString, StyleList> styles;
    QString code;
    StyleList bound;
    while (Query.next()) {
        const QString rowCode = Query.value(0).toString();
        // Example: for the rows (A,1), (A,2), (B,3), A's list is built as [1,2]; the first B row
        // stores it and clears the list, and B's list is stored after the loop. A product whose
        // every binding names a missing group gets no entry.
        if (rowCode != code && !bound.isEmpty()) {
            styles.insert(code, bound);
            bound.clear();
        }
        code = rowCode;
        // A binding whose StyleId matches no group is dropped.
        const auto group = groups.constFind(Query.value(1).toLongLong());
        if (group != groups.constEnd())
            bound << group.value();
    }
    // The last product's list is never followed by a different code, so it is stored here.
    if (!bound.isEmpty())
        styles.insert(code, bound);
    Query.finish();
    return styles;
}

namespace {

// The statements a catalogue save runs once per written row, kept as fixed
// texts: a save of the whole catalogue runs them some 150 000 times.
const QString InsertNode = QStringLiteral(
    "insert into ProductDefine (Pdt_Name, Pdt_FullName, ParentCode, PdtCode, PdtCodeInt, "
    "PdtIndex, SortFlg, Rem) values (?, ?, ?, ?, ?, ?, ?, ?);");
const QString UpdateNode = QStringLiteral(
    "update ProductDefine set Pdt_Name = ?, Pdt_FullName = ?, ParentCode = ?, PdtCode = ?, "
    "PdtCodeInt = ?, PdtIndex = ?, SortFlg = ?, Rem = ? where Id = ?;");
const QString InsertBinding = QStringLiteral(
    "insert into PdtStyle (PdtCode, StyleCode, StyleId, StyleIndex) values (?, ?, ?, ?);");

// In the column order of InsertNode and UpdateNode.
QVariantList NodeValues(const PdtDefineInfo& record) {
    // SortFlg is stored as 1 or 0. Id is not in this list, so UpdatePdtDefine appends it as the
    // ninth value for its where clause.
    return {Text(record.Pdt_Name),  Text(record.Pdt_FullName), Text(record.ParentCode),
            Text(record.PdtCode),   record.PdtCodeInt,         record.PdtIndex,
            record.SortFlg ? 1 : 0, Text(record.Rem)};
}

} // namespace

qint64 PdtStyleDao::InsertPdtDefine(const PdtDefineInfo& record) {
    ExecSql(InsertNode, NodeValues(record));
    return LastInsertId();
}

void PdtStyleDao::UpdatePdtDefine(const PdtDefineInfo& record) {
    ExecSql(UpdateNode, NodeValues(record) << record.Id);
}

void PdtStyleDao::DeletePdtDefine(qint64 id) {
    DeleteRecord(QStringLiteral("ProductDefine"), QStringLiteral("Id"), id);
}

// Example: the row with Id 42 gets the control character followed by "42"; distinct Ids give
// distinct parked codes.
void PdtStyleDao::ParkPdtCode(qint64 id) {
    // A control character cannot be typed into the code field.
    ExecSql(QStringLiteral("update ProductDefine set PdtCode = ? || cast(Id as text) where Id = ?"),
            {QString(QChar(1)), id});
}

qint64 PdtStyleDao::CatalogueRevision() {
    static const QString find =
        QStringLiteral("select SettingValue from SysSetting where SettingType = ?");
    // Scalar defaults to 0 when no setting row exists yet, which AdvanceCatalogueRevision treats
    // as the case of a catalogue never saved.
    return Scalar(SqlStatement(find, {QStringLiteral("CatalogueRevision")}), 0).toLongLong();
}

bool PdtStyleDao::AdvanceCatalogueRevision(qint64 from) {
    // One statement that compares and sets: two workstations saving at once
    // cannot both move the revision on from the same value.
    const QString next = QString::number(from + 1);
    // When no row exists, it is inserted with "1". If another save inserted first, the conflict
    // returns no row, Scalar's value is invalid and the result is false.
    if (from == 0) {
        static const QString first =
            QStringLiteral("insert into SysSetting (SettingType, SettingValue) values (?, ?) "
                           "on conflict (SettingType) do nothing returning SettingValue");
        return Scalar(SqlStatement(first, {QStringLiteral("CatalogueRevision"), next})).isValid();
    }
    // The revision is stored as text, so the old value is matched as its decimal text: from 7, the
    // row moves to "8" only while it still holds "7". Otherwise no row is returned and the result
    // is false.
    static const QString advance =
        QStringLiteral("update SysSetting set SettingValue = ? where SettingType = ? and "
                       "SettingValue = ? returning SettingValue");
    return Scalar(SqlStatement(advance,
                               {next, QStringLiteral("CatalogueRevision"), QString::number(from)}))
        .isValid();
}

void PdtStyleDao::DeleteAllPdtDefines() {
    ExecSql(QStringLiteral("delete from ProductDefine;"));
}

StyleList PdtStyleDao::GetPdtStyles(const QString& pdtCode) {
    // "0" requests every group. Any other code joins its bindings in the StyleIndex order that
    // InsertPdtStyles wrote.
    const SqlStatement statement =
        pdtCode == QStringLiteral("0")
            ? SqlStatement(QStringLiteral("select Id, StyleCode, StyleName from StyleDefine "
                                          "order by Id;"))
            : SqlStatement(QStringLiteral("select s.Id, s.StyleCode, s.StyleName "
                                          "from PdtStyle b join StyleDefine s on s.Id = b.StyleId "
                                          "where b.PdtCode = ? order by b.StyleIndex, b.Id;"),
                           {Text(pdtCode)});
    QSqlQuery& query = OpenSql(statement);
    StyleList styles;
    while (query.next())
        styles << ReadStyle(query, 0);
    query.finish();
    return styles;
}

void PdtStyleDao::DeletePdtStyles(const QString& pdtCode) {
    ExecSql(QStringLiteral("delete from PdtStyle where PdtCode = ?;"), {Text(pdtCode)});
}

void PdtStyleDao::InsertPdtStyles(const QString& pdtCode, const StyleList& styles) {
    // StyleIndex is the 0-based list position, so reading back by StyleIndex restores the list
    // order. Existing bindings stay; DeletePdtStyles removes them.
    for (qsizetype i = 0; i < styles.size(); ++i)
        ExecSql(InsertBinding,
                {Text(pdtCode), Text(styles.at(i).StyleCode), styles.at(i).Id, int(i)});
}

void PdtStyleDao::DeleteAllPdtStyles() {
    ExecSql(QStringLiteral("delete from PdtStyle;"));
}

bool PdtStyleDao::IsCodeStored(const QString& code, const QString& ownCode) {
    // Any count above zero is true. With an empty code and an empty ownCode the answer is always
    // false, because no row can pass both tests.
    return Scalar({QStringLiteral("select count(*) from ProductDefine "
                                  "where PdtCode = ? and PdtCode <> ?;"),
                   {Text(code), Text(ownCode)}},
                  0)
               .toInt() > 0;
}

QSet<QString> PdtStyleDao::StoredCodes(const QStringList& codes) {
    QSet<QString> stored;
    // AnyBatch passes each batch's placeholder marks and values; the hits of every batch are
    // gathered into stored, and the lambda returns false for each one.
    InList::AnyBatch(codes, [&](const QString& marks, const QVariantList& values) {
        QSqlQuery& query =
            OpenSql({QStringLiteral("select PdtCode from ProductDefine where PdtCode in ") + marks,
                     values});
        while (query.next())
            stored.insert(query.value(0).toString());
        query.finish();
        return false;
    });
    return stored;
}

StyleAttrList PdtStyleDao::GetStyleItems(qint64 styleId) {
    QSqlQuery& query =
        OpenSql({QStringLiteral("select Id, ItemName from AllStyle where StyleId = ? order by Id;"),
                 {styleId}});
    StyleAttrList items;
    while (query.next())
        items << StyleAttrInfo{query.value(0).toLongLong(), query.value(1).toString()};
    query.finish();
    return items;
}

bool PdtStyleDao::StyleNameExists(const QString& name) {
    return Scalar({QStringLiteral("select count(*) from StyleDefine where StyleName = ?;"),
                   {Text(name)}},
                  0)
               .toInt() > 0;
}

void PdtStyleDao::InsertStyle(const QString& code, const QString& name) {
    InsertRecord(QStringLiteral("StyleDefine"),
                 {QStringLiteral("StyleCode"), QStringLiteral("StyleName")},
                 {Text(code), Text(name)});
}

void PdtStyleDao::UpdateStyle(qint64 id, const QString& code, const QString& name) {
    UpdateRecordById(QStringLiteral("StyleDefine"),
                     {QStringLiteral("StyleCode"), QStringLiteral("StyleName")},
                     {Text(code), Text(name)}, QStringLiteral("Id"), id);
}

void PdtStyleDao::DeleteStyle(qint64 id) {
    DeleteRecord(QStringLiteral("StyleDefine"), QStringLiteral("Id"), id);
}

bool PdtStyleDao::StyleItemExists(qint64 styleId, const QString& name) {
    return Scalar({QStringLiteral("select count(*) from AllStyle "
                                  "where ItemName = ? and StyleId = ?;"),
                   {Text(name), styleId}},
                  0)
               .toInt() > 0;
}

void PdtStyleDao::InsertStyleItem(qint64 styleId, const QString& name) {
    InsertRecord(QStringLiteral("AllStyle"),
                 {QStringLiteral("ItemName"), QStringLiteral("StyleId")}, {Text(name), styleId});
}

void PdtStyleDao::UpdateStyleItem(qint64 id, const QString& name) {
    UpdateRecordById(QStringLiteral("AllStyle"), {QStringLiteral("ItemName")}, {Text(name)},
                     QStringLiteral("Id"), id);
}

void PdtStyleDao::DeleteStyleItem(qint64 id) {
    DeleteRecord(QStringLiteral("AllStyle"), QStringLiteral("Id"), id);
}

void PdtStyleDao::DeleteStyleItems(qint64 styleId) {
    DeleteRecord(QStringLiteral("AllStyle"), QStringLiteral("StyleId"), styleId);
}

bool PdtStyleDao::IsStyleBound(qint64 styleId) {
    return Scalar({QStringLiteral("select count(*) from PdtStyle where StyleId = ?;"), {styleId}},
                  0)
               .toInt() > 0;
}

SqlStatement PdtStyleDao::GetPdtCondition(const PdtDefineInfo& record,
                                          const QStringList& chosenIds) {
    // The top category holds every product: no condition, so nothing costs a
    // lookup per row.
    if (record.SortFlg && record.PdtCode == PdtDefineInfo::Root().PdtCode)
        return {QStringLiteral(" 1 = 1")};
    // Example: category C holds subcategory C1, which holds product P. CatBelow starts as {C} and
    // adds C1 through ParentCode, then P is selected as a product whose parent is C1. Products
    // directly under C match too.
    if (record.SortFlg) {
        // Follows the stored hierarchy rather than code prefixes: typed codes
        // need not carry their parent's code, and "P10" is a prefix of "P100".
        // Each step seeks the (ParentCode, PdtIndex) index. The "+" keeps the
        // record's product index out of it, so a date range drives the scan
        // instead of one seek per product of the category.
        return {u' ' + Dialect().WithoutIndex(QStringLiteral("a.PdtCode")) +
                    QStringLiteral(" in (with recursive CatBelow(Code) as (select ? union "
                                   "select pd.PdtCode from ProductDefine pd join CatBelow "
                                   "on pd.ParentCode = CatBelow.Code where pd.SortFlg = 1) "
                                   "select PdtCode from ProductDefine where SortFlg = 0 "
                                   "and ParentCode in (select Code from CatBelow))"),
                {Text(record.PdtCode)}};
    }
    // A product matches on its own code; the style filter below can narrow this further.
    SqlStatement condition(QStringLiteral(" a.PdtCode = ?"), {Text(record.PdtCode)});
    // std::all_of is true for an empty list, so no chosen values means any value and adds no style
    // filter.
    const bool anyValue = std::all_of(chosenIds.begin(), chosenIds.end(),
                                      [](const QString& id) { return id == StyleStrings::AnyId; });
    if (!StyleStrings::GetStylePattern(record.Styles, chosenIds).isEmpty() && !anyValue) {
        // Pairs joined by "," keep value 12 from matching 120 or 1201.
        condition += SqlStatement(QStringLiteral(" and a.PdtStyleString like ?"),
                                  {StyleStrings::PdtStyleString(record.Styles, chosenIds)});
    }
    return condition;
}
