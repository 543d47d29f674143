/*
 * Opens the finance query forms through the program's form registry and checks them against a
 * ledger fixture's shop. The checks cover titles, visible columns, rows, totals, side grids,
 * presets, exports and layout. SetUp posts fixed sales, one purchase and one receipt, and grants
 * the finance-query permission. It then creates each of the six forms once and registers it with
 * AppForms, so tests reach them by class name through Get. Cells and Titles read only a grid's
 * visible columns, so the expected rows leave hidden helper columns out. Balances read from
 * ShouldIncomeAmount tie the history's closing balance to the stored one.
 */
#include "core/navigation/Navigation.h"
#include "core/settings/CommonInfo.h"
#include "finance/TFinanceHistoryFrm.h"
#include "finance/TSumIncomeExpenseQryFrm.h"
#include "shell/AppForms.h"
#include "shell/ConditionRow.h"
#include "shell/ListingForm.h"
#include "shell/QueryGrid.h"
#include "shell/QueryGridModel.h"
#include "shell/TQryFrm3.h"
#include "support/LedgerFixture.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>

namespace {

// The finance query forms as the navigation opens them, over a shop with a
// sale and a purchase in March of last year and a sale and a receipt today.
class FinanceFormsTest : public LedgerFixture {
protected:
    void SetUp() override {
        LedgerFixture::SetUp();
        BuildShop();
        // 100 pieces of P0101 stocked at 5 on the first of last year cover every later sale.
        Stock(QStringLiteral("P0101"), QString(), 100, 5, QDate(lastYear, 1, 1));
        Sell(QDate(lastYear, 3, 10), Clients[0], 2, 30, 50); // 10 open
        // Today's sale of one piece at 20 is paid in full.
        Sell(today, -1, 1, 20, 20);
        // 10 pieces at 4 are worth 40, so paying 30 on 5 March last year leaves part owed to the
        // supplier.
        PdtStockDao::Purchase purchase;
        purchase.PdtCode = QStringLiteral("P0101");
        purchase.IncCount = 10;
        purchase.IncPrice = 4;
        purchase.ActuallyPay = 30; // 10 open
        purchase.SupplierId = Suppliers[0];
        purchase.OperatorId = Operator;
        purchase.IncDate = QDate(lastYear, 3, 5);
        Dao().AddPdtIncRecord(purchase);
        // A receipt of 4 from the client today lowers its open 10 from the March sale to 6.
        PdtStockDao::OtherIncomeItem receipt;
        receipt.IncomeDate = today;
        receipt.IncomeType = PdtStockDao::SaleReceivable;
        receipt.IncomeAmount = 4;
        receipt.ClientId = Clients[0];
        receipt.OperatorId = Operator;
        Dao().AddOtherIncome(receipt);
        LoginInfo login; // every query of the finance module
        login.Permissions[static_cast<int>(Permission::FinanceQuery)] = true;
        CommonInfo::Instance().SetLogin(login);

        // Each form is created once with no parent and kept by AppForms with its open function; a
        // registry entry that is not found stops SetUp.
        const FormRegistry& registry = FormRegistry::Program();
        for (const char* name :
             {"TIncomeQryFrm", "TExpensesQryFrm", "TShouldIncomeQryFrm", "TShouldPayQryFrm",
              "TSumIncomeExpenseQryFrm", "TFinanceHistoryFrm"}) {
            const FormRegistry::Entry* entry = registry.Find(QString::fromLatin1(name));
            ASSERT_NE(entry, nullptr) << name;
            AppForms::Instance().Add(QString::fromLatin1(name), entry->Create(nullptr),
                                     entry->Open);
        }
    }
    void TearDown() override {
        AppForms::Instance().Clear();
        LedgerFixture::TearDown();
    }

    // Posts a sale of P0101 by the operator; today's sale passes -1 as its client.
    void Sell(const QDate& date, qint64 client, double count, double price, double received) {
        PdtStockDao::Sale sale;
        sale.PdtCode = QStringLiteral("P0101");
        sale.PdtCount = count;
        sale.PdtPrice = price;
        sale.ActuallyIncome = received;
        sale.SaleId = Operator;
        sale.DecDate = date;
        sale.ClientId = client;
        Dao().AddPdtDecRecord(sale);
    }

    // The registered form is cast to the asked type and dereferenced, so the name must be
    // registered under a form of that type.
    template <class Form> static Form& Get(const char* name) {
        return *qobject_cast<Form*>(AppForms::Instance().Find(QString::fromLatin1(name)));
    }
    // The grid as shown: visible columns' display texts, row by row.
    static QList<QStringList> Cells(const QueryGrid* grid) {
        QList<QStringList> rows;
        const QAbstractItemModel* model = grid->model();
        // Hidden columns are skipped in each row, so an expected row lists only what a user sees.
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < model->columnCount(); ++c)
                if (!grid->isColumnHidden(c))
                    row << model->index(r, c).data().toString();
            rows << row;
        }
        return rows;
    }
    static QStringList Titles(const QueryGrid* grid) {
        QStringList titles;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (!grid->isColumnHidden(c))
                titles << grid->model()->headerData(c, Qt::Horizontal).toString();
        return titles;
    }
    // Both the column and the id are formatted into the statement text, which the fixture's Value
    // runs.
    static double Balance(const QString& column, qint64 id) {
        return Value(QStringLiteral("select ShouldIncomeAmount from ShouldIncomeAmount where "
                                    "%1 = %2")
                         .arg(column)
                         .arg(id))
            .toDouble();
    }

    const QDate today = QDate::currentDate();
    const int lastYear = today.year() - 1;
    ScriptedDialogs dialogs;
};

// Opening each listing with argument -1 queries today, so only today's sale and receipt appear.
TEST_F(FinanceFormsTest, ThePeriodFormsShowTodaysRecordsWhenOpened) {
    struct Case {
        const char* form;
        const char* caption;
        const char* kind;
        QList<QStringList> rows;
    };
    // The date column shows year, month and day in the form built here, unpadded.
    const QString date =
        QStringLiteral("%1年%2月%3日").arg(today.year()).arg(today.month()).arg(today.day());
    // Income is the 4 received plus the 20 sold today, 24. Nothing was paid today, so expenses and
    // payables hold only the sum row, and today's paid-up sale shows a receivable of 0.00.
    const QList<Case> cases = {
        {"TIncomeQryFrm",
         "收入查询",
         "收入类型",
         {{date, "收到客户欠款", "", "4.00", "Admin", ""},
          {date, "销售收入", "", "20.00", "Admin", ""},
          {"合计", "", "", "24.00", "", ""}}},
        {"TExpensesQryFrm", "支出查询", "支出类型", {{"合计", "", "", "0.00", "", ""}}},
        {"TShouldIncomeQryFrm",
         "应收查询",
         "应收款类型",
         {{date, "销售应收款", "", "0.00", "Admin", ""}, {"合计", "", "", "0.00", "", ""}}},
        {"TShouldPayQryFrm", "应付查询", "应付款类型", {{"合计", "", "", "0.00", "", ""}}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(AppForms::Instance().Open(QString::fromLatin1(c.form), -1));
        auto& form = Get<ListingForm>(c.form);
        EXPECT_EQ(form.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(Titles(form.Grid()).size(), 6) << c.form;
        EXPECT_EQ(Titles(form.Grid())[1], QString::fromUtf8(c.kind));
        EXPECT_EQ(Cells(form.Grid()), c.rows) << c.form;
        // Every listing ends in a sum row.
        EXPECT_TRUE(form.Grid()->IsSumRow(form.Grid()->RowCount() - 1));
    }
    // Beside the amounts as they arose: what is open with each party now.
    EXPECT_EQ(Get<ListingForm>("TIncomeQryFrm").BesideGrid(), nullptr);
    // The client's 6 is the March 10 less today's 4, and the supplier's 10 comes from the March
    // purchase.
    const QueryGrid* owed = Get<ListingForm>("TShouldIncomeQryFrm").BesideGrid();
    ASSERT_NE(owed, nullptr);
    EXPECT_EQ(Titles(owed), (QStringList{"往来单位", "未结应收"}));
    EXPECT_EQ(Cells(owed), (QList<QStringList>{{"张三", "6.00"}, {"合计", "6.00"}}));
    const QueryGrid* owing = Get<ListingForm>("TShouldPayQryFrm").BesideGrid();
    ASSERT_NE(owing, nullptr);
    EXPECT_EQ(Titles(owing), (QStringList{"往来单位", "未结应付"}));
    EXPECT_EQ(Cells(owing), (QList<QStringList>{{"华联百货", "10.00"}, {"合计", "10.00"}}));
    // Each of the four listings was shown modally once, in the order opened.
    EXPECT_EQ(dialogs.ModalForms(), (QStringList{"TIncomeQryFrm", "TExpensesQryFrm",
                                                 "TShouldIncomeQryFrm", "TShouldPayQryFrm"}));
}

TEST_F(FinanceFormsTest, PresetsSetDatesAndGroupingAndTheColumnsFollowTheGrouping) {
    auto& form = Get<ListingForm>("TIncomeQryFrm");
    form.show();
    // The last-year-months preset spans the whole of last year and groups by year and month, so
    // year and month columns take the place of the date.
    form.Period()->SelectPreset(QryFrm3Preset::LastYearMonths);
    EXPECT_EQ(form.Period()->StartDate(), QDate(lastYear, 1, 1));
    EXPECT_EQ(form.Period()->EndDate(), QDate(lastYear, 12, 31));
    form.RunQuery();
    const QString year = QStringLiteral("%1年").arg(lastYear);
    EXPECT_EQ(Titles(form.Grid()),
              (QStringList{"年份", "月份", "收入类型", "收入对象", "收入金额"}));
    // Only the March sale of 50 falls in last year.
    EXPECT_EQ(Cells(form.Grid()), (QList<QStringList>{{year, "3月", "销售收入", "张三", "50.00"},
                                                      {"合计", "", "", "", "50.00"}}));

    // All years groups by year alone; the total 74 is last year's 50 plus today's 20 and 4.
    form.Period()->SelectPreset(QryFrm3Preset::AllYears);
    form.RunQuery();
    EXPECT_EQ(Titles(form.Grid()), (QStringList{"年份", "收入类型", "收入对象", "收入金额"}));
    EXPECT_EQ(Cells(form.Grid()).last(), (QStringList{"合计", "", "", "74.00"}));

    // Back to each record by hand: six titled columns, the flag column hidden.
    form.Period()->GroupingButton(0)->click();
    form.RunQuery();
    EXPECT_EQ(Titles(form.Grid()).size(), 6);
    // Three records, the incomes of 50, 20 and 4, plus the sum row.
    EXPECT_EQ(Cells(form.Grid()).size(), 4);
    EXPECT_TRUE(form.Grid()->isColumnHidden(6));
}

// A December date ("2025年12月28日") and a total in the millions are
// shown whole in each of the four listings, not cut to "2025年12月2…".
TEST_F(FinanceFormsTest, TheListingsShowLongDatesAndLargeTotalsWhole) {
    // A sale of 12345678.9 with 12000000 received, and a purchase of 1000 at 9876.54 with 9000000
    // paid, give each of the four listings an item on this date.
    const QDate late(lastYear, 12, 28);
    Sell(late, Clients[0], 1, 12345678.9, 12000000); // income and an open receivable
    PdtStockDao::Purchase purchase;
    purchase.PdtCode = QStringLiteral("P0101");
    purchase.IncCount = 1000;
    purchase.IncPrice = 9876.54;
    purchase.ActuallyPay = 9000000; // an expense and an open payable
    purchase.SupplierId = Suppliers[0];
    purchase.OperatorId = Operator;
    purchase.IncDate = late;
    Dao().AddPdtIncRecord(purchase);

    for (const char* name :
         {"TIncomeQryFrm", "TExpensesQryFrm", "TShouldIncomeQryFrm", "TShouldPayQryFrm"}) {
        SCOPED_TRACE(name);
        auto& form = Get<ListingForm>(name);
        form.show();
        form.Period()->StartEdit()->setDate(late);
        form.Period()->EndEdit()->setDate(late);
        // Grouping 0 lists single records, so the first column holds the full date.
        form.Period()->SelectGrouping(0);
        form.RunQuery();
        const QueryGrid* grid = form.Grid();
        ASSERT_GE(grid->RowCount(), 2);
        EXPECT_TRUE(Cells(grid).front().front().endsWith(QStringLiteral("年12月28日")));
        // A cell elides its text unless the text and the margins on either side fit.
        const int margins =
            2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
        // Columns 0 and 3 hold the date and the amount, and every row must fit, the sum row
        // included.
        for (int column : {0, 3})
            for (int row = 0; row < grid->RowCount(); ++row) {
                const QString text = grid->model()->index(row, column).data().toString();
                EXPECT_GE(grid->columnWidth(column),
                          grid->fontMetrics().horizontalAdvance(text) + margins)
                    << text.toStdString();
            }
        form.hide();
    }
}

// At 1366×768 the year's summary showed eleven months and hid December
// (the current month at the year's end) below the fold; the rows' height
// follows the font, so each size a desktop may use is tried.
TEST_F(FinanceFormsTest, TheSummaryShowsAllTwelveMonthsWithoutScrolling) {
    // The application font is kept so it can be restored after the loop has tried each size.
    const QFont before = QApplication::font();
    for (int pixels : {12, 16, 20}) {
        SCOPED_TRACE(pixels);
        QFont font = before;
        font.setPixelSize(pixels);
        QApplication::setFont(font);
        TSumIncomeExpenseQryFrm form;
        bool checked = false;
        // The queued callback runs while the form is shown modally at its real size, and checked
        // proves that it ran.
        dialogs.QueueModal([&](QDialog&) {
            const QueryGrid* grid = form.Grid();
            ASSERT_EQ(grid->RowCount(), 12);
            // Row 11 is December, and its whole cell must lie inside the viewport.
            const QRect december = grid->visualRect(grid->model()->index(11, 0));
            EXPECT_TRUE(grid->viewport()->rect().contains(december))
                << december.bottom() << " > " << grid->viewport()->height();
            EXPECT_LE(form.frameGeometry().height(), 768 - 40); // a 768-pixel screen's panel
            checked = true;
        });
        Dialogs::Current().ShowModal(&form);
        EXPECT_TRUE(checked);
    }
    QApplication::setFont(before);
}

TEST_F(FinanceFormsTest, EveryQueryFormExportsItsGrid) {
    // Each form writes its own numbered file, so one export cannot satisfy the next form's check.
    int n = 0;
    for (const char* name : {"TIncomeQryFrm", "TExpensesQryFrm", "TShouldIncomeQryFrm",
                             "TShouldPayQryFrm", "TSumIncomeExpenseQryFrm", "TFinanceHistoryFrm"}) {
        AppForms::Instance().Open(QString::fromLatin1(name), 0);
        QDialog* form = AppForms::Instance().Find(QString::fromLatin1(name));
        const QString file = home.Path() + QStringLiteral("export%1.xlsx").arg(++n);
        dialogs.Clear();
        // The scripted save-file dialog hands this path to the export.
        dialogs.QueueSaveFile(file);
        auto* listing = qobject_cast<ListingForm*>(form);
        ASSERT_NE(listing, nullptr) << name;
        // ExportClicked is invoked in the form's context, and the file and the success message are
        // checked once the call returns.
        QMetaObject::invokeMethod(form, [listing] { listing->ExportClicked(); });
        EXPECT_TRUE(QFile::exists(file)) << name;
        EXPECT_EQ(dialogs.Texts(), QStringList{"导出Excel文件成功!"}) << name;
    }
}

TEST_F(FinanceFormsTest, TheSummaryOffersTheCurrentYearAndCarriesBalancesForward) {
    // Opening with -1 fills the current year's grid without a query being run by hand.
    EXPECT_TRUE(AppForms::Instance().Open(QStringLiteral("TSumIncomeExpenseQryFrm"), -1));
    auto& form = Get<TSumIncomeExpenseQryFrm>("TSumIncomeExpenseQryFrm");
    EXPECT_EQ(form.windowTitle(), QStringLiteral("收入支出总查询"));
    EXPECT_EQ(form.Conditions()->YearList()->currentData().toInt(), today.year());
    // The year list also offers the year after this one.
    EXPECT_GE(form.Conditions()->YearList()->findData(today.year() + 1), 0);
    EXPECT_EQ(form.Grid()->RowCount(), 12);

    // For last year, March holds the 30 paid, the 50 received and the 10 left open on each side.
    form.Conditions()->YearList()->setCurrentIndex(
        form.Conditions()->YearList()->findData(lastYear));
    form.RunQuery();
    const QList<QStringList> rows = Cells(form.Grid());
    ASSERT_EQ(rows.size(), 12);
    EXPECT_EQ(rows[1], (QStringList{"2月", "0.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(rows[2], (QStringList{"3月", "30.00", "50.00", "10.00", "10.00"}));
    // No posting after March: the balances stand.
    EXPECT_EQ(rows[11], (QStringList{"12月", "0.00", "0.00", "10.00", "10.00"}));
    EXPECT_EQ(Titles(form.Grid()), (QStringList{"月份", "总支出", "总收入", "总应付", "总应收"}));
}

TEST_F(FinanceFormsTest, TheHistoryEndsOnThePartnersBalance) {
    // The clients' row of the sales menu; flag 5 guards it.
    const NavigationRow* clients = FormRegistry::Program().FindPlace(1, 4);
    ASSERT_NE(clients, nullptr);
    EXPECT_EQ(clients->Flag, 5);
    // The history opens with the row's argument, which gives the client-side title and pick
    // caption checked next.
    EXPECT_TRUE(AppForms::Instance().Open(clients->FormClass, clients->Argument));
    auto& form = Get<TFinanceHistoryFrm>("TFinanceHistoryFrm");
    EXPECT_EQ(form.windowTitle(), QStringLiteral("客户信息查询"));
    EXPECT_EQ(form.Conditions()->PickCaption()->text(), QStringLiteral("选择查询客户:"));
    // The pick list holds two clients, with the fixture's first client chosen.
    ASSERT_EQ(form.Conditions()->PickList()->count(), 2);
    EXPECT_EQ(form.Conditions()->PickList()->currentText(), QStringLiteral("张三"));
    // Three rows: the March sale, today's receipt and the totals row.
    QList<QStringList> rows = Cells(form.Grid());
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0][4], QStringLiteral("销售收入"));
    EXPECT_EQ(rows[1][4], QStringLiteral("收销售欠款"));
    // Column 10 of the receipt row is the balance after it, equal to the stored open amount of 6.
    EXPECT_EQ(rows[1][10],
              QString::number(Balance(QStringLiteral("ClientId"), Clients[0]), 'f', 2));
    EXPECT_EQ(rows[1][10], QStringLiteral("6.00"));
    EXPECT_EQ(Titles(form.Grid()), (QStringList{"日期", "产品编号", "产品名称", "规格", "发生类型",
                                                "货款金额", "结算金额", "实际收入", "额外费用",
                                                "增加应收金额", "应收余额", "备注"}));
    // Goods and settlements have totals of their own.
    EXPECT_EQ(rows[2].mid(5, 6), (QStringList{"60.00", "4.00", "54.00", "0.00", "6.00", ""}));

    // The second client has no postings, so a single row remains.
    form.Conditions()->PickList()->setCurrentIndex(1);
    form.RunQuery();
    EXPECT_EQ(Cells(form.Grid()).size(), 1);

    // The suppliers' row of the finance menu; flag 16.
    const NavigationRow* suppliers = FormRegistry::Program().FindPlace(4, 6);
    ASSERT_NE(suppliers, nullptr);
    EXPECT_EQ(suppliers->Flag, 16);
    EXPECT_TRUE(AppForms::Instance().Open(suppliers->FormClass, suppliers->Argument));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("供应商信息查询"));
    EXPECT_EQ(form.Conditions()->PickCaption()->text(), QStringLiteral("选择查询供应商:"));
    EXPECT_EQ(form.Conditions()->PickList()->currentText(), QStringLiteral("华联百货"));
    rows = Cells(form.Grid());
    ASSERT_EQ(rows.size(), 2);
    // The supplier's balance shows the stored amount with its sign turned.
    EXPECT_EQ(rows[0][10],
              QString::number(-Balance(QStringLiteral("SupplierId"), Suppliers[0]), 'f', 2));
    EXPECT_EQ(Titles(form.Grid())[7], QStringLiteral("实际支付"));
    EXPECT_EQ(Titles(form.Grid())[10], QStringLiteral("应付余额"));
}

TEST_F(FinanceFormsTest, TheHistoryWithoutPartnersShowsAnEmptyGrid) {
    // With every client deleted, the pick list has nothing to offer.
    BaseDao().ExecSql(QStringLiteral("delete from ClientInfo"));
    auto& form = Get<TFinanceHistoryFrm>("TFinanceHistoryFrm");
    // The grid is left unopened with no rows, and no error message is raised.
    form.ShowHistory(false);
    EXPECT_EQ(form.Conditions()->PickList()->count(), 0);
    EXPECT_FALSE(form.Grid()->IsOpen());
    EXPECT_EQ(form.Grid()->RowCount(), 0);
    EXPECT_TRUE(dialogs.Texts(ScriptedDialogs::Kind::Error).isEmpty());
}

} // namespace
