/*
 * Tests the loss, transfer-in and transfer-out forms through the StockMoveForm interface they
 * share. Each test opens a form with the red M shirt chosen, types into its boxes and clicks
 * confirm. It then checks the dialog text, the rows written and the stock left. SetUp stocks five
 * red M shirts at 4.567 before every test, and StockRow and Record read the stock row and a
 * table's newest record back as pipe-joined text. The table-driven test applies seven spoiled
 * inputs to every form, and wherever a message refuses the save it expects the tables to be
 * untouched.
 */
#include "InventoryFormsFixture.h"

#include "dao/BaseDao.h"
#include "inventory/TPdtExportFrm.h"
#include "inventory/TPdtImportFrm.h"
#include "inventory/TPdtLossFrm.h"
#include "shell/TMyButton1.h"
#include "shell/TQryFrm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

class StockMoveFrmTest : public InventoryFormsFixture {
protected:
    void SetUp() override {
        InventoryFormsFixture::SetUp();
        // 5 red M shirts at 4.567: the forms show the cost as 4.57.
        Stock("P0101", Shirt(cat.Red, cat.M), 5, 4.567, Today, "红 M");
    }

    // Shows the form with the red M shirt chosen.
    static StockMoveForm& Open(StockMoveForm& form) {
        form.show();
        Choose(form.Tree(), "P0101");
        return form;
    }

    static void Confirm(StockMoveForm& form) { form.ConfirmButton()->Click(); }

    static QString StockRow(const QString& style) {
        // Yields count and cost as one string, such as "5.0|4.567". The style is spliced into the
        // SQL text.
        return Value("select PdtCount || '|' || PdtPrice from PdtCount where PdtCode = 'P0101' "
                     "and PdtStyleString = '" +
                     style + "'")
            .toString();
    }

    static QString Record(const QString& table, const QString& date) {
        // Id descending puts the latest record first. %1 is the table's date column, which is
        // LossDate in PdtLoss and ChangeDate in PdtChange.
        return Value(QStringLiteral("select PdtCode || '|' || PdtStyleString || '|' || PdtCount "
                                    "|| '|' || PdtPrice || '|' || %1 || '|' || OperatorId || '|' "
                                    "|| Rem from %2 order by Id desc")
                         .arg(date, table))
            .toString();
    }
};

// The form shows the cost to the cent; the loss is booked at the cost the
// stock holds, so the stock falls by exactly what the loss records.
TEST_F(StockMoveFrmTest, ALossBooksTheStockCostOnceAndShowsTheNewStock) {
    StockMoveForm& loss = Open(Get<TPdtLossFrm>());
    EXPECT_EQ(loss.StockCountBox()->text(), "5");
    EXPECT_EQ(loss.StockCostBox()->text(), "4.57");
    EXPECT_EQ(loss.UnitCostBox()->text(), "4.57");
    EXPECT_TRUE(loss.UnitCostBox()->isReadOnly());
    Type(loss.CountBox(), "2");
    // The total uses the shown cost, 2 × 4.57 = 9.14, while the record below keeps 4.567.
    EXPECT_EQ(loss.TotalBox()->text(), "9.14");
    // The apostrophes and Chinese text check that the remark reaches the row unchanged.
    loss.RemarkBox()->setPlainText("O'Brien's 破损");
    Confirm(loss);
    EXPECT_EQ(Shown(), QStringList{"保存成功!"});
    EXPECT_EQ(Record("PdtLoss", "LossDate"),
              QStringLiteral("P0101|%1|2.0|4.567|%2|1|O'Brien's 破损")
                  .arg(Shirt(cat.Red, cat.M), Today.toString(Qt::ISODate)));
    // 5 − 2 leaves 3 at the unchanged cost.
    EXPECT_EQ(StockRow(Shirt(cat.Red, cat.M)), "3.0|4.567");
    EXPECT_EQ(loss.StockCountBox()->text(), "3");
    // The month's stock value fell by the lost cost as booked.
    EXPECT_NEAR(Value("select PdtPrice from PdtCost").toDouble(), 3 * 4.567, 1e-9);

    // Confirming again with nothing changed is answered by a different message, and no second row
    // is written.
    Confirm(loss);
    EXPECT_EQ(Shown(), QStringList{"信息已保存!"});
    EXPECT_EQ(Count("PdtLoss"), 1);
    // Another specification empties count and remark and allows a new loss.
    Pick(loss.Qry()->StyleLists().at(1), "L");
    EXPECT_EQ(loss.CountBox()->text(), "");
    EXPECT_EQ(loss.RemarkBox()->toPlainText(), "");
    // No L stock exists, so the box shows 0. A loss of 1 then takes that stock to -1 at cost 0.0.
    EXPECT_EQ(loss.StockCountBox()->text(), "0");
    Type(loss.CountBox(), "1");
    Confirm(loss);
    EXPECT_EQ(Shown(), QStringList{"保存成功!"});
    EXPECT_EQ(StockRow(Shirt(cat.Red, cat.L)), "-1.0|0.0");
}

TEST_F(StockMoveFrmTest, ATransferInReaveragesTheCostWithTheTypedUnitCost) {
    StockMoveForm& in = Open(Get<TPdtImportFrm>());
    EXPECT_FALSE(in.UnitCostBox()->isReadOnly());
    EXPECT_EQ(in.UnitCostBox()->text(), "");
    // The total follows whichever box was typed last.
    Type(in.CountBox(), "10");
    Type(in.UnitCostBox(), "12.5");
    // 10 × 12.5 = 125; after the count is retyped, 5 × 12.5 = 62.5.
    EXPECT_EQ(in.TotalBox()->text(), "125");
    Type(in.CountBox(), "5");
    EXPECT_EQ(in.TotalBox()->text(), "62.5");
    Confirm(in);
    EXPECT_EQ(Shown(), QStringList{"导入成功!"});
    EXPECT_EQ(Record("PdtChange", "ChangeDate"),
              QStringLiteral("P0101|%1|5.0|12.5|%2|1|")
                  .arg(Shirt(cat.Red, cat.M), Today.toString(Qt::ISODate)));
    // 5 in stock plus 5 in makes 10.
    EXPECT_EQ(Value("select PdtCount from PdtCount where PdtStyleString = '" +
                    Shirt(cat.Red, cat.M) + "'")
                  .toDouble(),
              10);
    // Reaveraged cost: (5 × 4.567 + 5 × 12.5) / 10 = 8.5335.
    EXPECT_DOUBLE_EQ(Value("select PdtPrice from PdtCount where PdtStyleString = '" +
                           Shirt(cat.Red, cat.M) + "'")
                         .toDouble(),
                     (5 * 4.567 + 5 * 12.5) / 10);
    // Only the unit cost changed: a new save is allowed.
    Type(in.UnitCostBox(), "10");
    Confirm(in);
    EXPECT_EQ(Shown(), QStringList{"导入成功!"});
    EXPECT_EQ(Count("PdtChange"), 3);

    // Another specification keeps the unit cost; another product empties it.
    Pick(in.Qry()->StyleLists().at(1), "XL");
    EXPECT_EQ(in.UnitCostBox()->text(), "10");
    EXPECT_EQ(in.CountBox()->text(), "");
    Type(in.CountBox(), "1");
    Confirm(in);
    // Saving a new specification also stores its display name in PdtStyleStringMap.
    EXPECT_EQ(Value("select PdtStyleStringName from PdtStyleStringMap where PdtStyleString = '" +
                    Shirt(cat.Red, cat.XL) + "'")
                  .toString(),
              "红 XL");
    // A change of product empties the cost box, unlike the change of specification above.
    Choose(in.Tree(), "P0201");
    EXPECT_EQ(in.UnitCostBox()->text(), "");
}

TEST_F(StockMoveFrmTest, ATransferOutIsStoredNegativeAtTheCurrentCostBeyondTheStock) {
    StockMoveForm& out = Open(Get<TPdtExportFrm>());
    EXPECT_TRUE(out.UnitCostBox()->isReadOnly());
    // The read-only cost is the rounded one, and the record below stores 4.57, not 4.567.
    EXPECT_EQ(out.UnitCostBox()->text(), "4.57");
    // Eight out of a stock of five is accepted: the record holds -8 and the stock shows 5 − 8 =
    // -3.
    Type(out.CountBox(), "8");
    Confirm(out);
    EXPECT_EQ(Shown(), QStringList{"导出成功!"});
    EXPECT_EQ(Record("PdtChange", "ChangeDate"),
              QStringLiteral("P0101|%1|-8.0|4.57|%2|1|")
                  .arg(Shirt(cat.Red, cat.M), Today.toString(Qt::ISODate)));
    EXPECT_EQ(out.StockCountBox()->text(), "-3");
}

TEST_F(StockMoveFrmTest, EachCheckStopsTheSaveWithItsMessage) {
    struct Case {
        const char* name;
        std::function<void(StockMoveForm&)> spoil;
        // Messages are indexed in the order of forms[]. An empty message means that form accepts
        // the spoiled input.
        QStringList messages; // loss, transfer in, transfer out
    };
    const QString empty = QStringLiteral("导入数量和成本不能为空!");
    const QString category = QStringLiteral("不能对商品类别进行操作!");
    const Case cases[] = {
        {"a category",
         [](StockMoveForm& f) {
             Choose(f.Tree(), "P01");
             Type(f.CountBox(), "1");
         },
         {category, category, category}},
        {"no count", [](StockMoveForm& f) { Type(f.CountBox(), " "); }, {empty, empty, empty}},
        {"a count that is no number",
         [](StockMoveForm& f) { Type(f.CountBox(), "-"); },
         {"损耗数量不是有效的数字!", "导入数量不是有效的数字!", "导出数量不是有效的数字!"}},
        {"a count of 0",
         [](StockMoveForm& f) { Type(f.CountBox(), "0"); },
         {"损耗数量必须大于0!", "导入数量必须大于0!", "导出数量必须大于0!"}},
        {"a count below 0",
         [](StockMoveForm& f) { Type(f.CountBox(), "-2"); },
         {"损耗数量必须大于0!", "导入数量必须大于0!", "导出数量必须大于0!"}},
        {"no unit cost",
         [](StockMoveForm& f) {
             // The loss and transfer-out forms keep a read-only cost, so the cost cases leave them
             // valid.
             if (!f.UnitCostBox()->isReadOnly())
                 f.UnitCostBox()->clear();
         },
         {"", empty, ""}},
        {"a unit cost below 0",
         [](StockMoveForm& f) {
             if (!f.UnitCostBox()->isReadOnly())
                 Type(f.UnitCostBox(), "-1");
         },
         {"", "单件成本不能小于0!", ""}},
    };
    StockMoveForm* forms[] = {&Get<TPdtLossFrm>(), &Get<TPdtImportFrm>(), &Get<TPdtExportFrm>()};
    for (int f = 0; f < 3; ++f) {
        StockMoveForm& form = Open(*forms[f]);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " in " + form.windowTitle().toStdString());
            // Every case restarts from P0101, a count of 1 and, where editable, a cost of 3, so
            // the previous case leaves nothing behind.
            Choose(form.Tree(), "P0101");
            Type(form.CountBox(), "1");
            if (!form.UnitCostBox()->isReadOnly())
                Type(form.UnitCostBox(), "3");
            c.spoil(form);
            // Snapshot of every table, compared after the refused save to show that nothing was
            // written.
            const QStringList before = DumpTables();
            Confirm(form);
            const QString message = c.messages[f];
            if (message.isEmpty()) {
                // Booked: what the form does where the others refuse.
                Shown();
                continue;
            }
            EXPECT_EQ(Shown(), QStringList{message});
            EXPECT_EQ(DumpTables(), before);
            EXPECT_FALSE(form.IsSaved());
        }
        form.hide();
    }
}

TEST_F(StockMoveFrmTest, WithoutPermission29CostsAreHiddenAndATransferInCannotBeSaved) {
    // Flags without 29: the cost boxes are hidden, while quantities stay usable.
    Grant("12,13,14");
    StockMoveForm& loss = Open(Get<TPdtLossFrm>());
    for (const QWidget* box : {loss.StockCostBox(), loss.UnitCostBox(), loss.TotalBox()})
        EXPECT_FALSE(box->isVisible());
    Type(loss.CountBox(), "1");
    Confirm(loss);
    EXPECT_EQ(Shown(), QStringList{"保存成功!"});
    // The hidden cost is still booked, at the stock's 4.567.
    EXPECT_EQ(Value("select PdtPrice from PdtLoss").toDouble(), 4.567);

    StockMoveForm& in = Open(Get<TPdtImportFrm>());
    EXPECT_FALSE(in.UnitCostBox()->isVisible());
    Type(in.CountBox(), "1");
    // With the cost box hidden, the transfer in has no cost and is refused with the empty-input
    // message.
    Confirm(in);
    EXPECT_EQ(Shown(), QStringList{"导入数量和成本不能为空!"});

    // The boxes' visibility is set when the form is shown. The form is therefore hidden and
    // reopened after all flags are granted.
    Grant(AllFlags());
    in.hide();
    Open(in);
    EXPECT_TRUE(in.UnitCostBox()->isVisible());
}

TEST_F(StockMoveFrmTest, ADatabaseErrorShowsItsCauseAndBooksNothing) {
    StockMoveForm& loss = Open(Get<TPdtLossFrm>());
    // Dropping PdtLoss makes the save fail in the database.
    BaseDao().ExecSql(QStringLiteral("drop table PdtLoss"));
    Type(loss.CountBox(), "1");
    Confirm(loss);
    // Not a permission problem: the cause is told, not the permission text.
    EXPECT_EQ(Shown(), QStringList{QStringLiteral("数据库操作失败，信息未能保存！")});
    EXPECT_FALSE(loss.IsSaved());
    // The stock is still 5 at 4.567, so the stock update did not go through either.
    EXPECT_EQ(StockRow(Shirt(cat.Red, cat.M)), "5.0|4.567");
}

} // namespace
