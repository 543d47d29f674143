/*
 * Tests the per-variant settings form, the low-stock warning list built from those settings, the
 * purchase document made from that list and the once-a-day notice. SetUp registers the two extra
 * forms and stocks 5 red M shirts at 4 and 30 socks at 1, both 40 days back. Stored and TableRows
 * read the settings table and the warning table back as pipe-joined text. Sell writes sales at 10
 * a unit, which lower the stock that the warning compares with each minimum.
 */
#include "InventoryFormsFixture.h"

#include "catalogue/TVariantSettingFrm.h"
#include "core/settings/SettingsFile.h"
#include "dao/PdtStockDao.h"
#include "inventory/TLowStockFrm.h"
#include "shell/AppForms.h"
#include "shell/TMyButton1.h"
#include "shell/TQryFrm.h"
#include "trading/TTradeDocFrm.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace {

class StockWarningFormsTest : public InventoryFormsFixture {
protected:
    void SetUp() override {
        InventoryFormsFixture::SetUp();
        AppForms::Instance().Add(QStringLiteral("TVariantSettingFrm"), new TVariantSettingFrm);
        AppForms::Instance().Add(QStringLiteral("TLowStockFrm"), new TLowStockFrm);
        Stock("P0101", Shirt(cat.Red, cat.M), 5, 4, Today.addDays(-40), "红 M");
        Stock("P0202", QString(), 30, 1, Today.addDays(-40));
    }

    static TVariantSettingFrm& Settings() { return Get<TVariantSettingFrm>(); }
    static TLowStockFrm& Warning() { return Get<TLowStockFrm>(); }

    // The form's boxes for the variant: price, minimum, reorder.
    static void Enter(const QString& price, const QString& minimum, const QString& reorder) {
        Type(Settings().RetailPriceBox(), price);
        Type(Settings().MinCountBox(), minimum);
        Type(Settings().ReorderBox(), reorder);
        Settings().ConfirmButton()->Click();
    }

    static QString Stored() {
        // Unset prices or minimums show as '-'. Rows are ordered by code and joined with ';'.
        return Value("select group_concat(PdtCode || '|' || PdtStyleString || '|' || "
                     "coalesce(RetailPrice, '-') || '|' || coalesce(MinCount, '-') || '|' || "
                     "ReorderCount, ';') from (select * from PdtVariantSetting order by PdtCode)")
            .toString();
    }

    static QStringList TableRows() {
        QStringList rows;
        const QTableWidget* table = Warning().Table();
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columnCount(); ++c)
                cells << table->item(r, c)->text();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }

    void Sell(const QString& code, const QString& style, double count, const QDate& date) {
        PdtStockDao::Sale sale;
        sale.PdtCode = code;
        sale.PdtStyleString = style;
        sale.PdtCount = count;
        sale.PdtPrice = 10;
        // Income is 10 per unit, e.g. 20 for a count of 2.
        sale.ActuallyIncome = 10 * count;
        sale.DecDate = date;
        Dao().AddPdtDecRecord(sale);
    }
};

TEST_F(StockWarningFormsTest, TheSettingFormStoresAVariantsPriceMinimumAndReorderCount) {
    Settings().show();
    Choose(Settings().Tree(), "P0101"); // red M
    EXPECT_EQ(Settings().RetailPriceBox()->text(), "");
    Enter("12.5", "6", "10");
    EXPECT_EQ(Shown(), QStringList{"保存成功!"});
    // Counts come back as numbers: 6 and 10 read as 6.0 and 10.0.
    EXPECT_EQ(Stored(), QStringLiteral("P0101|%1|12.5|6.0|10.0").arg(Shirt(cat.Red, cat.M)));

    // Another variant shows its own (none), the first its stored values again.
    Pick(Settings().Qry()->StyleLists().at(1), "L");
    EXPECT_EQ(Settings().RetailPriceBox()->text(), "");
    EXPECT_EQ(Settings().MinCountBox()->text(), "");
    Pick(Settings().Qry()->StyleLists().at(1), "M");
    // Reloaded values show the price with two decimals.
    EXPECT_EQ(Settings().RetailPriceBox()->text(), "12.50");
    EXPECT_EQ(Settings().MinCountBox()->text(), "6");
    EXPECT_EQ(Settings().ReorderBox()->text(), "10");

    // A reorder count needs a minimum; a category cannot be set.
    Enter("12.5", "", "10");
    // The refused save leaves the stored row as it was, which is checked again below.
    EXPECT_EQ(Shown(), QStringList{"设置补货数量时请同时设置最低库存!"});
    Choose(Settings().Tree(), "P01");
    Settings().ConfirmButton()->Click();
    EXPECT_EQ(Shown(), QStringList{"不能对商品类别进行操作!"});
    EXPECT_EQ(Stored(), QStringLiteral("P0101|%1|12.5|6.0|10.0").arg(Shirt(cat.Red, cat.M)));

    // Emptying every box removes the setting.
    Choose(Settings().Tree(), "P0101");
    Enter("", "", "");
    EXPECT_EQ(Shown(), QStringList{"保存成功!"});
    EXPECT_EQ(Count("PdtVariantSetting"), 0);
    // A product without specifications.
    Choose(Settings().Tree(), "P0202");
    Enter("3", "0", "");
    EXPECT_EQ(Shown(), QStringList{"保存成功!"});
    // The unset reorder count is stored as 0.0, and the minimum 0 as 0.0 rather than '-'.
    EXPECT_EQ(Stored(), QStringLiteral("P0202||3.0|0.0|0.0"));
}

TEST_F(StockWarningFormsTest, TheWarningListsVariantsAtOrBelowTheirMinimumWithTheSuggestedOrder) {
    Sell("P0101", Shirt(cat.Red, cat.M), 2, Today.addDays(-29)); // in the 30 days
    Sell("P0101", Shirt(cat.Red, cat.M), 1, Today.addDays(-30)); // before them
    Sell("P0202", QString(), 4, Today);
    Settings().show();
    Choose(Settings().Tree(), "P0101");
    Enter("", "2", "10"); // 红 M: 2 left, minimum 2
    Choose(Settings().Tree(), "P0202");
    Enter("", "25", "0"); // 袜子: 26 left, above 25
    Shown();

    Warning().show();
    // Red M has stock 5 − 2 − 1 = 2, minimum 2 and 2 sold in the window, since the sale of 30 days
    // ago is left out. The suggested order is 2 + 10 − 2 = 10.
    EXPECT_EQ(TableRows(), QStringList{"P0101|衬衫|红 M|2|2|2|10"});
    // The caption names the window's first day, 29 days back.
    EXPECT_TRUE(Warning().Caption()->text().contains(Today.addDays(-29).toString(Qt::ISODate)));

    // Two more socks sold: 24 is below 25; "刷新" reads the list again.
    Sell("P0202", QString(), 2, Today);
    Warning().Refresh();
    // Socks now hold 30 − 4 − 2 = 24, with six sold in the window and a suggested order of 25 + 0
    // − 24 = 1.
    EXPECT_EQ(TableRows(), (QStringList{"P0101|衬衫|红 M|2|2|2|10", "P0202|袜子||24|25|6|1"}));
}

// "生成采购单": a purchase document starts with the suggested orders at the
// variants' average cost; with nothing to order it says so and opens nothing.
TEST_F(StockWarningFormsTest, TheListBecomesAPurchaseDocumentOfTheSuggestedOrders) {
    AppForms::Instance().Add(QStringLiteral("TPurchaseDocFrm"), new TPurchaseDocFrm);
    VariantSetting shirt;
    shirt.PdtCode = QStringLiteral("P0101");
    shirt.PdtStyleString = Shirt(cat.Red, cat.M);
    shirt.MinCount = 5;
    shirt.ReorderCount = 10;
    VariantSettingDao().Write(shirt);
    VariantSetting socks;
    socks.PdtCode = QStringLiteral("P0202");
    socks.MinCount = 30; // 30 left: listed, suggested 0
    VariantSettingDao().Write(socks);
    Warning().show();
    ASSERT_EQ(Warning().Rows().size(), 2);

    QList<DocumentLine> lines;
    QString total;
    // The hook runs while the document is open, capturing its lines and total.
    dialogs.QueueModal([&](QDialog& form) {
        const auto& document = static_cast<TTradeDocFrm&>(form);
        lines = document.Lines();
        total = document.TotalBox()->text();
    });
    Warning().MakePurchase();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].PdtCode, QStringLiteral("P0101"));
    EXPECT_EQ(lines[0].PdtStyleString, Shirt(cat.Red, cat.M));
    EXPECT_EQ(lines[0].Count, 10); // up to minimum + reorder: 5 + 10 - 5
    EXPECT_EQ(lines[0].Price, 4);  // the average cost
    // 10 × 4 = 40.
    EXPECT_EQ(total, QStringLiteral("40"));
    // The next showing of the form starts empty again.
    Get<TPurchaseDocFrm>().show();
    EXPECT_TRUE(Get<TPurchaseDocFrm>().Lines().isEmpty());
    Get<TPurchaseDocFrm>().hide();

    // Socks lose their minimum, and the shirt's minimum of 1 is below its stock of 5, so nothing
    // is listed.
    socks.MinCount.reset();
    VariantSettingDao().Write(socks);
    shirt.MinCount = 1;
    VariantSettingDao().Write(shirt);
    // Drains earlier messages so that only MakePurchase's message is checked.
    Shown();
    Warning().Refresh();
    Warning().MakePurchase();
    EXPECT_EQ(Shown(), QStringList{"没有需要订货的商品。"});
}

TEST_F(StockWarningFormsTest, TheNoticeComesOnceADayWhenTheListIsNotEmpty) {
    // Nothing listed: no notice, and the day is not taken.
    EXPECT_FALSE(TLowStockFrm::NoticeOnce(Today));
    // The day stays unset, so it is recorded only when a notice shows.
    EXPECT_FALSE(ReadLowStockNoticeDay().isValid());
    EXPECT_TRUE(Shown().isEmpty());

    VariantSetting minimum;
    minimum.PdtCode = QStringLiteral("P0202");
    minimum.MinCount = 30;
    VariantSettingDao().Write(minimum);
    // The question is answered no, so no form opens.
    dialogs.AnswerQuestions({false});
    EXPECT_TRUE(TLowStockFrm::NoticeOnce(Today));
    EXPECT_EQ(Shown(), QStringList{"有 1 种商品库存不高于最低库存。是否现在查看“库存预警”？"});
    EXPECT_EQ(ReadLowStockNoticeDay(), Today);
    EXPECT_TRUE(dialogs.ModalForms().isEmpty());
    // The same day again: nothing.
    EXPECT_FALSE(TLowStockFrm::NoticeOnce(Today));
    EXPECT_TRUE(Shown().isEmpty());
    // The next day it comes again; yes opens the list.
    dialogs.AnswerQuestions({true});
    // On a new day the notice shows again, and the yes answer opens TLowStockFrm modally.
    EXPECT_TRUE(TLowStockFrm::NoticeOnce(Today.addDays(1)));
    EXPECT_EQ(Shown().size(), 1);
    EXPECT_EQ(dialogs.ModalForms(), QStringList{"TLowStockFrm"});
}

} // namespace
