/*
 * Tests the listings of losses, transfers in and transfers out. Records are written through the
 * fixture's Stock, the listing is shown, and GridRows compares its visible cells, with a total row
 * last. Move stocks P0101 in the given style, and a negative count appears as a transfer out.
 */
#include "InventoryFormsFixture.h"

#include "inventory/TPdtExportQryFrm.h"
#include "inventory/TPdtImportQryFrm.h"
#include "inventory/TPdtLossFrm.h"
#include "inventory/TPdtLossQryFrm.h"
#include "shell/ConditionRow.h"
#include "shell/QueryGrid.h"
#include "shell/QueryGridModel.h"
#include "shell/TMyButton1.h"
#include "shell/TQryFrm.h"
#include "shell/Toolbar.h"

#include <QDateEdit>
#include <QLineEdit>

namespace {

class StockMoveQryFrmTest : public InventoryFormsFixture {
protected:
    void Move(const QString& style, double count, double price, const QDate& date,
              const QString& name) {
        Stock("P0101", style, count, price, date, name);
    }
};

TEST_F(StockMoveQryFrmTest, EachListingShowsItsRecordsOfTheLastMonthWithTheTotal) {
    const QString red = Shirt(cat.Red, cat.M);
    Move(red, 10, 2.5, Today, "红 M");
    Move(red, -3, 2.5, Today.addDays(-3), "红 M");
    Move(red, 4, 1, Today.addMonths(-2), "红 M"); // before the range
    Stock("P0202", QString(), 2, 3, Today);

    TPdtImportQryFrm& in = Get<TPdtImportQryFrm>();
    in.show();
    // The default range runs from one month back to today, so the two-month-old record is left
    // out.
    EXPECT_EQ(in.Conditions()->StartEdit()->date(), Today.addMonths(-1));
    EXPECT_EQ(in.Conditions()->EndEdit()->date(), Today);
    EXPECT_EQ(GridRows(in.Grid()),
              (QStringList{"P0101|衬衫|红 M|10|2.50|25.00|Admin|", "P0202|袜子||2|3.00|6.00|Admin|",
                           "合计|||12||31.00||"}));
    // Transfers out as positive quantities and values, never among the transfers in.
    TPdtExportQryFrm& out = Get<TPdtExportQryFrm>();
    out.show();
    // Captioned as its menu item and panel button name it.
    EXPECT_EQ(out.windowTitle(), QStringLiteral("库存转出查询"));
    EXPECT_EQ(GridRows(out.Grid()),
              (QStringList{"P0101|衬衫|红 M|3|2.50|7.50|Admin|", "合计|||3||7.50||"}));
    EXPECT_EQ(out.Grid()->GridModel()->headerData(3, Qt::Horizontal).toString(), "转出数量");

    // Another range, from the pickers.
    in.Conditions()->StartEdit()->setDate(Today.addMonths(-3));
    in.Conditions()->QueryButton()->Click();
    // Three months back takes in the 4 at 1.00: 12 + 4 = 16 and 31 + 4 = 35.
    EXPECT_EQ(GridRows(in.Grid()).last(), "合计|||16||35.00||");
    in.Conditions()->StartEdit()->setDate(Today.addDays(1));
    in.Conditions()->QueryButton()->Click();
    // A start after the end is refused with a message.
    EXPECT_EQ(Shown(), QStringList{"起始日期不能晚于结束日期!"});
}

TEST_F(StockMoveQryFrmTest, ALossOfAVariantSoldButNeverBoughtIsListedWithItsName) {
    PdtStockDao::Sale sale;
    sale.PdtCode = "P0101";
    sale.PdtStyleString = Shirt(cat.Blue, cat.L);
    sale.PdtCount = 1;
    sale.PdtPrice = 10;
    sale.ActuallyIncome = 10;
    sale.SaleId = Operator;
    sale.DecDate = Today;
    // Sells blue L with no stock bought, so the variant has no cost.
    Dao().AddPdtDecRecord(sale);

    TPdtLossFrm& loss = Get<TPdtLossFrm>();
    loss.show();
    Choose(loss.Tree(), "P0101");
    Pick(loss.Qry()->StyleLists().at(0), "蓝");
    Pick(loss.Qry()->StyleLists().at(1), "L");
    Type(loss.CountBox(), "2");
    loss.ConfirmButton()->Click();
    EXPECT_EQ(Shown(), QStringList{"保存成功!"});

    TPdtLossQryFrm& listing = Get<TPdtLossQryFrm>();
    listing.show();
    // The loss is listed at cost 0.00 under the name 蓝 L.
    EXPECT_EQ(GridRows(listing.Grid()),
              (QStringList{"P0101|衬衫|蓝 L|2|0.00|0.00|Admin|", "合计|||2||0.00||"}));
}

TEST_F(StockMoveQryFrmTest, CostColumnsNeedPermission29) {
    Move(Shirt(cat.Red, cat.M), 10, 2.5, Today, "红 M");
    for (const bool costs : {false, true}) {
        SCOPED_TRACE(costs);
        Grant(costs ? "13,29" : "13");
        TPdtImportQryFrm& in = Get<TPdtImportQryFrm>();
        // Hidden and shown again so the new grant applies.
        in.hide();
        in.show();
        // Without 29, the price and value columns are hidden.
        EXPECT_EQ(GridRows(in.Grid()).first(),
                  costs ? "P0101|衬衫|红 M|10|2.50|25.00|Admin|" : "P0101|衬衫|红 M|10|Admin|");
        // One record plus the total row.
        EXPECT_EQ(in.Grid()->RowCount(), 2);
    }
}

} // namespace
