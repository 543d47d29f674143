/*
 * Tests the stock list form and its correction dialog. The fixture leaves three stock rows: red M
 * shirts, 5 at cost 4.567; blue L shirts, sold 2 without ever being stocked, so at −2 with cost 0;
 * and 3 socks at 2, which have no specifications. Grid rows read as pipe-joined cells of code,
 * name, specification, count, cost, value and remark, with the 合计 total row last. Correct queues a
 * script for the modal correction dialog and then opens it on a chosen row, and tests call Grant
 * with permission numbers and then RunQuery to refresh the list.
 */
#include "InventoryFormsFixture.h"

#include "dao/BaseDao.h"
#include "inventory/StockCountPainter.h"
#include "inventory/TPdtCountEditFrm.h"
#include "inventory/TPdtCountFrm.h"
#include "shell/QueryGrid.h"
#include "shell/QueryGridModel.h"
#include "shell/TMyButton1.h"
#include "shell/TQryFrm.h"
#include "shell/Toolbar.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

namespace {

class CountFrmTest : public InventoryFormsFixture {
protected:
    void SetUp() override {
        InventoryFormsFixture::SetUp();
        Stock("P0101", Shirt(cat.Red, cat.M), 5, 4.567, Today, "红 M");
        // Sold and never bought: below zero, named by the sale.
        PdtStockDao::Sale sale;
        sale.PdtCode = "P0101";
        sale.PdtStyleString = Shirt(cat.Blue, cat.L);
        sale.PdtCount = 2;
        sale.PdtPrice = 10;
        sale.ActuallyIncome = 20;
        sale.SaleId = Operator;
        sale.DecDate = Today;
        Dao().AddPdtDecRecord(sale);
        // No specifications: the style string is empty.
        Stock("P0202", QString(), 3, 2, Today);
        Form().show();
    }

    static TPdtCountFrm& Form() { return Get<TPdtCountFrm>(); }

    // The stock row of a pair as "count|price", or "" when there is none.
    static QString StockRow(const QString& code, const QString& style) {
        // SQLite's || joins the two cells, and the price keeps its stored precision; when there is
        // no row, the null value turns into an empty string.
        return Value(QStringLiteral("select PdtCount || '|' || PdtPrice from PdtCount where "
                                    "PdtCode = '%1' and PdtStyleString = '%2'")
                         .arg(code, style))
            .toString();
    }

    // Opens the correction on a grid row; `script` fills the dialog and
    // presses "确定" (or leaves it).
    void Correct(int row, std::function<void(TPdtCountEditFrm&)> script) {
        // The script is queued before ChangeClicked opens the dialog, because the modal dialog can
        // only be driven from inside; the cast assumes the modal form is the correction dialog.
        dialogs.QueueModal([script](QDialog& d) { script(static_cast<TPdtCountEditFrm&>(d)); });
        Form().Grid()->selectRow(row);
        Form().ChangeClicked();
    }
};

TEST_F(CountFrmTest, ShowingListsTheStockOfTheFirstProductWithItsTotal) {
    EXPECT_EQ(Form().Qry()->CodeBox()->text(), "P0101");
    // 5 × 4.567 = 22.835, shown as 22.84 with cost 4.57; the total is 5 − 2 = 3.00 with value
    // 22.84.
    EXPECT_EQ(GridRows(Form().Grid()),
              (QStringList{"P0101|衬衫|红 M|5.00|4.57|22.84|", "P0101|衬衫|蓝 L|-2.00|0.00|0.00|",
                           "合计|||3.00||22.84|"}));
    // The oversold count is red; others and the total row keep their colour.
    const int count = Form().Grid()->ColumnOf("Count");
    auto* painter = dynamic_cast<StockCountPainter*>(Form().Grid()->itemDelegateForColumn(count));
    ASSERT_NE(painter, nullptr);
    const QueryGridModel* model = Form().Grid()->GridModel();
    // An invalid colour means the painter leaves the default colour.
    EXPECT_FALSE(painter->TextColour(model->index(0, count)).isValid());
    EXPECT_EQ(painter->TextColour(model->index(1, count)), QColor(Qt::red));
    EXPECT_FALSE(painter->TextColour(model->index(2, count)).isValid());

    // A node chosen in the tree waits for "查询"; the root lists every product.
    Choose(Form().Tree(), "P");
    // Still the three rows of P0101; after the query the socks add 3 to the count and 3 × 2 = 6 to
    // the value, giving 6.00 and 28.84.
    EXPECT_EQ(Form().Grid()->RowCount(), 3);
    Form().Qry()->QueryButton()->Click();
    EXPECT_EQ(GridRows(Form().Grid()).last(), "合计|||6.00||28.84|");
    EXPECT_EQ(Form().Grid()->RowCount(), 4);
}

TEST_F(CountFrmTest, ClickingATitleSortsTheRowsAndKeepsTheTotalLast) {
    Choose(Form().Tree(), "P");
    QHeaderView* header = Form().Grid()->horizontalHeader();
    const auto click = [header](int column) {
        // The click lands 5 pixels inside the section, so it hits the intended title.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, 5));
    };
    const auto counts = [this] {
        QStringList cells;
        for (const QString& row : GridRows(Form().Grid()))
            cells << row.section(QLatin1Char('|'), 3, 3);
        return cells;
    };
    const QueryGrid* grid = Form().Grid();
    click(grid->ColumnOf("Count"));
    // Ascending order gives −2, 3, 5 with the total 6.00 after them; the second click reverses
    // only the data rows.
    EXPECT_EQ(counts(), (QStringList{"-2.00", "3.00", "5.00", "6.00"}));
    click(grid->ColumnOf("Count"));
    EXPECT_EQ(counts(), (QStringList{"5.00", "3.00", "-2.00", "6.00"}));
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    click(grid->ColumnOf("PdtName"));
    EXPECT_EQ(GridRows(Form().Grid()).first().section(QLatin1Char('|'), 1, 1), "衬衫");
    EXPECT_EQ(GridRows(Form().Grid()).last().section(QLatin1Char('|'), 0, 0), "合计");
}

TEST_F(CountFrmTest, TheCorrectionRewritesCountAndCostOfTheRow) {
    Correct(0, [](TPdtCountEditFrm& edit) {
        // The dialog opens on the row's own values, and the cost box shows the rounded 4.57.
        EXPECT_EQ(edit.CountBox()->text(), "5");
        EXPECT_EQ(edit.CostBox()->text(), "4.57");
        EXPECT_EQ(edit.Qry()->StyleLists().at(0)->currentText(), "红");
        EXPECT_EQ(edit.Qry()->StyleLists().at(1)->currentText(), "M");
        Type(edit.CountBox(), "7");
        edit.ConfirmButton()->Click();
    });
    EXPECT_EQ(Shown(), QStringList{"修改成功!"});
    // The cost was not touched: it keeps its full precision.
    EXPECT_EQ(StockRow("P0101", Shirt(cat.Red, cat.M)), "7.0|4.567");
    // The month's cost value is the whole stock value: 7 × 4.567 + 3 × 2, with blue L adding 0,
    // which is about 37.97.
    EXPECT_DOUBLE_EQ(Value(QStringLiteral("select PdtPrice from PdtCost where CostYear = %1 and "
                                          "CostMonth = %2")
                               .arg(Today.year())
                               .arg(Today.month()))
                         .toDouble(),
                     7 * 4.567 + 6);
    // 7 × 4.567 = 31.969, shown as 31.97; the selection stays on the corrected row.
    EXPECT_EQ(GridRows(Form().Grid()).first(), "P0101|衬衫|红 M|7.00|4.57|31.97|");
    EXPECT_EQ(Form().Grid()->currentIndex().row(), 0);

    Correct(0, [](TPdtCountEditFrm& edit) {
        Type(edit.CostBox(), "5.2");
        edit.ConfirmButton()->Click();
    });
    // A typed cost is stored as typed.
    EXPECT_EQ(StockRow("P0101", Shirt(cat.Red, cat.M)), "7.0|5.2");

    // A product without specifications keeps its empty string.
    Choose(Form().Tree(), "P0202");
    // A tree choice waits for a query, so the list is refreshed before the correction.
    Form().RunQuery();
    Correct(0, [](TPdtCountEditFrm& edit) {
        EXPECT_TRUE(edit.Qry()->StyleLists().isEmpty());
        Type(edit.CountBox(), "4");
        edit.ConfirmButton()->Click();
    });
    // Count 4 is written, the cost of 2 is kept and the style stays empty.
    EXPECT_EQ(StockRow("P0202", ""), "4.0|2.0");
}

TEST_F(CountFrmTest, TheSpecificationChangesOnlyWhereTheVariantWasNeverTraded) {
    // Blue L was sold: its count may change, its specification not.
    Correct(1, [](TPdtCountEditFrm& edit) {
        Pick(edit.Qry()->StyleLists().at(1), "XL");
        Type(edit.CountBox(), "1");
        edit.ConfirmButton()->Click();
    });
    EXPECT_EQ(Shown(), QStringList{"同一商品编码并包含此规格型号的商品已经在销售中使用,"
                                   "所以不能对规格进行变更,只能新添加!"});
    // The refused change writes nothing, not even the new count of 1.
    EXPECT_EQ(StockRow("P0101", Shirt(cat.Blue, cat.L)), "-2.0|0.0");
    Correct(1, [](TPdtCountEditFrm& edit) {
        Type(edit.CountBox(), "1");
        edit.ConfirmButton()->Click();
    });
    EXPECT_EQ(Shown(), QStringList{"修改成功!"});
    EXPECT_EQ(StockRow("P0101", Shirt(cat.Blue, cat.L)), "1.0|0.0");

    // Red M only came in by transfer: it may become red XL, named so.
    Correct(0, [](TPdtCountEditFrm& edit) {
        Pick(edit.Qry()->StyleLists().at(1), "XL");
        edit.ConfirmButton()->Click();
    });
    EXPECT_EQ(Shown(), QStringList{"修改成功!"});
    // The old pair is gone, and its count and full-precision cost move to the new one.
    EXPECT_EQ(StockRow("P0101", Shirt(cat.Red, cat.M)), "");
    EXPECT_EQ(StockRow("P0101", Shirt(cat.Red, cat.XL)), "5.0|4.567");
    EXPECT_EQ(GridRows(Form().Grid()).first(), "P0101|衬衫|红 XL|5.00|4.57|22.84|");

    // Onto a variant already in stock only when the user agrees to replace it.
    const int xl = Form().Grid()->currentIndex().row();
    const auto toBlueL = [](TPdtCountEditFrm& edit) {
        Pick(edit.Qry()->StyleLists().at(0), "蓝");
        Pick(edit.Qry()->StyleLists().at(1), "L");
        edit.ConfirmButton()->Click();
    };
    Correct(xl, toBlueL);
    // The question is asked once and, not approved, leaves red XL in place.
    EXPECT_EQ(dialogs.Texts(ScriptedDialogs::Kind::Question).size(), 1);
    EXPECT_EQ(StockRow("P0101", Shirt(cat.Red, cat.XL)), "5.0|4.567");
    dialogs.AnswerQuestions({true});
    Correct(xl, toBlueL);
    EXPECT_EQ(StockRow("P0101", Shirt(cat.Red, cat.XL)), "");
    // Blue L's earlier count of 1 is replaced, not added to: it takes red XL's 5 and 4.567.
    EXPECT_EQ(StockRow("P0101", Shirt(cat.Blue, cat.L)), "5.0|4.567");
}

TEST_F(CountFrmTest, EachCheckOfTheCorrectionKeepsTheDialogWithItsMessage) {
    struct Case {
        const char* name;
        std::function<void(TPdtCountEditFrm&)> spoil;
        const char* message;
    };
    // A single space in the count gets the empty-count message; "-" and "." are not numbers; index
    // -1 leaves a list with nothing chosen.
    const Case cases[] = {
        {"no count", [](TPdtCountEditFrm& e) { Type(e.CountBox(), " "); }, "库存数量不能为空!"},
        {"no cost", [](TPdtCountEditFrm& e) { Type(e.CostBox(), ""); }, "成本不能为空!"},
        {"a count that is no number", [](TPdtCountEditFrm& e) { Type(e.CountBox(), "-"); },
         "库存数量不是有效的数字!"},
        {"a cost that is no number", [](TPdtCountEditFrm& e) { Type(e.CostBox(), "."); },
         "当前成本不是有效的数字!"},
        {"a list without choice",
         [](TPdtCountEditFrm& e) { e.Qry()->StyleLists().at(0)->setCurrentIndex(-1); },
         "请为商品的每个规格选择一项!"},
    };
    // A dump of every table, before and after, shows that no failing case wrote anything.
    const QStringList before = DumpTables();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool open = false;
        Correct(0, [&](TPdtCountEditFrm& edit) {
            c.spoil(edit);
            edit.ConfirmButton()->Click();
            // Visibility is read inside the script, right after the click, while the modal dialog
            // would still be open.
            open = edit.isVisible();
        });
        EXPECT_TRUE(open);
        EXPECT_EQ(Shown(), QStringList{QString::fromUtf8(c.message)});
    }
    EXPECT_EQ(DumpTables(), before);
}

TEST_F(CountFrmTest, Permission11CorrectsAndPermission29ShowsCosts) {
    const auto shownTitles = [this] {
        QStringList titles;
        const QueryGridModel* model = Form().Grid()->GridModel();
        for (int c = 0; c < model->columnCount(); ++c)
            if (!Form().Grid()->isColumnHidden(c))
                titles << model->headerData(c, Qt::Horizontal).toString();
        return titles;
    };
    Grant("10");
    Form().RunQuery();
    // Without 29, the cost and value columns are hidden.
    EXPECT_EQ(shownTitles(), (QStringList{"商品编码", "商品名称", "商品规格", "库存量", "备注"}));
    // The total row still carries the sums.
    EXPECT_EQ(
        Form().Grid()->GridModel()->index(2, Form().Grid()->ColumnOf("Value")).data().toString(),
        "22.84");
    Form().Grid()->selectRow(0);
    Form().ChangeClicked();
    // Without 11, the change is refused with a message, and a double click opens no dialog at all.
    EXPECT_EQ(Shown(), QStringList{"您所在的用户组没有权限访修改库存!"});
    Form().RowDoubleClicked();
    EXPECT_TRUE(dialogs.ModalForms().isEmpty());

    Grant("10,11");
    Form().RunQuery();
    EXPECT_EQ(shownTitles().size(), 5);
    // The cost is neither shown nor changed in the correction.
    dialogs.QueueModal([](QDialog& d) {
        auto& edit = static_cast<TPdtCountEditFrm&>(d);
        EXPECT_FALSE(edit.CostBox()->isVisible());
        Type(edit.CountBox(), "6");
        edit.ConfirmButton()->Click();
    });
    Form().Grid()->selectRow(0);
    Form().RowDoubleClicked();
    EXPECT_EQ(StockRow("P0101", Shirt(cat.Red, cat.M)), "6.0|4.567");

    Grant("10,11,29");
    Form().RunQuery();
    // With 29, the cost and value columns are shown as well.
    EXPECT_EQ(shownTitles().size(), 7);
    // Nothing opens on the total row.
    Form().Grid()->selectRow(2);
    Form().RowDoubleClicked();
    Form().ChangeClicked();
    EXPECT_EQ(dialogs.ModalForms(), QStringList{"TPdtCountEditFrm"});
    // The total row opens nothing: the only dialog opened is the earlier correction, and Shown
    // still holds that correction's success message, not read since, ahead of the refusal.
    EXPECT_EQ(Shown(), (QStringList{"修改成功!", "请先选择要修改的库存记录!"}));
}

} // namespace
