/*
 * Tests the operation log form through the shared form registry. SetUp registers the form by name,
 * LogIn sets the current login, and AppForms opens it. Results are read back through the scripted
 * dialog recorder and the visible grid cells. One test checks that the administration right
 * decides whether the form opens modally or only a no-right text is shown. The other appends two
 * entries a day apart, filters them by kind and by date range, and exports the grid to a file.
 * TearDown clears the registered forms before the database fixture goes down, so each test starts
 * with none open.
 */
#include "admin/TOperationLogFrm.h"
#include "core/settings/CommonInfo.h"
#include "dao/OperationLogDao.h"
#include "dao/SysDao.h"
#include "shell/AppForms.h"
#include "shell/ConditionRow.h"
#include "shell/QueryGrid.h"
#include "support/DbTest.h"
#include "support/ScriptedDialogs.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QRadioButton>

namespace {

// Registry name of the form under test; it is also the name ModalForms reports when the form opens
// modally.
const QString Form = QStringLiteral("TOperationLogFrm");

class OperationLogFrmTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // Registration is skipped when the database fixture skipped or failed, so the registry is
        // never asked for the form without a database.
        if (IsSkipped() || HasFatalFailure())
            return;
        const FormRegistry::Entry* entry = FormRegistry::Program().Find(Form);
        ASSERT_NE(entry, nullptr);
        // The form is made with no parent. Registration has to happen before any
        // AppForms::Open(Form, ...) call in the tests.
        AppForms::Instance().Add(Form, entry->Create(nullptr), entry->Open);
    }
    void TearDown() override {
        // Forms are cleared before DbTest::TearDown, so none outlives the database it was opened
        // on.
        AppForms::Instance().Clear();
        DbTest::TearDown();
    }
    static void LogIn(bool administrator) {
        LoginInfo login;
        login.UserId = 1;
        // A non-administrator gets group 2 and the administration flag false. Group and flag
        // change together, so a case is never half an administrator.
        login.AuthGroupId = administrator ? SysDao::AdminGroup : 2;
        login.Permissions[static_cast<int>(Permission::Administration)] = administrator;
        CommonInfo::Instance().SetLogin(login);
    }
    // The grid as shown, row by row.
    static QList<QStringList> Cells(const QueryGrid* grid) {
        QList<QStringList> rows;
        const QAbstractItemModel* model = grid->model();
        // Hidden columns are skipped, so each row lists only the visible columns in model order.
        // An empty model gives an empty list, which the date-range check relies on.
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < model->columnCount(); ++c)
                if (!grid->isColumnHidden(c))
                    row << model->index(r, c).data().toString();
            rows << row;
        }
        return rows;
    }

    // Records modal forms and message texts, and answers file dialogs from a queue. Each case
    // clears it first so texts do not carry over.
    ScriptedDialogs dialogs;
};

TEST_F(OperationLogFrmTest, OpensForAnAdministratorOnly) {
    struct Case {
        bool administrator;
        QStringList modal;
        QStringList told;
    };
    // Without the right, Open still returns true but shows no modal form and exactly the no-right
    // text. With it, the form itself is shown modally and nothing is said.
    for (const Case& c : {Case{false, {}, {AppForms::NoRightText()}}, Case{true, {Form}, {}}}) {
        SCOPED_TRACE(c.administrator);
        LogIn(c.administrator);
        dialogs.Clear();
        EXPECT_TRUE(
            AppForms::Instance().Open(Form, -1, static_cast<int>(Permission::Administration)));
        EXPECT_EQ(dialogs.ModalForms(), c.modal);
        EXPECT_EQ(dialogs.Texts(), c.told);
        // Hiding the form lets the next case open it again rather than find it already shown.
        AppForms::Instance().Find(Form)->hide();
    }
}

TEST_F(OperationLogFrmTest, ShowsTheKindsNamesNewestFirstAndExports) {
    LogIn(true);
    // The first query runs with the form's own start and end dates and must show both entries, so
    // the initial range has to cover yesterday and today.
    const QDate today = QDate::currentDate();
    OperationLogDao log;
    log.Append(1, OperationLogDao::PeriodClose(), QStringLiteral("a"), QStringLiteral("b"),
               QDateTime(today.addDays(-1), QTime(9, 0)));
    // One second after midnight today, this entry is the newest and must be listed first.
    log.Append(1, OperationLogDao::DocumentVoid(), QStringLiteral("XS1"), QStringLiteral("XS2"),
               QDateTime(today, QTime(0, 0, 1)));
    // Expected timestamp text: the ISO date, a space, then hh:mm:ss, as the grid shows it.
    const QString yesterday = today.addDays(-1).toString(Qt::ISODate) + QStringLiteral(" 09:00:00");
    const QString now = today.toString(Qt::ISODate) + QStringLiteral(" 00:00:01");

    ASSERT_TRUE(AppForms::Instance().Open(Form, -1));
    auto* form = AppForms::Instance().Get<TOperationLogFrm>();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("操作日志"));
    QComboBox* users = form->Conditions()->PickList();
    ASSERT_NE(users, nullptr);
    ASSERT_EQ(users->count(), 2);
    EXPECT_EQ(users->itemText(0), QStringLiteral("全部"));
    EXPECT_EQ(users->itemText(1), QStringLiteral("Admin"));

    struct Case {
        int kindButton; // 0 all kinds
        QList<QStringList> rows;
    };
    const QStringList closed{yesterday, "Admin", "结账", "a", "b"};
    const QStringList voided{now, "Admin", "单据作废", "XS1", "XS2"};
    // Button 0 lists both entries, newest first. Button 1 shows only the period close and 5 only
    // the void. Button 4 picks a kind with no entries and gives an empty grid.
    for (const Case& c :
         {Case{0, {voided, closed}}, Case{1, {closed}}, Case{5, {voided}}, Case{4, {}}}) {
        SCOPED_TRACE(c.kindButton);
        QRadioButton* button = form->Conditions()->OptionButton(c.kindButton);
        ASSERT_NE(button, nullptr);
        button->click();
        form->RunQuery();
        EXPECT_EQ(Cells(form->Grid()), c.rows);
    }
    // A day before the entries shows none.
    form->Conditions()->OptionButton(0)->click();
    // Both dates fall before yesterday, so neither entry lies inside the range.
    form->Conditions()->EndEdit()->setDate(today.addDays(-2));
    form->Conditions()->StartEdit()->setDate(today.addDays(-3));
    form->RunQuery();
    EXPECT_TRUE(Cells(form->Grid()).isEmpty());

    const QString file = home.Path() + QStringLiteral("log.xlsx");
    dialogs.Clear();
    // The queued path answers the save dialog that ExportClicked opens, so no real dialog appears
    // and the file lands in the test home.
    dialogs.QueueSaveFile(file);
    form->ExportClicked();
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(dialogs.Texts(), QStringList{"导出Excel文件成功!"});
}

} // namespace
