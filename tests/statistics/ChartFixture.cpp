/*
 * Seeds the chart test database. It builds CatalogueFixture's catalogue, adds node P0202 under
 * P02, and inserts the sales and stock rows the header lists. AddSale writes a PdtDecRecord and
 * posts it into the month summaries, AddStock writes a PdtCount row and registers its style name,
 * and Record reads a node back with its style groups.
 */
#include "ChartFixture.h"

#include "dao/BaseDao.h"
#include "dao/MonthSummary.h"
#include "dao/StyleStrings.h"

void ChartFixture::SetUp() {
    DbTest::SetUp();
    // When DbTest skips or fails there is no usable database, so seeding stops.
    if (IsSkipped() || HasFatalFailure())
        return;
    cat.Build();
    CatalogueFixture::StoreNode(QStringLiteral("P0202"), QStringLiteral("P02"),
                                QStringLiteral("袜子"), false, 2);

    // The first and last sales fall just outside 2025, so year queries must leave them out.
    AddSale(QStringLiteral("P0101"), QStringLiteral("2024-12-31"), 10, 100, 999, Mall);
    AddSale(QStringLiteral("P0101"), QStringLiteral("2025-01-05"), 2, 100, 40, Mall);
    AddSale(QStringLiteral("P0999"), QStringLiteral("2025-01-10"), 1, 1000, 5, Mall);
    AddSale(QStringLiteral("P0101"), QStringLiteral("2025-01-31"), 1, 150.5, 30.25, Offline);
    AddSale(QStringLiteral("P0201"), QStringLiteral("2025-03-01"), 3, 80, -15, Mall);
    AddSale(QStringLiteral("P010201"), QStringLiteral("2025-03-31"), 1, 500, 120, 99);
    AddSale(QStringLiteral("P0201"), QStringLiteral("2025-12-31"), 1, 60, 10, Offline);
    AddSale(QStringLiteral("P0101"), QStringLiteral("2026-01-01"), 10, 100, 999, Mall);

    AddStock(QStringLiteral("P0101"), ShirtStyle(cat.Red, cat.M), QStringLiteral("红 M"), 4, 50);
    AddStock(QStringLiteral("P0101"), ShirtStyle(cat.Blue, cat.L), QStringLiteral("蓝 L"), 6, 55.5);
    AddStock(QStringLiteral("P0101"), ShirtStyle(cat.Red, cat.XL), QStringLiteral("红 XL"), 1, 60);
    AddStock(QStringLiteral("P010201"),
             StyleStrings::PdtStyleString({cat.Size}, {QString::number(cat.M)}),
             QStringLiteral("M"), 2, 300);
    AddStock(QStringLiteral("P0201"),
             StyleStrings::PdtStyleString({cat.Colour}, {QString::number(cat.Blue)}),
             QStringLiteral("蓝"), 5, 70);
    AddStock(QStringLiteral("P0202"), QString(), QString(), 3, 2);
}

void ChartFixture::AddSale(const QString& code, const QString& date, double count, double price,
                           double profit, qint64 source) {
    BaseDao dao;
    // LastInsertId is read on the same dao right after the insert, so the summary posting gets
    // this row's id.
    dao.InsertRecord(QStringLiteral("PdtDecRecord"),
                     {QStringLiteral("PdtCode"), QStringLiteral("DecDate"),
                      QStringLiteral("PdtCount"), QStringLiteral("PdtPrice"),
                      QStringLiteral("PdtProfit"), QStringLiteral("ClientFromType")},
                     {code, date, count, price, profit, source});
    // Into the month summaries as a posting adds its record.
    MonthSummary::Add(dao, QStringLiteral("PdtDecRecord"), dao.LastInsertId());
}

void ChartFixture::AddStock(const QString& code, const QString& style, const QString& styleName,
                            double count, double cost) {
    BaseDao dao;
    // A null style is stored as empty text, and a row without a style adds no name to the map.
    const QString text = style.isNull() ? QStringLiteral("") : style;
    dao.InsertRecord(QStringLiteral("PdtCount"),
                     {QStringLiteral("PdtCode"), QStringLiteral("PdtStyleString"),
                      QStringLiteral("PdtCount"), QStringLiteral("PdtPrice")},
                     {code, text, count, cost});
    // "on conflict do nothing" keeps the first name stored for a style string, so a repeated style
    // does not fail the insert.
    if (!text.isEmpty())
        dao.ExecSql(QStringLiteral("insert into PdtStyleStringMap "
                                   "(PdtStyleString, PdtStyleStringName) values (?, ?) "
                                   "on conflict (PdtStyleString) do nothing"),
                    {text, styleName});
}

// Colour comes before size, matching the group order that Record gives P0101.
QString ChartFixture::ShirtStyle(qint64 colour, qint64 size) const {
    return StyleStrings::PdtStyleString({cat.Colour, cat.Size},
                                        {QString::number(colour), QString::number(size)});
}

PdtDefineInfo ChartFixture::Record(const QString& code) const {
    PdtDefineInfo record;
    record.PdtCode = code;
    record.Pdt_Name = BaseDao()
                          .Scalar({QStringLiteral("select Pdt_Name from ProductDefine "
                                                  "where PdtCode = ?;"),
                                   {code}})
                          .toString();
    record.SortFlg = BaseDao()
                         .Scalar({QStringLiteral("select SortFlg from ProductDefine "
                                                 "where PdtCode = ?;"),
                                  {code}},
                                 1)
                         .toBool();
    // The style groups are set by hand to match the stock rows' style strings. Codes outside these
    // three, such as P0202, get none.
    if (code == QStringLiteral("P0101"))
        record.Styles = {cat.Colour, cat.Size};
    else if (code == QStringLiteral("P010201"))
        record.Styles = {cat.Size};
    else if (code == QStringLiteral("P0201"))
        record.Styles = {cat.Colour};
    return record;
}
