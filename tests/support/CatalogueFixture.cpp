/*
 * Writes a small catalogue straight into the test database through BaseDao inserts: style groups
 * and their values, product and category nodes, bindings of groups to products, stock rows and
 * dated record rows. BuildNodes binds through the Colour and Size members, so those must first
 * hold the ids of existing groups, as Build sets them. TreeText and StoredText turn a loaded
 * ProductTree, and the stored ProductDefine and PdtStyle rows, into plain text that tests compare.
 */
#include "support/CatalogueFixture.h"

#include "core/catalogue/ProductTree.h"
#include "dao/BaseDao.h"
#include "dao/DBMgr.h"

#include <QSqlQuery>
#include <QSqlRecord>

void CatalogueFixture::Build() {
    // Groups come first because each value row needs its group's id, which AddGroup takes from the
    // insert.
    Colour = {QString(), QStringLiteral("颜色"), AddGroup(QStringLiteral("颜色"))};
    Size = {QString(), QStringLiteral("尺码"), AddGroup(QStringLiteral("尺码"))};
    Red = AddValue(Colour.Id, QStringLiteral("红"));
    Blue = AddValue(Colour.Id, QStringLiteral("蓝"));
    M = AddValue(Size.Id, QStringLiteral("M"));
    L = AddValue(Size.Id, QStringLiteral("L"));
    XL = AddValue(Size.Id, QStringLiteral("XL"));
    // Nodes come last because Bind stores the group ids set above.
    BuildNodes();
}

void CatalogueFixture::BuildNodes() {
    // The last argument orders siblings, so P01 and P02 under parent P get 1 and 2.
    StoreNode(QStringLiteral("P01"), QStringLiteral("P"), QStringLiteral("服装"), true, 1);
    StoreNode(QStringLiteral("P0101"), QStringLiteral("P01"), QStringLiteral("衬衫"), false, 1);
    StoreNode(QStringLiteral("P0102"), QStringLiteral("P01"), QStringLiteral("外套"), true, 2);
    StoreNode(QStringLiteral("P010201"), QStringLiteral("P0102"), QStringLiteral("夹克"), false, 1);
    StoreNode(QStringLiteral("P02"), QStringLiteral("P"), QStringLiteral("鞋类"), true, 2);
    StoreNode(QStringLiteral("P0201"), QStringLiteral("P02"), QStringLiteral("跑鞋"), false, 1);
    // The index is the group's position on the product: 衬衫 lists 颜色 before 尺码, while 夹克 and 跑鞋
    // each have a single group at 0.
    Bind(QStringLiteral("P0101"), Colour, 0);
    Bind(QStringLiteral("P0101"), Size, 1);
    Bind(QStringLiteral("P010201"), Size, 0);
    Bind(QStringLiteral("P0201"), Colour, 0);
}

qint64 CatalogueFixture::AddGroup(const QString& name) {
    BaseDao dao;
    // The group code is left empty. The id the database assigns is what values and bindings refer
    // to.
    dao.InsertRecord(QStringLiteral("StyleDefine"),
                     {QStringLiteral("StyleCode"), QStringLiteral("StyleName")},
                     {QStringLiteral(""), name});
    return dao.LastInsertId();
}

qint64 CatalogueFixture::AddValue(qint64 groupId, const QString& name) {
    BaseDao dao;
    dao.InsertRecord(QStringLiteral("AllStyle"),
                     {QStringLiteral("ItemName"), QStringLiteral("StyleId")}, {name, groupId});
    return dao.LastInsertId();
}

qint64 CatalogueFixture::AddValue(qint64 groupId, const QString& name, qint64 id) {
    // Writes the given id into the Id column and returns it unchanged, without reading back what
    // the database stored.
    BaseDao().InsertRecord(
        QStringLiteral("AllStyle"),
        {QStringLiteral("Id"), QStringLiteral("ItemName"), QStringLiteral("StyleId")},
        {id, name, groupId});
    return id;
}

void CatalogueFixture::StoreNode(const QString& code, const QString& parentCode,
                                 const QString& name, bool category, int codeInt, int pdtIndex) {
    // Name and full name get the same text, and the remark gets an empty string. SortFlg is 1 for
    // a category and 0 for a product. With pdtIndex left at -1, StoreNode("P03", "P", …, false, 3)
    // stores PdtIndex 3.
    BaseDao().InsertRecord(
        QStringLiteral("ProductDefine"),
        {QStringLiteral("Pdt_Name"), QStringLiteral("Pdt_FullName"), QStringLiteral("ParentCode"),
         QStringLiteral("PdtCode"), QStringLiteral("PdtCodeInt"), QStringLiteral("PdtIndex"),
         QStringLiteral("SortFlg"), QStringLiteral("Rem")},
        {name, name, parentCode, code, codeInt, pdtIndex < 0 ? codeInt : pdtIndex, category ? 1 : 0,
         QStringLiteral("")});
}

void CatalogueFixture::Bind(const QString& pdtCode, const StyleInfo& group, int styleIndex) {
    // StyleCode stays empty, so only the group's Id links the binding to StyleDefine.
    BaseDao().InsertRecord(QStringLiteral("PdtStyle"),
                           {QStringLiteral("PdtCode"), QStringLiteral("StyleCode"),
                            QStringLiteral("StyleId"), QStringLiteral("StyleIndex")},
                           {pdtCode, QStringLiteral(""), group.Id, styleIndex});
}

void CatalogueFixture::AddStock(const QString& pdtCode, const QString& styleString, double count) {
    // A null style string is stored as an empty one, and every stock row gets PdtPrice 10.0.
    BaseDao().InsertRecord(
        QStringLiteral("PdtCount"),
        {QStringLiteral("PdtCode"), QStringLiteral("PdtStyleString"), QStringLiteral("PdtCount"),
         QStringLiteral("PdtPrice")},
        {pdtCode, styleString.isNull() ? QStringLiteral("") : styleString, count, 10.0});
}

void CatalogueFixture::AddRecord(const QString& table, const QString& pdtCode,
                                 const QString& styleString) {
    // Each record table has its own date column; every other column has a default.
    static const QHash<QString, QString> dateColumns = {
        {QStringLiteral("PdtIncRecord"), QStringLiteral("IncDate")},
        {QStringLiteral("SupplierPdtReturn"), QStringLiteral("ReturnDate")},
        {QStringLiteral("PdtDecRecord"), QStringLiteral("DecDate")},
        {QStringLiteral("ClientPdtReturn"), QStringLiteral("ReturnDate")},
        {QStringLiteral("PdtLoss"), QStringLiteral("LossDate")},
        {QStringLiteral("PdtChange"), QStringLiteral("ChangeDate")}};
    // All rows share one fixed date, and a null style string becomes an empty one, as in AddStock.
    BaseDao().InsertRecord(
        table,
        {dateColumns.value(table), QStringLiteral("PdtCode"), QStringLiteral("PdtStyleString")},
        {QStringLiteral("2026-01-15"), pdtCode,
         styleString.isNull() ? QStringLiteral("") : styleString});
}

QString CatalogueFixture::TreeText(const ProductTree& tree) {
    QString text;
    // Nodes come in the order ForEachBelow visits them below the root.
    ProductTree::ForEachBelow(tree.Root(), [&text](const PdtNode* node) {
        const PdtDefineInfo& record = node->Info();
        QStringList groups;
        for (const StyleInfo& style : record.Styles)
            groups << style.StyleName;
        // Depth 1 gets no indent and each level adds two spaces, so a node at depth 3 starts with
        // four. 类 marks a category and 品 marks a product.
        text += QString(2 * (node->Depth() - 1), QLatin1Char(' ')) +
                QStringLiteral("%1 <%2> %3 %4 '%5' [%6]\n")
                    .arg(record.PdtCode, record.ParentCode, record.Pdt_FullName,
                         record.SortFlg ? QStringLiteral("类") : QStringLiteral("品"), record.Rem,
                         groups.join(QLatin1Char(',')));
    });
    return text;
}

QString CatalogueFixture::StoredText() {
    QString text;
    QSqlQuery query(DBMgr::Instance().GetConnection());
    // ProductDefine rows come first, then PdtStyle rows, each ordered by Id. Every row is its
    // values joined by '|', and each table ends with a "--" line.
    for (const char* sql :
         {"select * from ProductDefine order by Id", "select * from PdtStyle order by Id"}) {
        query.exec(QString::fromLatin1(sql));
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i)
                values << query.value(i).toString();
            text += values.join(QLatin1Char('|')) + QLatin1Char('\n');
        }
        text += QStringLiteral("--\n");
    }
    return text;
}
