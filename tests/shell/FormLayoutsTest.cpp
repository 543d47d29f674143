/*
 * Checks the form layouts against a catalogue fixture: TQueryHostFrm for query forms, an entry
 * form built with LayoutEntryForm, and LayoutPeriodForm, LayoutGridForm and FillBelow. Child
 * rectangles are measured in form coordinates. Choose drives the product tree, and sale records
 * let the queries show that the grid and the filter frame follow the tree.
 */
#include "QueryHostFrm.h"

#include "core/catalogue/PdtNode.h"
#include "core/catalogue/ProductTree.h"
#include "core/settings/CommonInfo.h"
#include "dao/BaseDao.h"
#include "shell/FormLayouts.h"
#include "shell/QueryGrid.h"
#include "shell/TMyButton1.h"
#include "shell/TPdtTreeFrm.h"
#include "shell/TQryFrm.h"
#include "shell/TQryFrm3.h"
#include "shell/Toolbar.h"
#include "support/CatalogueFixture.h"
#include "support/DbTest.h"
#include "support/ScriptedDialogs.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Where a widget sits in the form.
QRect InForm(const QWidget* widget, const QWidget* form) {
    // mapTo turns the widget's origin into form coordinates. The size carries over unchanged.
    return QRect(widget->mapTo(form, QPoint()), widget->size());
}

class FormLayoutsTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        cat.Build();
        // The master tree is loaded after the catalogue is built, so it contains the fixture's
        // products.
        CommonInfo::Instance().LoadMasterTree();
    }

    static void Sale(const QString& code, const QString& date, double count, double price) {
        BaseDao().InsertRecord(QStringLiteral("PdtDecRecord"),
                               {QStringLiteral("PdtCode"), QStringLiteral("DecDate"),
                                QStringLiteral("PdtCount"), QStringLiteral("PdtPrice")},
                               {code, date, count, price});
    }

    // Selects the node and emits NodeChosen by hand, as a user's choice would. The const_cast is
    // there because the signal takes a non-const node. A failed ASSERT here ends only this helper.
    static void Choose(TPdtTreeFrm* tree, const QString& code) {
        const PdtNode* node = tree->Tree().FindCode(code);
        ASSERT_NE(node, nullptr);
        tree->SelectNode(node);
        emit tree->NodeChosen(const_cast<PdtNode*>(node));
    }

    ScriptedDialogs dialogs;
    CatalogueFixture cat;
};

TEST_F(FormLayoutsTest, QueryFormPlacesTheSharedPartsAndFollowsTheTree) {
    TQueryHostFrm form;
    form.show();
    form.layout()->activate();

    const QRect bar = InForm(form.Bar(), &form);
    const QRect tree = InForm(form.Tree(), &form);
    const QRect qry = InForm(form.Qry(), &form);
    const QRect grid = InForm(form.Grid(), &form);
    EXPECT_EQ(bar.topLeft(), QPoint(0, 0));
    EXPECT_EQ(bar.width(), form.width());
    // The tree is 250 px wide, sits 3 px below the bar and keeps a 10 px bottom margin, as does
    // the grid.
    EXPECT_EQ(tree.width(), 250);
    EXPECT_EQ(tree.top(), bar.bottom() + 3);
    EXPECT_LT(tree.right(), qry.left());
    EXPECT_EQ(qry.top(), tree.top());
    EXPECT_GT(grid.top(), qry.bottom());
    EXPECT_EQ(grid.left(), qry.left());
    EXPECT_EQ(grid.width(), qry.width());
    EXPECT_EQ(form.height() - 1 - grid.bottom(), 10);
    EXPECT_EQ(form.height() - 1 - tree.bottom(), 10);

    // Set up for querying: dates, scope, the root shown, the button runs the query.
    EXPECT_TRUE(form.Qry()->ShowsDates());
    EXPECT_TRUE(form.Qry()->ShowsScope());
    // Before any choice, the code box shows the root code P.
    EXPECT_EQ(form.Qry()->CodeBox()->text(), QStringLiteral("P"));
    Choose(form.Tree(), QStringLiteral("P0101"));
    EXPECT_EQ(form.Qry()->NameBox()->text(), QStringLiteral("衬衫"));
    ASSERT_EQ(form.Qry()->StyleLists().size(), 2);
    // In a query form each style list starts on "不限".
    EXPECT_EQ(form.Qry()->StyleLists()[0]->currentText(), QStringLiteral("不限"));

    const QString today = QDate::currentDate().toString(Qt::ISODate);
    Sale(QStringLiteral("P0101"), today, 2, 50);
    Sale(QStringLiteral("P0101"), today, 1, 70);
    Sale(QStringLiteral("P0201"), today, 5, 10);                       // another product
    // The 2001 sale falls outside the date range and P0201 is a different product, which leaves
    // two lines and a sum row. The total in column 6 is 2 x 50 + 1 x 70 = 170.
    Sale(QStringLiteral("P0101"), QStringLiteral("2001-01-01"), 9, 9); // out of range
    form.Qry()->QueryButton()->Click();
    // On failure, prints the first box's text and details.
    ASSERT_TRUE(dialogs.Shown().isEmpty())
        << dialogs.Shown()[0].text.toStdString() << " " << dialogs.Shown()[0].details.toStdString();
    ASSERT_TRUE(form.Grid()->IsOpen());
    ASSERT_EQ(form.Grid()->RowCount(), 3);
    EXPECT_TRUE(form.Grid()->IsSumRow(2));
    const QModelIndex total = form.Grid()->model()->index(2, 6);
    EXPECT_DOUBLE_EQ(total.data(Qt::EditRole).toDouble(), 170.0);

    // A category: every product below it; Enter runs the query too.
    Choose(form.Tree(), QStringLiteral("P"));
    QTest::keyClick(form.Tree()->FilterBox(), Qt::Key_Return);
    EXPECT_EQ(form.Grid()->RowCount(), 4);
}

TEST_F(FormLayoutsTest, TabFollowsReadingOrderThroughTheQueryForm) {
    TQueryHostFrm form;
    form.show();
    Choose(form.Tree(), QStringLiteral("P0101"));
    QList<QWidget*> chain;
    QWidget* widget = form.Tree()->FilterBox();
    // Walks the focus chain once round from the filter box, keeping each visible widget that takes
    // Tab focus.
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(&form))
            chain << widget;
        widget = widget->nextInFocusChain();
    } while (widget != form.Tree()->FilterBox());
    TQryFrm* qry = form.Qry();
    QList<QWidget*> reading = {form.Tree()->FilterBox(), form.Tree()->View()};
    reading << qry->StyleLists()[0] << qry->StyleLists()[1] << qry->StartEdit() << qry->EndEdit()
            << qry->QueryButton() << form.Grid();
    // Each widget in reading order must come later in the chain than the one before it.
    for (int i = 1; i < reading.size(); ++i)
        EXPECT_LT(chain.indexOf(reading[i - 1]), chain.indexOf(reading[i])) << "step " << i;
    // The product boxes only show: Tab passes them by.
    EXPECT_FALSE(chain.contains(qry->NameBox()));
}

// An entry form as the sales and purchase forms build theirs.
class EntryForm : public QDialog {
public:
    EntryForm() {
        toolbar = new Toolbar(this);
        toolbar->Add(ToolKind::Save, QStringLiteral("保存"), {});
        tree = new TPdtTreeFrm(this);
        info = new QLabel(QStringLiteral("商品基本信息"), this);
        qry = new TQryFrm(this);
        lower = new QWidget(this);
        auto* fields = new QVBoxLayout(lower);
        for (const char* caption : {"销售数量：", "销售单价：", "实收金额：", "备注："}) {
            fields->addWidget(new QLabel(QString::fromUtf8(caption), lower));
            fields->addWidget(new QLineEdit(lower));
        }
        lower->setFixedWidth(560);
        // The callback records every style list whose selection changes.
        LayoutEntryForm(toolbar, tree, qry, info, lower, this,
                        [this](QComboBox* list) { changed << list; });
    }
    Toolbar* toolbar;
    TPdtTreeFrm* tree;
    QLabel* info;
    TQryFrm* qry;
    QWidget* lower;
    QList<QComboBox*> changed;
};

TEST_F(FormLayoutsTest, EntryFormFitsItsContentsAndRefitsWhenTheListsChange) {
    StyleList groups;
    // Binds eight long-named groups, each with one value, to P0201 at positions 1 to 8.
    for (int i = 1; i <= 8; ++i) {
        const QString name = QStringLiteral("很长的规格组名称%1").arg(i);
        const qint64 id = CatalogueFixture::AddGroup(name);
        CatalogueFixture::AddValue(id, QStringLiteral("值%1").arg(i));
        groups.append({QString(), name, id});
        CatalogueFixture::Bind(QStringLiteral("P0201"), groups.last(), i);
    }
    // Destroy and reload, so the master tree picks up the new bindings.
    CommonInfo::Destroy(); // the master tree again, with the new bindings
    CommonInfo::Instance().LoadMasterTree();

    EntryForm form;
    form.show();
    // Checks 10 px right and bottom margins, a gap of at least 10 px below the filter frame, and
    // the tree's bottom level with the lower panel's.
    auto fitted = [&form] {
        const QRect lower = InForm(form.lower, &form);
        EXPECT_EQ(form.height() - 1 - lower.bottom(), 10);
        EXPECT_EQ(form.width() - 1 - lower.right(), 10);
        EXPECT_GE(lower.top(), InForm(form.qry, &form).bottom() + 10);
        EXPECT_EQ(InForm(form.tree, &form).bottom(), lower.bottom());
    };
    fitted();
    EXPECT_FALSE(form.qry->ShowsDates());
    EXPECT_FALSE(form.qry->ShowsScope());
    EXPECT_LT(InForm(form.info, &form).bottom(), InForm(form.qry, &form).top());
    // The height with no style lists is the baseline for the grow and shrink checks below.
    const int plain = form.height();

    // No "不限" in an entry form; the first value of each group chosen.
    Choose(form.tree, QStringLiteral("P0101"));
    ASSERT_EQ(form.qry->StyleLists().size(), 2);
    EXPECT_EQ(form.qry->StyleLists()[0]->currentText(), QStringLiteral("红"));
    EXPECT_TRUE(form.qry->AllStylesChosen());
    fitted();
    // Changing the second list reports exactly that list, once.
    form.qry->StyleLists()[1]->setCurrentIndex(1);
    ASSERT_EQ(form.changed.size(), 1);
    EXPECT_EQ(form.changed[0], form.qry->StyleLists()[1]);

    // The 颜色 group and eight long ones wrap: the form grows, then shrinks back.
    Choose(form.tree, QStringLiteral("P0201"));
    // Nine lists: the colour group already bound plus the eight new ones.
    ASSERT_EQ(form.qry->StyleLists().size(), 9);
    fitted();
    EXPECT_GT(form.height(), plain + 40);
    // Choosing P01 brings the form back to exactly its baseline height.
    Choose(form.tree, QStringLiteral("P01"));
    fitted();
    EXPECT_EQ(form.height(), plain);
}

TEST_F(FormLayoutsTest, PeriodGridAndFillBelowForms) {
    QWidget period;
    auto* bar = new Toolbar(&period);
    auto* frame3 = new TQryFrm3(&period);
    auto* grid = new QTableView(&period);
    int queries = 0;
    LayoutPeriodForm(bar, frame3, grid, &period, [&] { ++queries; });
    period.show();
    period.layout()->activate();
    // The frame sits 2 px below the bar and the grid 3 px below the frame, with a 10 px bottom
    // margin. The frame's width leaves 2 px on each side.
    EXPECT_EQ(InForm(frame3, &period).top(), bar->height() + 2);
    EXPECT_EQ(InForm(grid, &period).top(), InForm(frame3, &period).bottom() + 3);
    EXPECT_EQ(period.height() - 1 - InForm(grid, &period).bottom(), 10);
    EXPECT_EQ(InForm(frame3, &period).width(), period.width() - 4);
    ASSERT_NE(frame3->QueryButton(), nullptr);
    // The layout gives the frame a query button wired to the callback.
    frame3->QueryButton()->Click();
    EXPECT_EQ(queries, 1);

    QWidget plain;
    auto* bar2 = new Toolbar(&plain);
    auto* grid2 = new QTableView(&plain);
    LayoutGridForm(bar2, grid2, &plain);
    plain.show();
    plain.layout()->activate();
    EXPECT_EQ(InForm(grid2, &plain).top(), bar2->height() + 2);
    EXPECT_EQ(plain.height() - 1 - InForm(grid2, &plain).bottom(), 10);
    // The grid form keeps a 2 px right margin and a 10 px bottom margin.
    EXPECT_EQ(plain.width() - 1 - InForm(grid2, &plain).right(), 2);

    // A filter row placed by the form, the grid filling below it.
    QWidget filtered;
    auto* column = new QVBoxLayout(&filtered);
    column->setContentsMargins(2, 0, 2, 0);
    auto* bar3 = new Toolbar(&filtered);
    auto* filter = new QLineEdit(&filtered);
    column->addWidget(bar3);
    column->addWidget(filter);
    auto* grid3 = new QTableView(&filtered);
    // FillBelow places the grid under the filter inside the form's existing column.
    FillBelow(filter, grid3, &filtered);
    filtered.resize(700, 500);
    filtered.show();
    filtered.layout()->activate();
    EXPECT_GT(InForm(grid3, &filtered).top(), InForm(filter, &filtered).bottom());
    // The grid starts below the filter, no more than 10 px under it.
    EXPECT_LE(InForm(grid3, &filtered).top(), InForm(filter, &filtered).bottom() + 10);
    EXPECT_EQ(filtered.height() - 1 - InForm(grid3, &filtered).bottom(), 10);
}

} // namespace
