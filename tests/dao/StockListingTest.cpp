#include "dao/DBMgr.h"
#include "dao/ListingSql.h"
#include "dao/PdtCountQryDao.h"
#include "dao/PdtStockDao.h"
#include "dao/PdtStyleDao.h"
#include "support/CatalogueFixture.h"
#include "support/LedgerFixture.h"

#include <QSqlQuery>

namespace {

class StockListingTest : public LedgerFixture {
protected:
    void SetUp() override {
        LedgerFixture::SetUp();
        cat.Build();
    }

    QString Shirt(qint64 colour, qint64 size) const {
        return QStringLiteral("%1:%2,%3:%4")
            .arg(cat.Colour.Id)
            .arg(colour)
            .arg(cat.Size.Id)
            .arg(size);
    }

    static PdtDefineInfo Node(const QString& code) {
        PdtDefineInfo node;
        PdtStyleDao dao;
        for (const PdtDefineInfo& stored : dao.ReadAllPdtDefines())
            if (stored.PdtCode == code)
                node = stored;
        node.Styles = dao.GetPdtStyles(code);
        return node;
    }

    // Rows as "cell|cell|...", numbers in general form, null as "-".
    static QStringList Rows(const SqlStatement& statement, int columns) {
        QSqlQuery query(DBMgr::Instance().GetConnection());
        PdtStockDao().OpenSql(query, statement);
        QStringList rows;
        while (query.next()) {
            QStringList cells;
            for (int i = 0; i < columns; ++i) {
                const QVariant value = query.value(i);
                cells << (value.isNull()                        ? QStringLiteral("-")
                          : value.typeId() == QMetaType::Double ? QString::number(value.toDouble())
                                                                : value.toString());
            }
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }

    void Sell(const QString& code, const QString& style, double count) {
        PdtStockDao::Sale sale;
        sale.PdtCode = code;
        sale.PdtStyleString = style;
        sale.PdtCount = count;
        sale.PdtPrice = 10;
        sale.ActuallyIncome = 10 * count;
        sale.SaleId = Operator;
        sale.DecDate = QDate(2026, 3, 2);
        Dao().AddPdtDecRecord(sale);
    }

    CatalogueFixture cat;
};

TEST_F(StockListingTest, TheCurrentStockListsEveryRowOfTheChoiceWithItsTotal) {
    const QDate day(2026, 3, 1);
    Stock("P0101", Shirt(cat.Red, cat.M), 5, 4, day, "红 M");
    Stock("P010201", QStringLiteral("%1:%2").arg(cat.Size.Id).arg(cat.XL), 2, 3.5, day, "XL");
    Stock("P0201", QStringLiteral("%1:%2").arg(cat.Colour.Id).arg(cat.Red), 4, 2, day, "红");
    // Oversold, never bought: listed with its count below zero and its name.
    Sell("P0101", Shirt(cat.Blue, cat.L), 2);
    // A stock row nobody named (written before names were kept) is listed too.
    CatalogueFixture::AddStock("P0101", Shirt(cat.Blue, cat.XL), 0);

    const QString red = Shirt(cat.Red, cat.M), blueL = Shirt(cat.Blue, cat.L),
                  blueXL = Shirt(cat.Blue, cat.XL);
    // By category name (外套 before 服装), product and specification name.
    const QStringList clothes = {
        QStringLiteral("P010201|夹克|XL|2|3.5|7|0|%1:%2").arg(cat.Size.Id).arg(cat.XL),
        "P0101|衬衫||0|10|0|0|" + blueXL, "P0101|衬衫|红 M|5|4|20|0|" + red,
        "P0101|衬衫|蓝 L|-2|0|0|0|" + blueL,
        // The total: counts and values summed; no average cost.
        "-|||5|-|27|1|"};
    const auto columns = [](const QStringList& rows) {
        QStringList kept;
        for (const QString& row : rows) {
            QStringList cells = row.split(QLatin1Char('|'));
            cells.removeAt(6); // Rem
            cells.removeAt(7); // Id
            kept << cells.join(QLatin1Char('|'));
        }
        return kept;
    };
    EXPECT_EQ(columns(Rows(PdtCountQryDao::GetPdtCountQrySql(Node("P01"), {}), 10)), clothes);

    // A product with one value chosen and one left open ("-1").
    EXPECT_EQ(columns(Rows(PdtCountQryDao::GetPdtCountQrySql(
                               Node("P0101"), {QString::number(cat.Blue), QStringLiteral("-1")}),
                           10)),
              (QStringList{clothes[1], clothes[3], "-|||-2|-|0|1|"}));

    // Sorted by a column either way; the total row stays last.
    PdtCountQryDao::Sort sort{QStringLiteral("Count"), true};
    QStringList byCount =
        columns(Rows(PdtCountQryDao::GetPdtCountQrySql(Node("P01"), {}, sort), 10));
    EXPECT_EQ(byCount, (QStringList{clothes[2], clothes[0], clothes[1], clothes[3], clothes[4]}));
    sort = {QStringLiteral("StyleName"), false};
    const QStringList byName =
        columns(Rows(PdtCountQryDao::GetPdtCountQrySql(Node("P01"), {}, sort), 10));
    EXPECT_EQ(byName, (QStringList{clothes[1], clothes[0], clothes[2], clothes[3], clothes[4]}));
}

// Codes, names and the tree disagree on purpose: 凉鞋 (P0202) comes before
// 跑鞋 (P0201), 夹克 of 外套 before 衬衫 of 服装. A product straight below the
// top (帽子) and a code no node carries (P0999) have no category: first.
TEST_F(StockListingTest, TheCurrentStockComesByCategoryProductAndSpecificationName) {
    const QDate day(2026, 3, 1);
    CatalogueFixture::StoreNode("P0202", "P02", QStringLiteral("凉鞋"), false, 2);
    CatalogueFixture::StoreNode("P03", "P", QStringLiteral("帽子"), false, 3);
    const QString red = QStringLiteral("%1:%2").arg(cat.Colour.Id).arg(cat.Red);
    const QString blue = QStringLiteral("%1:%2").arg(cat.Colour.Id).arg(cat.Blue);
    Stock("P0201", blue, 1, 2, day, "蓝");
    Stock("P0201", red, 3, 2, day, "红");
    Stock("P0101", Shirt(cat.Red, cat.M), 5, 4, day, "红 M");
    Stock("P010201", QStringLiteral("%1:%2").arg(cat.Size.Id).arg(cat.XL), 2, 3.5, day, "XL");
    CatalogueFixture::AddStock("P0202", "", 4);
    CatalogueFixture::AddStock("P03", "", 6);
    CatalogueFixture::AddStock("P0999", "", 7);

    const auto codes = [](const QStringList& rows) {
        QStringList kept;
        for (const QString& row : rows) {
            const QStringList cells = row.split(QLatin1Char('|'));
            kept << cells[0] + QLatin1Char(' ') + cells[2] + QLatin1Char('=') + cells[3];
        }
        return kept;
    };
    const QStringList all = {"P0999 =7", "P03 =6",     "P010201 XL=2", "P0101 红 M=5",
                             "P0202 =4", "P0201 红=3", "P0201 蓝=1",   "- =28"};
    struct Case {
        const char* node;
        QStringList rows;
    };
    const QList<Case> cases = {
        {"P", all},
        {"P01", {all[2], all[3], "- =7"}},
        {"P02", {all[4], all[5], all[6], "- =8"}},
        {"P0201", {all[5], all[6], "- =4"}},
        {"P03", {all[1], "- =6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        const PdtDefineInfo node =
            QLatin1String(c.node) == QLatin1String("P") ? PdtDefineInfo::Root() : Node(c.node);
        const SqlStatement statement = PdtCountQryDao::GetPdtCountQrySql(node, {});
        EXPECT_EQ(codes(Rows(statement, 10)), c.rows);
        // As a grid pages it: the detail rows alone, in the same order, and
        // the first screen is their head.
        const ListingSql split = ListingSql::Split(statement);
        ASSERT_TRUE(split.HasTotal());
        const QStringList details = c.rows.mid(0, c.rows.size() - 1);
        EXPECT_EQ(codes(Rows(split.OrderedRows(), 10)), details);
        EXPECT_EQ(codes(Rows(ListingSql::Slice(split.OrderedRows(), 0, 2), 10)), details.mid(0, 2));
        EXPECT_EQ(codes(Rows(split.Total, 10)), c.rows.mid(c.rows.size() - 1));
    }
}

TEST_F(StockListingTest, SalesReturnsAndLossesNameTheVariantTheyBook) {
    const QDate day(2026, 3, 2);
    const struct {
        const char* posting;
        QString style;
        const char* name;
        std::function<void(const QString&)> book;
    } postings[] = {
        {"sale", Shirt(cat.Red, cat.M), "红 M", [this](const QString& s) { Sell("P0101", s, 1); }},
        {"client return", Shirt(cat.Red, cat.L), "红 L",
         [&](const QString& s) {
             PdtStockDao::ClientReturn r;
             r.PdtCode = "P0101";
             r.PdtStyleString = s;
             r.PdtCount = 1;
             r.ReturnDate = day;
             Dao().AddClientPdtReturn(r);
         }},
        {"return to supplier", Shirt(cat.Red, cat.XL), "红 XL",
         [&](const QString& s) {
             PdtStockDao::SupplierReturn r;
             r.PdtCode = "P0101";
             r.PdtStyleString = s;
             r.ReturnCount = 1;
             r.SupplierId = 1;
             r.ReturnDate = day;
             Dao().AddSupplierPdtReturn(r);
         }},
        {"loss", Shirt(cat.Blue, cat.M), "蓝 M",
         [&](const QString& s) {
             PdtStockDao::Loss l;
             l.PdtCode = "P0101";
             l.PdtStyleString = s;
             l.PdtCount = 1;
             l.LossDate = day;
             Dao().AddPdtLoss(l);
         }},
    };
    const auto nameOf = [](const QString& style) {
        return Value("select PdtStyleStringName from PdtStyleStringMap where PdtStyleString = '" +
                     style + "'");
    };
    for (const auto& p : postings) {
        SCOPED_TRACE(p.posting);
        p.book(p.style);
        EXPECT_EQ(nameOf(p.style).toString(), QString::fromUtf8(p.name));
    }
    // A name given by a purchase or transfer stays as given.
    Stock("P0101", Shirt(cat.Red, cat.M), 1, 1, day, "大红 中号");
    Sell("P0101", Shirt(cat.Red, cat.M), 1);
    EXPECT_EQ(nameOf(Shirt(cat.Red, cat.M)).toString(), "大红 中号");
    // Nothing to name: no specifications, or values that are gone.
    Sell("P0201", QString(), 1);
    Sell("P0201", QStringLiteral("9:99"), 1);
    EXPECT_FALSE(nameOf(QString()).isValid());
    EXPECT_FALSE(nameOf(QStringLiteral("9:99")).isValid());
}

TEST_F(StockListingTest, InventoryListingsKeepEveryRecordTheirTotalCounts) {
    // A sold, never bought variant lost: it was named by the sale, and it
    // has no cost to lose.
    const QString blue = Shirt(cat.Blue, cat.L);
    Sell("P0101", blue, 1);
    PdtStockDao::Loss loss;
    loss.PdtCode = "P0101";
    loss.PdtStyleString = blue;
    loss.PdtCount = 2;
    loss.PdtPrice = 1.5;
    loss.LossDate = QDate(2026, 3, 5);
    loss.OperatorId = Operator;
    Dao().AddPdtLoss(loss);
    // Records of an unnamed variant, of a product since removed and of an
    // operator since removed.
    BaseDao().ExecSql(QStringLiteral(
        "insert into PdtLoss (PdtCode, PdtStyleString, PdtCount, PdtPrice, LossDate, OperatorId) "
        "values ('P0101', '9:99', 1, 2, '2026-03-06', 1), ('P0999', '', 1, 2, '2026-03-07', 1), "
        "('P0201', '', 1, 2, '2026-03-08', 77)"));
    EXPECT_EQ(Rows(PdtStockDao::GetPdtLossQrySql(QDate(2026, 3, 1), QDate(2026, 3, 31)), 9),
              (QStringList{"P0101|衬衫|蓝 L|2|0|0|Admin||0", "P0101|衬衫||1|2|2|Admin||0",
                           "P0999|||1|2|2|Admin||0", "P0201|跑鞋||1|2|2|||0", "-|||5|-|6|||1"}));
}

} // namespace
