/*
 * Exercises the four trade record query forms (sales, purchases, client returns, supplier returns)
 * against a ledger holding one record of each kind dated today. The fixture's SetUp registers
 * those forms in the AppForms registry on top of TradingFormsFixture's entry forms, then posts the
 * four records through the stock DAO, so every test starts from the same data. Tests hide and then
 * show a form to have it relist under the current data and login. They then read its grid model
 * through VisibleTitles and Cell. Permission cases call Grant, which replaces the logged-in user's
 * flags before the form is reopened.
 */
#include "TradingFormsFixture.h"

#include "app/TMainFrm.h"
#include "core/catalogue/PdtNode.h"
#include "core/catalogue/ProductTree.h"
#include "core/navigation/Navigation.h"
#include "dao/DocumentDao.h"
#include "shell/AppForms.h"
#include "shell/ListingForm.h"
#include "shell/QueryGrid.h"
#include "shell/QueryGridModel.h"
#include "shell/TMyButton1.h"
#include "shell/TPdtTreeFrm.h"
#include "shell/TQryFrm.h"
#include "trading/TClientReturnQryFrm.h"
#include "trading/TDocumentViewFrm.h"
#include "trading/TPdtBuyDetailFrm.h"
#include "trading/TPdtSellDetailFrm.h"
#include "trading/TSupplierReturnQryFrm.h"

#include <QComboBox>
#include <QFileInfo>
#include <QTest>

namespace {

// Adds the four query forms and one record of each trade to TradingFormsFixture; the base TearDown
// clears the AppForms registry again.
class TradeQryFrmTest : public TradingFormsFixture {
protected:
    void SetUp() override {
        TradingFormsFixture::SetUp();
        AppForms& forms = AppForms::Instance();
        // Handed to AppForms as raw pointers and looked up later by type through Get; TearDown's
        // Clear empties the registry.
        forms.Add(QStringLiteral("TPdtSellDetailFrm"), new TPdtSellDetailFrm);
        forms.Add(QStringLiteral("TPdtBuyDetailFrm"), new TPdtBuyDetailFrm);
        forms.Add(QStringLiteral("TClientReturnQryFrm"), new TClientReturnQryFrm);
        forms.Add(QStringLiteral("TSupplierReturnQryFrm"), new TSupplierReturnQryFrm);

        // Today: 10 red M shirts at 4, then one of each trade.
        const QString redM = ShirtStyle(cat.Red, cat.M);
        // Ten units at a cost of 4 set the cost base for the profit checks: a sale of 2 at 10
        // gives 20 - 2*4 = 12, and a client return of 1 at 10 gives -(10 - 4) = -6.
        Stock(QStringLiteral("P0101"), redM, 10, 4, Today);
        PdtStockDao::Sale sale;
        sale.PdtCode = QStringLiteral("P0101");
        sale.PdtStyleString = redM;
        sale.PdtCount = 2;
        sale.PdtPrice = 10;
        // Income equals 2*10, so the receivable column shows 0.00.
        sale.ActuallyIncome = 20;
        sale.SaleId = Operator;
        sale.DecDate = Today;
        sale.ClientFromType = static_cast<int>(Mall);
        sale.ClientId = Zhang;
        Dao().AddPdtDecRecord(sale); // profit 12
        PdtStockDao::ClientReturn back;
        back.PdtCode = QStringLiteral("P0101");
        back.PdtStyleString = redM;
        back.PdtCount = 1;
        back.PdtPrice = 10;
        // The payment matches 1*10, so the payable shows 0.00; no ClientId is set, so the client
        // name cell stays empty.
        back.ActuallyPay = 10;
        back.SaleId = Operator;
        back.ReturnDate = Today;
        back.ClientFromType = static_cast<int>(Mall);
        Dao().AddClientPdtReturn(back); // profit -6
        PdtStockDao::Purchase purchase;
        purchase.PdtCode = QStringLiteral("P0101");
        purchase.PdtStyleString = redM;
        purchase.PdtStyleStringName = QStringLiteral("红 M");
        purchase.IncCount = 5;
        purchase.IncPrice = 6;
        purchase.ExtraPay = 2;
        // 32 = 5*6 + 2 extra, so the total cost and the actual payment both read 32.00 and the
        // payable reads 0.00.
        purchase.ActuallyPay = 32;
        purchase.SupplierId = Hualian;
        purchase.OperatorId = Operator;
        purchase.IncDate = Today;
        Dao().AddPdtIncRecord(purchase);
        PdtStockDao::SupplierReturn toSupplier;
        toSupplier.PdtCode = QStringLiteral("P0101");
        toSupplier.PdtStyleString = redM;
        toSupplier.ReturnCount = 1;
        toSupplier.ReturnPrice = 8;
        // Income of 8 equals 1*8, so the receivable reads 0.00.
        toSupplier.ActuallyIncome = 8;
        toSupplier.SupplierId = Hualian;
        toSupplier.OperatorId = Operator;
        toSupplier.ReturnDate = Today;
        Dao().AddSupplierPdtReturn(toSupplier);
    }

    // Fetches the registered form and hides then shows it so it relists under the current login;
    // the pointer from Get is dereferenced unchecked, so the form must have been added in SetUp.
    template <class Form> static Form& Reopened() {
        Form& form = *AppForms::Instance().Get<Form>();
        form.hide();
        form.show();
        return form;
    }

    // Header texts of the columns that are not hidden, in model order; the permission checks
    // compare these lists, so a hidden column drops out rather than showing blank.
    static QStringList VisibleTitles(const ListingForm& form) {
        QStringList titles;
        const QueryGrid* grid = form.Grid();
        for (int column = 0; column < grid->model()->columnCount(); ++column)
            if (!grid->isColumnHidden(column))
                titles << grid->model()->headerData(column, Qt::Horizontal).toString();
        return titles;
    }
    // Reads the display text from the model, not the view, so a hidden column can still be read by
    // its index.
    static QString Cell(const ListingForm& form, int row, int column) {
        const QAbstractItemModel* model = form.Grid()->model();
        return model->data(model->index(row, column)).toString();
    }
    // Chooses the node in the form's tree as a click does.
    static void ChooseNode(ListingForm& form, const QString& code) {
        // Produces both the selection and the NodeChosen signal, as a click would; the signal
        // takes a non-const node, hence the const_cast.
        const PdtNode* node = form.Tree()->Tree().FindCode(code);
        ASSERT_NE(node, nullptr) << code.toStdString();
        form.Tree()->SelectNode(node);
        emit form.Tree()->NodeChosen(const_cast<PdtNode*>(node));
    }
    // Press then release with no position given, so QTest sends both events to the widget's
    // centre.
    static void Click(QWidget* picture) {
        QTest::mousePress(picture, Qt::LeftButton);
        QTest::mouseRelease(picture, Qt::LeftButton);
    }
};

// The four leading columns that every query form shows before its own; the cases append their
// titles to these.
const QStringList Heads = {"日期", "商品编码", "商品名称", "商品规格"};

// Each form, reopened with full permissions, lists today's one record followed by a total row.
TEST_F(TradeQryFrmTest, EachFormListsTodaysRecordsWithATotalRow) {
    struct Case {
        ListingForm* form;
        const char* caption;
        QStringList titles; // after the four head columns
        QStringList detail; // count to the open amount, as shown
    };
    AppForms& forms = AppForms::Instance();
    const Case cases[] = {
        {forms.Get<TPdtSellDetailFrm>(),
         "销售明细查询",
         {"销售数量", "销售价格", "销售总价", "额外成本", "利润", "实际收款", "应收款", "客户名称",
          "客户来源", "操作员", "备注", "单号", "单据状态"},
         {"2", "10.00", "20.00", "0.00", "12.00", "20.00", "0.00", "张三", "网上商城"}},
        {forms.Get<TClientReturnQryFrm>(),
         "客户退货查询",
         {"退货数量", "退货价格", "退货总价", "额外成本", "盈亏", "实际支付", "应付款", "客户名称",
          "客户来源", "操作员", "备注", "单号", "单据状态"},
         {"1", "10.00", "10.00", "0.00", "-6.00", "10.00", "0.00", "", "网上商城"}},
        {forms.Get<TPdtBuyDetailFrm>(),
         "采购明细查询",
         {"购进数量", "购进价格", "额外成本", "总成本", "实际支付", "应付款", "供应商", "操作员",
          "备注", "单号", "单据状态"},
         {"5", "6.00", "2.00", "32.00", "32.00", "0.00", "华联百货"}},
        {forms.Get<TSupplierReturnQryFrm>(),
         "供应商退货查询",
         {"退货数量", "退货价格", "额外成本", "盈亏", "实际收款", "应收款", "供应商", "操作员",
          "备注", "单号", "单据状态"},
         {"1", "8.00", "0.00", "3.14", "8.00", "0.00", "华联百货"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // Hide then show, so the form relists from the records SetUp posted.
        c.form->hide();
        c.form->show();
        EXPECT_EQ(c.form->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(VisibleTitles(*c.form), Heads + c.titles);
        // One record row plus the total row.
        ASSERT_EQ(c.form->Grid()->RowCount(), 2);
        EXPECT_EQ(Cell(*c.form, 0, 0), Today.toString(Qt::ISODate));
        EXPECT_EQ(Cell(*c.form, 0, 3), "红 M");
        QStringList detail;
        // Only as many cells from column 4 onward as the case lists are compared, so the trailing
        // columns (operator, remark, number, state) go unchecked here.
        for (int i = 0; i < c.detail.size(); ++i)
            detail << Cell(*c.form, 0, 4 + i);
        EXPECT_EQ(detail, c.detail);
        EXPECT_FALSE(c.form->Grid()->IsSumRow(0));
        EXPECT_TRUE(c.form->Grid()->IsSumRow(1));
        // Row 1 is the sum row and is labelled in its first cell; since it sums a single record,
        // its column 4 equals that record's count.
        EXPECT_EQ(Cell(*c.form, 1, 0), "合计");
        EXPECT_EQ(Cell(*c.form, 1, 4), c.detail.first());
    }
}

// From the base flags 3,4,7,8, the sales and both return forms hide their profit or loss column
// unless flag 28 is granted. The purchase form hides its price and amount columns unless flag 29
// is granted. The supplier return's loss column follows 28, not 29.
TEST_F(TradeQryFrmTest, ProfitColumnsNeedPermission28AndPurchaseCostsPermission29) {
    const QStringList profit = {"利润"}, loss = {"盈亏"};
    const QStringList costs = {"购进价格", "总成本", "实际支付", "应付款"};
    struct Case {
        const char* flags;
        QStringList sellHidden, clientHidden, buyHidden, supplierHidden;
    };
    const Case cases[] = {
        {"3,4,7,8", profit, loss, costs, loss},
        {"3,4,7,8,28", {}, {}, costs, {}},
        {"3,4,7,8,29", profit, loss, {}, loss},
        {"3,4,7,8,28,29", {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        Grant(QString::fromLatin1(c.flags));
        // Titles among the first `all` model columns that are not visible, matched by title. 17
        // and 15 are the full column counts: four heads plus 13 or 11 form columns.
        const auto hidden = [](const ListingForm& form, int all) {
            QStringList titles;
            const QStringList visible = VisibleTitles(form);
            for (int column = 0; column < all; ++column) {
                const QString title =
                    form.Grid()->model()->headerData(column, Qt::Horizontal).toString();
                if (!visible.contains(title))
                    titles << title;
            }
            return titles;
        };
        EXPECT_EQ(hidden(Reopened<TPdtSellDetailFrm>(), 17), c.sellHidden);
        EXPECT_EQ(hidden(Reopened<TClientReturnQryFrm>(), 17), c.clientHidden);
        EXPECT_EQ(hidden(Reopened<TPdtBuyDetailFrm>(), 15), c.buyHidden);
        EXPECT_EQ(hidden(Reopened<TSupplierReturnQryFrm>(), 15), c.supplierHidden);
    }
    // Without 28 the sales grid shows 16 columns; without 29 the purchases
    // show no price or amount, the extra cost stays.
    Grant(QStringLiteral("4,8"));
    // 17 columns less the single profit column.
    EXPECT_EQ(VisibleTitles(Reopened<TPdtSellDetailFrm>()).size(), 16);
    // The four cost columns are gone; the quantity, extra cost and the remaining columns stay.
    EXPECT_EQ(VisibleTitles(Reopened<TPdtBuyDetailFrm>()),
              (Heads + QStringList{"购进数量", "额外成本", "供应商", "操作员", "备注", "单号",
                                   "单据状态"}));
}

// Choosing a tree node alone does not requery; the query button or the query picture must be
// pressed.
TEST_F(TradeQryFrmTest, ATreeChoiceWaitsForTheQueryButton) {
    TPdtSellDetailFrm& form = Reopened<TPdtSellDetailFrm>();
    ASSERT_EQ(form.Grid()->RowCount(), 2);
    // A category with no sales: nothing changes until the user asks.
    ChooseNode(form, QStringLiteral("P02"));
    // Still the two rows listed before the choice.
    EXPECT_EQ(form.Grid()->RowCount(), 2);
    form.Qry()->QueryButton()->Click();
    // Category P02 has no sales, so only the total row is left, and its count is 0.
    ASSERT_EQ(form.Grid()->RowCount(), 1);
    EXPECT_EQ(Cell(form, 0, 0), "合计");
    EXPECT_EQ(Cell(form, 0, 4), "0");

    // A product's lists start on "不限"; another colour lists nothing.
    ChooseNode(form, QStringLiteral("P0101"));
    // P0101 carries two specification lists, colour and size, and each starts on the unrestricted
    // entry.
    ASSERT_EQ(form.Qry()->StyleLists().size(), 2);
    EXPECT_EQ(form.Qry()->StyleLists().at(0)->currentText(), "不限");
    // The query picture acts like the button; with no restriction, the red M sale is listed again.
    Click(form.QueryPicture());
    EXPECT_EQ(form.Grid()->RowCount(), 2);
    // Restricting the colour to one with no sales leaves only the total row.
    Pick(form.Qry()->StyleLists().at(0), QStringLiteral("蓝"));
    Click(form.QueryPicture());
    EXPECT_EQ(form.Grid()->RowCount(), 1);
}

// The export writes the sales grid to the path queued as the save-file answer and reports success
// in an information box. A non-empty file is the only content check.
TEST_F(TradeQryFrmTest, TheExportWritesTheGridToTheChosenFile) {
    TPdtSellDetailFrm& form = Reopened<TPdtSellDetailFrm>();
    const QString file = home.Path() + QStringLiteral("/销售.xlsx");
    // Queued before the click, because the export asks for the file name while it handles the
    // click.
    dialogs.QueueSaveFile(file);
    Click(form.ExportPicture());
    EXPECT_EQ(dialogs.Texts(ScriptedDialogs::Kind::Information), QStringList{"导出Excel文件成功!"});
    EXPECT_TRUE(QFileInfo(file).size() > 0);
}

// "销售记录查询" (flag 4) and the finance module's "销售明细查询" (flag 16)
// open the one sales record form; likewise the purchase records (8 and 16).
TEST_F(TradeQryFrmTest, TwoNavigationRowsShareEachRecordForm) {
    struct Case {
        int module, function, flag;
        const char* form;
    };
    // Module and function select a place in FormRegistry::Program; flag is the permission that
    // place requires.
    const Case cases[] = {
        {1, 2, 4, "TPdtSellDetailFrm"},   {4, 2, 16, "TPdtSellDetailFrm"},
        {2, 2, 8, "TPdtBuyDetailFrm"},    {4, 3, 16, "TPdtBuyDetailFrm"},
        {1, 3, 3, "TClientReturnQryFrm"}, {2, 3, 7, "TSupplierReturnQryFrm"},
    };
    TMainFrm main;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form + std::to_string(c.module));
        ASSERT_TRUE(FormRegistry::Program().Has(QString::fromLatin1(c.form)));
        EXPECT_EQ(FormRegistry::Program().FindPlace(c.module, c.function)->FormClass,
                  QString::fromLatin1(c.form));
        // Granting only that row's flag opens the form modally and shows no message.
        Grant(QString::number(c.flag));
        dialogs.Clear();
        // The dialogs log is cleared before each open, so the checks below see only this open.
        main.OpenModulForm(c.module, c.function);
        EXPECT_EQ(dialogs.ModalForms(), QStringList{QString::fromLatin1(c.form)});
        EXPECT_TRUE(dialogs.Texts().isEmpty());
        // The other row's flag alone does not open it.
        Grant(QString::number(c.flag == 16 ? 4 : 16));
        dialogs.Clear();
        main.OpenModulForm(c.module, c.function);
        EXPECT_EQ(dialogs.Texts(), QStringList{"您所在的用户组没有权限访问该模块!"});
        EXPECT_TRUE(dialogs.ModalForms().isEmpty());
    }
}

} // namespace

namespace {

// A record posted in a document lists the document's number and state, and
// a double-click on it opens the document; a single-line record has none.
TEST_F(TradeQryFrmTest, ARecordOfADocumentShowsItsNumberAndStateAndOpensIt) {
    Document sale;
    sale.Kind = DocKind::Sale;
    sale.Date = Today;
    sale.OperatorId = Operator;
    sale.Paid = 10;
    // One line for a red M shirt, added on top of SetUp's single-line sale.
    sale.Lines = {{QStringLiteral("P0101"), ShirtStyle(cat.Red, cat.M), {}, 1, 10, 0}};
    // Posting through DocumentDao adds a second sales record, so row 1 belongs to the document.
    const PostedDocument posted = DocumentDao().Post(sale);

    auto* form = AppForms::Instance().Get<TPdtSellDetailFrm>();
    // Relists the form and returns "number|state" for each record row, skipping the last row,
    // which is the total; the columns are found by field name, not by position.
    const auto rows = [form] {
        form->hide();
        form->show();
        const int number = form->Grid()->ColumnOf(QStringLiteral("DocNo"));
        const int state = form->Grid()->ColumnOf(QStringLiteral("DocState"));
        QStringList listed;
        for (int row = 0; row + 1 < form->Grid()->RowCount(); ++row)
            listed << Cell(*form, row, number) + u'|' + Cell(*form, row, state);
        return listed;
    };
    // SetUp's sale has neither number nor state; the posted document has a number and an empty
    // state.
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("|"), posted.Number + u'|'}));

    const QAbstractItemModel* model = form->Grid()->model();
    // Double-clicking the record that has no document opens nothing.
    emit form->Grid()->doubleClicked(model->index(0, 0));
    EXPECT_TRUE(dialogs.ModalForms().isEmpty());
    // Queued before the double-click, so the check runs on the view form as it is opened and
    // confirms that it holds the posted document.
    dialogs.QueueModal([&posted](QDialog& view) {
        EXPECT_EQ(static_cast<TDocumentViewFrm&>(view).Document().Number, posted.Number);
    });
    emit form->Grid()->doubleClicked(model->index(1, 0));
    EXPECT_EQ(dialogs.ModalForms(), QStringList{QStringLiteral("TDocumentViewFrm")});

    // Voiding posts a reversal. Afterwards the original row shows the voided state, and the
    // reversal appears as a third record with its own number and reversal state.
    const PostedDocument reversal =
        DocumentDao().Void(posted.Id, QStringLiteral("录错"), Today, Operator);
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("|"), posted.Number + QStringLiteral("|已作废"),
                                   reversal.Number + QStringLiteral("|冲销")}));
}

} // namespace
