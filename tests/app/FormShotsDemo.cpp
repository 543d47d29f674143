// Pictures of the forms a shop owner sees first, to look at by hand (not part
// of the test run):
//   xvfb-run -a -s "-screen 0 1024x768x24" build/tests/app/form_shots /tmp/shots [Class...]
//   ... form_shots /tmp/shots --data=shop.data [Class...]   (a copy of that database)
//   ... form_shots /tmp/shots --module=9 TMainFrm            (that main module shown)
// Logs in with every permission over a small catalogue (or the given database),
// creates the working forms as after login, shows each named form (default:
// the main window, help, About and the entry forms, on the product 衬衫) and
// saves <Class>.png, and the whole screen as <Class>-screen.png (import -window
// root); prints each window's size beside the screen's available area. Forms
// that a modal showing fills (the account history) are shown without blocking.
#include "app/TDatabaseSettingFrm.h"
#include "app/TLoginFrm.h"
#include "app/TRestoreBackupFrm.h"
#include "core/catalogue/PdtNode.h"
#include "core/catalogue/ProductTree.h"
#include "core/settings/CommonInfo.h"
#include "core/settings/SettingsFile.h"
#include "core/settings/UiLanguage.h"
#include "dao/AppPaths.h"
#include "dao/BackupDao.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "dao/LoginInfo.h"
#include "dao/SysDao.h"
#include "shell/AppForms.h"
#include "shell/AppStyle.h"
#include "shell/QtDialogs.h"
#include "shell/ScreenFit.h"
#include "shell/StockEntryForm.h"
#include "shell/TPdtTreeFrm.h"
#include "support/CatalogueFixture.h"
#include "support/TestHome.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QScreen>
#include <QTextStream>

namespace {

void Settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

void Shoot(QWidget* window, const QString& folder, const QString& name) {
    window->show();
    // An entry form on a product with two specification lists.
    if (auto* entry = qobject_cast<StockEntryForm*>(window)) {
        PdtNode* node = entry->Tree()->Tree().FindCode(QStringLiteral("P0101"));
        entry->Tree()->SelectNode(node);
        emit entry->Tree()->NodeChosen(node);
    }
    window->raise();
    Settle();
    window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    QProcess::execute(QStringLiteral("import"),
                      {QStringLiteral("-window"), QStringLiteral("root"),
                       folder + QLatin1Char('/') + name + QStringLiteral("-screen.png")});
    const QRect area = window->screen()->availableGeometry();
    QTextStream(stdout) << name << ": " << window->width() << "x" << window->height() << " at "
                        << window->x() << "," << window->y() << " (minimum "
                        << window->minimumSizeHint().width() << "x"
                        << window->minimumSizeHint().height() << "; area " << area.width() << "x"
                        << area.height() << ")" << Qt::endl;
    window->hide();
    Settle();
}

// The program's dialogs, but a modal showing does not wait: the form stays
// up for its picture.
class ShotDialogs : public QtDialogs {
public:
    int ShowModal(QDialog* dialog) override {
        dialog->show();
        return QDialog::Accepted;
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ApplyAppStyle(app);
    // VENDALO_LANGUAGE=en takes the shots in English.
    UiLanguages::Install(app, qgetenv("VENDALO_LANGUAGE") == "en" ? UiLanguage::English
                                                                  : UiLanguage::Chinese);
    ScreenFit::Install();
    QStringList args = app.arguments();
    const QString folder = args.value(1, QStringLiteral("/tmp/shots"));
    QDir().mkpath(folder);
    args = args.mid(2);
    QString data;
    int module = 0;
    while (!args.isEmpty() && args.front().startsWith(QStringLiteral("--"))) {
        const QString option = args.takeFirst();
        if (option.startsWith(QStringLiteral("--data=")))
            data = option.mid(7);
        else if (option.startsWith(QStringLiteral("--module=")))
            module = option.mid(9).toInt();
    }
    if (args.isEmpty())
        args = {QStringLiteral("TLoginFrm"),
                QStringLiteral("TMainFrm"),
                QStringLiteral("THelpFrm"),
                QStringLiteral("TAboutFrm"),
                QStringLiteral("TSaleDocFrm"),
                QStringLiteral("TPurchaseDocFrm"),
                QStringLiteral("TClientReturnDocFrm"),
                QStringLiteral("TSupplierReturnDocFrm"),
                QStringLiteral("TPdtLossFrm"),
                QStringLiteral("TPdtImportFrm"),
                QStringLiteral("TPdtExportFrm"),
                QStringLiteral("TPdtCountEditFrm"),
                QStringLiteral("TExpensesEditFrm"),
                QStringLiteral("TOtherIncomeEditFrm")};

    TestHome home;
    ShotDialogs dialogs;
    Dialogs::Install(&dialogs);
    const QString path = home.Path() + QStringLiteral("shots.data");
    if (data.isEmpty())
        DatabaseFile::Create(path);
    else
        QFile::copy(data, path);
    DatabaseFile::Open(path, QStringLiteral("shots"));
    DBMgr::Instance().SetConnection(QStringLiteral("shots"));
    if (data.isEmpty())
        CatalogueFixture().Build();

    if (args.contains(QStringLiteral("TLoginFrm"))) {
        TLoginFrm login;
        Shoot(&login, folder, QStringLiteral("TLoginFrm"));
    }
    LoginInfo login;
    login.UserId = 1;
    login.UserName = QStringLiteral("Admin");
    login.AuthGroupId = SysDao::AdminGroup;
    QStringList flags;
    for (int i = 0; i < LoginInfo::FlagCount; ++i)
        flags << QString::number(i);
    login.SetPermissions(flags.join(QLatin1Char(',')));
    CommonInfo::Instance().SetLogin(login);
    CommonInfo::Instance().LoadMasterTree();
    WriteMainModuleId(module);
    AppForms::Instance().CreateAll();
    for (const QString& name : args) {
        if (AppForms::Instance().Find(name) && name == QStringLiteral("TFinanceHistoryFrm")) {
            AppForms::Instance().Open(name, 0); // fills the clients' history
        }
        if (QDialog* form = AppForms::Instance().Find(name))
            Shoot(form, folder, name);
    }
    // The restore list with a good copy and one that is no database.
    if (args.contains(QStringLiteral("TRestoreBackupFrm"))) {
        const QString bak = AppPaths::DefaultBakDir();
        BackupDao().CopyInto(bak, QDateTime(QDate(2026, 3, 1), QTime(18, 0)));
        const QString bad = BackupDao().CopyInto(bak, QDateTime(QDate(2026, 3, 2), QTime(18, 0)));
        QFile(bad).resize(5000);
        auto* restore = AppForms::Instance().Get<TDatabaseSettingFrm>()->RestoreForm();
        restore->SetPlace(bak, path);
        Shoot(restore, folder, QStringLiteral("TRestoreBackupFrm"));
    }
    Dialogs::Install(nullptr);
    AppForms::Instance().Clear();
    CommonInfo::Destroy();
    DBMgr::Destroy();
    return 0;
}
