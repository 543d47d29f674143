// Manual look at the finance entry forms and statements (not part of the test run):
//   xvfb-run -a -s "-screen 0 1366x768x24" build/tests/finance/finance_forms_demo <dir>
// Each form is shown at its own size and grabbed into <dir>/<class>.png.
#include "core/settings/CommonInfo.h"
#include "dao/BaseDao.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "dao/SqlDialect.h"
#include "finance/TAssetsLiabilitiesTblFrm.h"
#include "finance/TExpensesEditFrm.h"
#include "finance/TOtherIncomeEditFrm.h"
#include "finance/TProfitTblFrm.h"
#include "shell/AppStyle.h"
#include "shell/QtDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Seeds one employee on a 3000 salary, one client and one supplier. Then, for each month of this
// year up to the current one, it adds a sale on the 5th, a wage expense stored as -2500 under type
// 10, and a cost row. The amounts grow with the month, so the statements differ from month to
// month.
void BuildShop() {
    BaseDao dao;
    const QDate today = QDate::currentDate();
    dao.InsertRecord("EmployeeInfo", {"EmployeeName", "Salary"}, {"小王", 3000.0});
    dao.InsertRecord("ClientInfo", {"ClientName"}, {"张三"});
    dao.InsertRecord("SupplierInfo", {"SupplierName"}, {"华联百货"});
    for (int month = 1; month <= today.month(); ++month) {
        const QString date = SqlDialect::DateText(QDate(today.year(), month, 5));
        dao.InsertRecord(
            "PdtDecRecord",
            {"PdtCode", "DecDate", "PdtCount", "PdtPrice", "PdtProfit", "ActuallyIncome"},
            {"P0101", date, 3.0, 120.0 * month, 90.0 * month, 360.0 * month});
        dao.InsertRecord("OtherIncome", {"IncomeDate", "IncomeType", "IncomeAmount"},
                         {date, 10, -2500.0});
        dao.InsertRecord("PdtCost", {"CostYear", "CostMonth", "PdtPrice"},
                         {today.year(), month, 10000.0 + 100 * month});
    }
}

// Events are processed after show so the form is laid out and painted before it is grabbed into
// the file.
void Grab(QDialog& form, const QString& file) {
    form.show();
    QApplication::processEvents();
    form.grab().save(file);
    form.hide();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ApplyAppStyle(app);
    QtDialogs dialogs;
    // Real Qt dialogs are installed, so any message a form raises appears on screen instead of
    // being scripted.
    Dialogs::Install(&dialogs);
    // The database file lives in a temporary directory that is removed when dir goes out of scope
    // at the end of main.
    QTemporaryDir dir;
    DatabaseFile::Create(dir.path() + QStringLiteral("/demo.data"));
    DatabaseFile::Open(dir.path() + QStringLiteral("/demo.data"), QStringLiteral("demo"));
    DBMgr::Instance().SetConnection(QStringLiteral("demo"));
    BuildShop();
    LoginInfo login;
    login.UserId = 1;
    login.UserName = QStringLiteral("Admin");
    // Only an id and a name are logged in before any form is built.
    CommonInfo::Instance().SetLogin(login);
    // The first argument names the output directory, and /tmp is used without one.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
    {
        // The forms live in this block so they are destroyed before the database manager and the
        // settings singleton.
        TExpensesEditFrm expenses;
        Grab(expenses, out + QStringLiteral("/TExpensesEditFrm.png"));
        // The expense form is grabbed once per page, and index 1 is the other-expense page.
        expenses.Pages()->setCurrentIndex(1);
        Grab(expenses, out + QStringLiteral("/TExpensesEditFrm-other.png"));
        TOtherIncomeEditFrm income;
        Grab(income, out + QStringLiteral("/TOtherIncomeEditFrm.png"));
        TProfitTblFrm profit;
        Grab(profit, out + QStringLiteral("/TProfitTblFrm.png"));
        TAssetsLiabilitiesTblFrm sheet;
        Grab(sheet, out + QStringLiteral("/TAssetsLiabilitiesTblFrm.png"));
    }
    DBMgr::Destroy();
    CommonInfo::Destroy();
    return 0;
}
