/*
 * Tests ListingForm built from a Listing description. The description has a product pick list, two
 * options, a statement on the picked Id, columns that depend on the option (with an amount column
 * that needs a permission), a summary line and an export name. The fixture adds two lines, logs in
 * with permission flags "0" and logs out on teardown. The tests cover the bar, the run on showing,
 * columns following choice and permission, the export's default name, keeping or resetting
 * conditions on a second show, and a pick list with nothing in it.
 */
#include "GridTestData.h"

#include "core/settings/CommonInfo.h"
#include "shell/ConditionRow.h"
#include "shell/ListingForm.h"
#include "shell/QueryGrid.h"
#include "shell/TMyButton1.h"
#include "support/DbTest.h"
#include "support/ScriptedDialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

namespace {

// Read by the pick condition each time it lists choices. SetUp clears it because the description
// is built once and shared by every test.
bool nobodyToPick = false;

// A listing of one sales line, by count or by amount (the amount shown with
// permission 29), with a line under the grid.
const Listing& Lines() {
    // Built once on first use; its lambdas read nobodyToPick when they are called, not when they
    // are built.
    static const Listing lines = [] {
        Listing listing;
        listing.Name = QStringLiteral("lines");
        listing.Caption = QStringLiteral("销售行");
        ListingCondition line{
            ConditionKind::Pick,
            QStringLiteral("商品："),
            [] {
                ChoiceList choices;
                // The values 1 and 2 reach the statement and summary as Picked, so the first line
                // shows as "第 1 行".
                if (!nobodyToPick)
                    choices.Items = {{QStringLiteral("衬衫"), 1}, {QStringLiteral("长裤"), 2}};
                return choices;
            },
            QStringLiteral("请先选择商品"),
            {}};
        ListingCondition by{ConditionKind::Options,
                            {},
                            {},
                            {},
                            {QStringLiteral("按件数"), QStringLiteral("按金额")}};
        listing.Conditions = {line, by};
        listing.Statement = [](const ListingChoice& c) {
            return SqlStatement(
                QStringLiteral("select Name, Qty, Amount, 0 as IsSum from GridLines where Id = ?"),
                {c.Picked});
        };
        // Option 0 gives name and quantity; any other option gives name and the amount, shown with
        // two decimals and needing Permission::ShowCost.
        listing.ColumnsOf = [](const ListingChoice& c) -> QList<ListingColumn> {
            const ListingColumn name{
                QStringLiteral("Name"), QStringLiteral("商品名称"), 140, ColumnFormat::Plain, {}};
            if (c.Option == 0)
                return {
                    name,
                    {QStringLiteral("Qty"), QStringLiteral("数量"), 60, ColumnFormat::Plain, {}}};
            return {name,
                    {QStringLiteral("Amount"), QStringLiteral("金额"), 90,
                     ColumnFormat::TwoDecimals, Permission::ShowCost}};
        };
        // Columns is filled once here, from a default choice.
        listing.Columns = listing.ColumnsOf({});
        listing.Summary = [](const ListingChoice& c) {
            return QStringLiteral("第 %1 行").arg(c.Picked);
        };
        listing.ExportName = QStringLiteral("销售行导出");
        listing.HelpTopic = QStringLiteral("销售明细查询");
        return listing;
    }();
    return lines;
}

class ListingFormTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        nobodyToPick = false;
        GridTestData::CreateTable();
        GridTestData::AddLine(QStringLiteral("衬衫"), 3, 37.5);
        GridTestData::AddLine(QStringLiteral("长裤"), 1, 120);
        Grant(QStringLiteral("0"));
    }
    void TearDown() override {
        CommonInfo::Instance().SetLogin(LoginInfo());
        DbTest::TearDown();
    }
    static void Grant(const QString& flags) {
        LoginInfo login;
        login.SetPermissions(flags);
        CommonInfo::Instance().SetLogin(login);
    }
    // Collects visible cells row by row with hidden columns skipped, so the first run gives 衬衫
    // then 3.
    static QStringList Shown(const QueryGrid* grid) {
        QStringList cells;
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            for (int column = 0; column < grid->model()->columnCount(); ++column)
                if (!grid->isColumnHidden(column))
                    cells << grid->model()->index(row, column).data().toString();
        return cells;
    }

    ScriptedDialogs dialogs;
};

TEST_F(ListingFormTest, TheFormIsBuiltFromTheDescriptionAndRunsWhenShown) {
    ListingForm form(Lines());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("销售行"));
    QStringList pictures;
    for (int i = 0; i < form.Bar()->Count(); ++i)
        pictures << form.Bar()->PictureAt(i)->Caption();
    EXPECT_EQ(pictures, (QStringList{"查询", "导出", "关闭"}));
    // This listing has no tree and no period condition, so the form builds neither.
    EXPECT_EQ(form.Tree(), nullptr);
    EXPECT_EQ(form.Period(), nullptr);
    ASSERT_NE(form.Conditions(), nullptr);

    // Showing runs the query on the first pick.
    form.show();
    EXPECT_EQ(form.Conditions()->PickList()->currentText(), QStringLiteral("衬衫"));
    EXPECT_EQ(Shown(form.Grid()), (QStringList{"衬衫", "3"}));
    EXPECT_EQ(form.SummaryLabel()->text(), QStringLiteral("第 1 行"));

    // The columns follow the choice; the amount needs permission 29.
    form.Conditions()->PickList()->setCurrentIndex(1);
    form.Conditions()->OptionButton(1)->setChecked(true);
    // Without flag 29 the amount column is left out, leaving only the name.
    form.RunQuery();
    EXPECT_EQ(Shown(form.Grid()), QStringList{"长裤"});
    Grant(QStringLiteral("29"));
    form.RunQuery();
    EXPECT_EQ(Shown(form.Grid()), (QStringList{"长裤", "120.00"}));
    EXPECT_EQ(form.SummaryLabel()->text(), QStringLiteral("第 2 行"));

    // The export offers the listing's export name.
    dialogs.QueueSaveFile(home.Path() + QStringLiteral("/行.xlsx"));
    form.ExportClicked();
    ASSERT_FALSE(dialogs.Shown().isEmpty());
    EXPECT_TRUE(dialogs.Shown().first().details.endsWith(QStringLiteral("/销售行导出.xlsx")));
    EXPECT_EQ(dialogs.Texts(ScriptedDialogs::Kind::Information), QStringList{"导出Excel文件成功!"});
}

TEST_F(ListingFormTest, ShowingResetsTheConditionsUnlessTheCallerSetThem) {
    ListingForm form(Lines());
    form.show();
    form.Conditions()->PickList()->setCurrentIndex(1);
    form.hide();
    // An open list keeps the choice it still offers.
    form.show();
    EXPECT_EQ(Shown(form.Grid()), (QStringList{"长裤", "1"}));

    form.hide();
    form.ResetConditions();
    form.Conditions()->PickList()->setCurrentIndex(0);
    form.RunQuery();
    // ShowAsSet shows the form modally and keeps both the conditions the caller set and the result
    // it ran.
    form.ShowAsSet();
    EXPECT_EQ(dialogs.ModalForms(), QStringList{"ListingForm"});
    EXPECT_EQ(form.Conditions()->PickList()->currentText(), QStringLiteral("衬衫"));
    EXPECT_EQ(Shown(form.Grid()), (QStringList{"衬衫", "3"}));
}

TEST_F(ListingFormTest, NobodyToPickLeavesTheGridEmptyAndTheQuerySaysSo) {
    nobodyToPick = true;
    ListingForm form(Lines());
    form.show();
    // With nothing to pick, showing runs no query and tells nothing; only an explicit query shows
    // the condition's hint.
    EXPECT_FALSE(form.Grid()->IsOpen());
    EXPECT_TRUE(form.SummaryLabel()->text().isEmpty());
    EXPECT_TRUE(dialogs.Texts().isEmpty());
    form.Conditions()->QueryButton()->Click();
    EXPECT_EQ(dialogs.Texts(), QStringList{"请先选择商品"});
    EXPECT_FALSE(form.Grid()->IsOpen());
}

} // namespace
