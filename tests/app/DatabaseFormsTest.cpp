/*
 * Tests what happens when the database does not open at start-up, and the database settings and
 * restore forms. A failed open shows the find window with the file and the reason. There the user
 * browses for a file, makes a new one, or is refused, before the login window appears. StartupFlow
 * links the find and login windows and emits finished when either is closed. The settings form
 * stores a local-file or server choice in the settings file and refuses incomplete ones. The
 * restore form copies a chosen backup over the live database. Forms are driven through their
 * public methods, with ScriptedDialogs answering file dialogs and questions and recording every
 * message.
 */
#include "app/StartupFlow.h"
#include "app/TDatabaseSettingFrm.h"
#include "app/TFindDatabaseFrm.h"
#include "app/TLoginFrm.h"
#include "app/TRestoreBackupFrm.h"
#include "core/settings/CommonInfo.h"
#include "core/settings/ServerSettings.h"
#include "core/settings/SettingsFile.h"
#include "core/settings/Startup.h"
#include "dao/AppPaths.h"
#include "dao/BackupDao.h"
#include "dao/BaseDao.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "dao/LoginInfo.h"
#include "dao/SysDao.h"
#include "shell/TMyButton1.h"
#include "support/DbTest.h"
#include "support/ScriptedDialogs.h"
#include "support/TestHome.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QProgressBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Part of the headline the find window shows for a damaged or missing file; the in-use headline
// must not contain it.
const QString BrokenOrLost = QStringLiteral("已损坏或丢失");

// Runs `sql` on the file through a connection of its own.
void RunSql(const QString& path, const QString& sql) {
    {
        // The named "setup" connection is separate from the program's own connection. The inner
        // block destroys the database and query handles before removeDatabase runs, since Qt warns
        // when a connection is removed while still referenced.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "setup");
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(sql));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("setup"));
}

class DatabaseFormsTest : public ::testing::Test {
protected:
    // Destroying the database manager after each test means a connection opened by one test is
    // never seen by the next.
    void TearDown() override { DBMgr::Destroy(); }
    TestHome home;
};

TEST_F(DatabaseFormsTest, AMissingDatabaseIsLocatedThenTheLoginWindowAppears) {
    const QString good = home.Path() + QStringLiteral("Moved/Shop.data");
    // A valid database is made in another folder than the one the settings will name, so the
    // configured file is the one that is missing.
    DatabaseFile::Create(good);
    const QString bad = home.Path() + QStringLiteral("notes.txt");
    QFile text(bad);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a database");
    text.close();
    // The settings name a file that does not exist, so OpenDatabaseAtStartup fails with the "does
    // not exist" reason shown below.
    WriteDbPaths(home.Path() + QStringLiteral("Gone/Vendalo.data"),
                 home.Path() + QStringLiteral("MyBak/"));

    ScriptedDialogs dialogs;
    const StartupResult start = OpenDatabaseAtStartup();
    ASSERT_FALSE(start.Opened);
    // Given a failed start, Start shows the find window and keeps the login window hidden.
    StartupFlow flow(start.Opened, start.DataPath, start.Error);
    flow.Start();
    ASSERT_NE(flow.Find(), nullptr);
    EXPECT_TRUE(flow.Find()->isVisible());
    // The file that did not open and why.
    EXPECT_TRUE(flow.Find()->ReasonLabel()->isVisible());
    EXPECT_EQ(flow.Find()->ReasonLabel()->text(),
              QStringLiteral("数据库文件：") + home.Path() +
                  QStringLiteral("Gone/Vendalo.data\n原因：数据库文件不存在: ") + home.Path() +
                  QStringLiteral("Gone/Vendalo.data"));
    EXPECT_FALSE(flow.Login()->isVisible());
    EXPECT_TRUE(flow.Find()->Headline()->text().contains(BrokenOrLost));

    // Nothing has been chosen yet, so OpenChosen only reports an empty path and opens nothing.
    flow.Find()->OpenChosen();
    EXPECT_EQ(dialogs.Texts(), QStringList{"路径为空!"});
    dialogs.QueueOpenFile(bad);
    // Browse fills the path box from the queued answer. The box is read-only, so a path can only
    // come through the file dialog.
    flow.Find()->Browse();
    EXPECT_EQ(flow.Find()->PathBox()->text(), bad);
    EXPECT_TRUE(flow.Find()->PathBox()->isReadOnly());
    // The text file is refused with a message naming its path and why it is not a usable database.
    // The find window stays and no connection is made.
    flow.Find()->OpenChosen();
    EXPECT_EQ(dialogs.Texts().last(), QStringLiteral("无法打开") + bad +
                                          QStringLiteral("路径上数据库文件无效！请重新选择!\n"
                                                         "原因：该文件不是本系统可用的数据库文件"));
    EXPECT_TRUE(flow.Find()->isVisible());
    EXPECT_FALSE(DBMgr::Instance().HasConnection());

    dialogs.QueueOpenFile(good);
    flow.Find()->Browse();
    flow.Find()->OpenChosen();
    EXPECT_FALSE(flow.Find()->isVisible());
    EXPECT_TRUE(flow.Login()->isVisible());
    EXPECT_TRUE(DBMgr::Instance().HasConnection());
    // After a successful open, the settings hold the new path. The backup folder is the default
    // one, not the folder written earlier.
    EXPECT_EQ(ReadIni().DataPath, good);
    EXPECT_EQ(ReadIni().BakDataPath, AppPaths::DefaultBakDir());

    QSignalSpy finished(&flow, &StartupFlow::finished);
    // Closing the login window emits finished exactly once.
    flow.Login()->reject(); // closing the login window ends the run
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(DatabaseFormsTest, ANewEmptyDatabaseCanBeMadeAtAChosenPlace) {
    // An empty backup folder is written, with a data path that does not exist.
    WriteDbPaths(home.Path() + QStringLiteral("Gone/Vendalo.data"), QString());
    ScriptedDialogs dialogs;
    // The single-flag constructor with false starts as a failed open, so Start shows the find
    // window.
    StartupFlow flow(false);
    flow.Start();
    const QString chosen = home.Path() + QStringLiteral("新店/Shop");
    // The chosen name has no extension; CreateNew adds the data extension, as the path checks
    // below expect.
    dialogs.QueueSaveFile(chosen);
    flow.Find()->CreateNew();
    EXPECT_TRUE(QFileInfo::exists(chosen + QStringLiteral(".data")));
    EXPECT_EQ(ReadIni().DataPath, chosen + QStringLiteral(".data"));
    EXPECT_TRUE(flow.Login()->isVisible());
    // A successful create says nothing and goes straight to the login window.
    EXPECT_TRUE(dialogs.Texts().isEmpty());

    // Creating over an existing file is refused.
    StartupFlow again(false);
    again.Start();
    // Choosing the file just created is refused with the "cannot create" message, and the find
    // window stays open.
    dialogs.QueueSaveFile(chosen + QStringLiteral(".data"));
    again.Find()->CreateNew();
    EXPECT_EQ(dialogs.Texts(), QStringList{"无法创建数据库文件!"});
    EXPECT_TRUE(again.Find()->isVisible());

    QSignalSpy finished(&again, &StartupFlow::finished);
    // Rejecting the find window ends the flow just as closing the login window does.
    again.Find()->reject(); // "退出"
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(DatabaseFormsTest, DatabaseSettingForm) {
    WriteDbPaths(QStringLiteral("/srv/shop/Vendalo.data"), QStringLiteral("/srv/bak/"));
    ScriptedDialogs dialogs;
    TDatabaseSettingFrm form;
    // A new form fills both boxes from the settings file.
    EXPECT_EQ(form.PathBox()->text(), QStringLiteral("/srv/shop/Vendalo.data"));
    EXPECT_EQ(form.FolderBox()->text(), QStringLiteral("/srv/bak/"));

    // Browse, then cancel: the boxes keep their texts, the file is unchanged.
    dialogs.QueueOpenFile(QStringLiteral("/mnt/usb/Vendalo.data"));
    dialogs.QueueFolder(QStringLiteral("/mnt/usb/备份"));
    // ShowModal under ScriptedDialogs returns at once, so the browse calls act on a form that
    // counts as shown.
    Dialogs::Current().ShowModal(&form);
    form.BrowseDatabase();
    form.BrowseFolder();
    // Cancelling writes nothing. Because the same form object is shown again, its boxes still hold
    // the browsed texts.
    form.reject();
    EXPECT_EQ(dialogs.Shown()[dialogs.Shown().size() - 1].title, QStringLiteral("选择文件夹"));
    Dialogs::Current().ShowModal(&form);
    EXPECT_EQ(form.PathBox()->text(), QStringLiteral("/mnt/usb/Vendalo.data"));
    // The chosen folder gets a trailing slash added.
    EXPECT_EQ(form.FolderBox()->text(), QStringLiteral("/mnt/usb/备份/"));
    EXPECT_EQ(ReadIni().DataPath, QStringLiteral("/srv/shop/Vendalo.data"));

    // Default paths and save: only "保存成功!".
    TDatabaseSettingFrm fresh;
    dialogs.Clear();
    // The Default methods fill in the default database and backup paths. Since the database path
    // was not browsed, Save says only that it saved.
    fresh.DefaultDatabase();
    fresh.DefaultFolder();
    fresh.Save();
    EXPECT_EQ(dialogs.Texts(), QStringList{"保存成功!"});
    EXPECT_EQ(ReadIni().DataPath, AppPaths::DefaultDataPath());
    EXPECT_EQ(ReadIni().BakDataPath, AppPaths::DefaultBakDir());

    // A browsed database path also tells when it takes effect.
    dialogs.Clear();
    dialogs.QueueOpenFile(QStringLiteral("/mnt/usb/Vendalo.data"));
    // A browsed database path makes Save add a second message that the change takes effect at the
    // next start.
    fresh.BrowseDatabase();
    fresh.Save();
    EXPECT_EQ(dialogs.Texts(),
              (QStringList{"保存成功!", "您改变了数据库文件的路径,将在下次启动时生效!"}));
    EXPECT_EQ(ReadIni().DataPath, QStringLiteral("/mnt/usb/Vendalo.data"));
}

// The server choice is kept with its password sealed, read back by the next
// form, and refused while a box it needs is empty.
TEST_F(DatabaseFormsTest, TheServerChoiceIsKeptWithThePasswordSealed) {
    WriteDbPaths(QStringLiteral("/srv/shop/Vendalo.data"), QStringLiteral("/srv/bak/"));
    ScriptedDialogs dialogs;
    TDatabaseSettingFrm form;
    // The form must be shown for isVisible to reflect the choice. With no server engine stored,
    // the local-file choice is checked.
    form.show();
    EXPECT_TRUE(form.FileChoice()->isChecked());
    EXPECT_FALSE(form.HostBox()->isVisible());
    // Choosing the server swaps the widgets: host box shown, path box and restore button hidden,
    // server backup note shown.
    form.ServerChoice()->setChecked(true);
    EXPECT_TRUE(form.HostBox()->isVisible());
    EXPECT_FALSE(form.PathBox()->isVisible());
    EXPECT_FALSE(form.RestoreButton()->isVisible());
    EXPECT_TRUE(form.ServerBackupNote()->isVisible());
    EXPECT_TRUE(form.ServerBackupNote()->text().contains(QStringLiteral("pg_dump")));
    EXPECT_EQ(form.PasswordBox()->echoMode(), QLineEdit::Password);

    // fill sets every box to a valid server choice, so each refusal case breaks exactly one field
    // and only one reason applies.
    const auto fill = [&form] {
        // Spaces around the host are trimmed before saving, as the stored host below shows.
        form.HostBox()->setText(QStringLiteral(" shop-server "));
        form.PortBox()->setValue(6543);
        form.DatabaseBox()->setText(QStringLiteral("books"));
        form.UserBox()->setText(QStringLiteral("counter1"));
        form.PasswordBox()->setText(QStringLiteral("Sesame-Open-42"));
        form.TlsBox()->setCurrentIndex(
            form.TlsBox()->findData(int(ServerParams::Tls::VerifyServer)));
        form.CaFileBox()->setText(QStringLiteral("/etc/shop/ca.pem"));
    };
    struct Refusal {
        const char* name;
        std::function<void()> change;
        QString said;
    };
    const QString missing = QStringLiteral("请填写服务器地址、数据库名和用户名!");
    // Each broken field gives exactly one message. A host of only spaces counts as missing.
    const Refusal refusals[] = {
        {"no host", [&] { form.HostBox()->setText(QStringLiteral("  ")); }, missing},
        {"no database", [&] { form.DatabaseBox()->clear(); }, missing},
        {"no user", [&] { form.UserBox()->clear(); }, missing},
        {"no CA file to verify with", [&] { form.CaFileBox()->clear(); },
         QStringLiteral("验证服务器证书需要CA证书文件，请选择CA证书文件!")},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        fill();
        r.change();
        dialogs.Clear();
        form.Save();
        EXPECT_EQ(dialogs.Texts(), QStringList{r.said});
        // The engine still reads as the local file, so a refused save stored nothing.
        EXPECT_EQ(ServerSettings::ReadEngine(), ServerSettings::Engine::LocalFile);
    }
    // The CA file is asked for only when the certificate is verified.
    form.TlsBox()->setCurrentIndex(form.TlsBox()->findData(int(ServerParams::Tls::Required)));
    EXPECT_FALSE(form.CaFileBox()->isEnabled());

    // fill sets VerifyServer again, which enables the CA box for the save that follows.
    fill();
    dialogs.Clear();
    form.Save();
    // Switching the engine from file to server gives both messages, and the dialog ends accepted.
    EXPECT_EQ(dialogs.Texts(),
              (QStringList{"保存成功!", "您改变了数据库设置,将在下次启动时生效!"}));
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(ServerSettings::ReadEngine(), ServerSettings::Engine::Server);
    const ServerParams stored = ServerSettings::Read();
    EXPECT_EQ(stored.Host, QStringLiteral("shop-server"));
    EXPECT_EQ(stored.Port, 6543);
    EXPECT_EQ(stored.Database, QStringLiteral("books"));
    EXPECT_EQ(stored.User, QStringLiteral("counter1"));
    EXPECT_EQ(stored.Password, QStringLiteral("Sesame-Open-42"));
    EXPECT_EQ(stored.Encryption, ServerParams::Tls::VerifyServer);
    EXPECT_EQ(stored.CaFile, QStringLiteral("/etc/shop/ca.pem"));
    // The password reads back whole through ServerSettings::Read, yet the raw bytes of the
    // settings file do not contain its text.
    QFile ini(AppPaths::IniFile());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ini.readAll().contains("Sesame"));

    // The next form shows what was saved; saving it unchanged says nothing more.
    TDatabaseSettingFrm next;
    next.show();
    EXPECT_TRUE(next.ServerChoice()->isChecked());
    EXPECT_EQ(next.HostBox()->text(), QStringLiteral("shop-server"));
    EXPECT_EQ(next.PortBox()->value(), 6543);
    EXPECT_EQ(next.PasswordBox()->text(), QStringLiteral("Sesame-Open-42"));
    EXPECT_EQ(next.TlsBox()->currentData().toInt(), int(ServerParams::Tls::VerifyServer));
    EXPECT_TRUE(next.CaFileBox()->isEnabled());
    dialogs.Clear();
    next.Save();
    EXPECT_EQ(dialogs.Texts(), QStringList{"保存成功!"});

    // Back to the local file: the server's settings stay for later.
    TDatabaseSettingFrm back;
    // Switching back to the file engine changes only the engine. The server's host and password
    // stay stored, and the data path is the one written before.
    back.FileChoice()->setChecked(true);
    dialogs.Clear();
    back.Save();
    EXPECT_EQ(dialogs.Texts(),
              (QStringList{"保存成功!", "您改变了数据库设置,将在下次启动时生效!"}));
    EXPECT_EQ(ServerSettings::ReadEngine(), ServerSettings::Engine::LocalFile);
    EXPECT_EQ(ServerSettings::Read().Host, QStringLiteral("shop-server"));
    EXPECT_EQ(ServerSettings::Read().Password, QStringLiteral("Sesame-Open-42"));
    EXPECT_EQ(ReadIni().DataPath, QStringLiteral("/srv/shop/Vendalo.data"));
}

// "测试连接" names the server it could not reach.
TEST_F(DatabaseFormsTest, TestingAConnectionThatFailsNamesTheServer) {
    // A loopback host on port 1 with encryption off is expected not to connect. The one message
    // shown must name both host and port.
    ScriptedDialogs dialogs;
    TDatabaseSettingFrm form;
    form.ServerChoice()->setChecked(true);
    form.HostBox()->setText(QStringLiteral("127.0.0.1"));
    form.PortBox()->setValue(1);
    form.DatabaseBox()->setText(QStringLiteral("books"));
    form.UserBox()->setText(QStringLiteral("counter1"));
    form.TlsBox()->setCurrentIndex(form.TlsBox()->findData(int(ServerParams::Tls::None)));
    form.TestConnection();
    ASSERT_EQ(dialogs.Texts().size(), 1);
    EXPECT_TRUE(dialogs.Texts().first().contains(QStringLiteral("127.0.0.1")))
        << dialogs.Texts().first().toStdString();
    EXPECT_TRUE(dialogs.Texts().first().contains(QStringLiteral("端口 1")));
    // Whether or not it connected, the probe connection is removed after the test.
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("vendalo-probe")));
    // Testing saves nothing.
    EXPECT_EQ(ServerSettings::ReadEngine(), ServerSettings::Engine::LocalFile);
}

TEST_F(DatabaseFormsTest, TheHeadlineAndReasonTellWhyTheFileDidNotOpen) {
    const QString path = home.Path() + QStringLiteral("Shop.data");
    DatabaseFile::Create(path);
    WriteDbPaths(path, QString());
    ScriptedDialogs dialogs;
    {
        // A second program on the same file.
        const auto other = DatabaseFile::Lock(path);
        const StartupResult start = OpenDatabaseAtStartup();
        ASSERT_FALSE(start.Opened);
        EXPECT_TRUE(start.InUse);
        // Built from the whole StartupResult, the flow shows the in-use headline instead of the
        // damaged-or-lost one.
        StartupFlow flow(start);
        flow.Start();
        const QString headline = flow.Find()->Headline()->text();
        EXPECT_TRUE(headline.contains(QStringLiteral("正在被另一个程序使用")))
            << headline.toStdString();
        EXPECT_FALSE(headline.contains(BrokenOrLost)) << headline.toStdString();
        EXPECT_TRUE(
            flow.Find()->ReasonLabel()->text().contains(QStringLiteral("正在被另一个程序使用")));
    }
    // A file the user may not read.
    QFile::setPermissions(path, QFile::WriteOwner);
    const StartupResult start = OpenDatabaseAtStartup();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_FALSE(start.Opened);
    EXPECT_FALSE(start.InUse);
    StartupFlow flow(start);
    flow.Start();
    EXPECT_EQ(flow.Find()->ReasonLabel()->text(),
              QStringLiteral("数据库文件：%1\n原因：无权读取数据库文件: %1").arg(path));
    // Both reasons appear only in the find window; no message box is shown.
    EXPECT_TRUE(dialogs.Texts().isEmpty());
}

// A page deep in the file is damaged: the checks at open (header, tables,
// columns) pass, so the login window comes at once; the check of every page
// runs meanwhile, and the login waits for it and is refused before anything
// is written, with the file shown as one that did not open.
TEST_F(DatabaseFormsTest, ADamagedPageFoundWhileTheLoginWindowWaitsRefusesTheLogin) {
    const QString path = home.Path() + QStringLiteral("Shop.data");
    DatabaseFile::Create(path);
    RunSql(path, QStringLiteral("pragma journal_mode=wal"));
    WriteDbPaths(path, QString());
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // The file must have more than six 4096-byte pages. Zeroing bytes 20480 to 24575 (page
        // index 5) leaves the early pages that the open-time checks read untouched.
        ASSERT_GT(file.size(), 6 * 4096);
        file.seek(5 * 4096);
        file.write(QByteArray(4096, '\0'));
    }
    // The hash covers the whole file, so any write made during the login attempt would change it.
    const auto digest = [&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    };
    const QByteArray before = digest();
    ScriptedDialogs dialogs;
    const StartupResult start = OpenDatabaseAtStartup();
    ASSERT_TRUE(start.Opened) << start.Error.toStdString();
    // The page-by-page check is still pending when start-up returns, which is why the open
    // succeeds and the login window comes first.
    ASSERT_NE(DBMgr::Instance().PendingFileCheck(), nullptr);
    StartupFlow flow(start);
    flow.Start();
    EXPECT_TRUE(flow.Login()->isVisible());
    EXPECT_EQ(flow.Find(), nullptr);

    // The first two direct line-edit children are taken as the user name and password boxes, in
    // findChildren order.
    const QList<QLineEdit*> boxes =
        flow.Login()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
    ASSERT_GE(boxes.size(), 2);
    boxes[0]->setText(QStringLiteral("Admin"));
    boxes[1]->setText(QString());
    // Login waits for the pending check, which finds the zeroed page. The login is refused, the
    // connection dropped and the find window shown.
    flow.Login()->Login();
    EXPECT_FALSE(flow.Login()->isVisible());
    ASSERT_NE(flow.Find(), nullptr);
    EXPECT_TRUE(flow.Find()->isVisible());
    EXPECT_TRUE(flow.Find()->Headline()->text().contains(BrokenOrLost));
    EXPECT_TRUE(flow.Find()->ReasonLabel()->text().startsWith(
        QStringLiteral("数据库文件：%1\n原因：数据库文件已损坏").arg(path)))
        << flow.Find()->ReasonLabel()->text().toStdString();
    // Let go of, and left as it was: no login record, no password asked for.
    EXPECT_FALSE(DBMgr::Instance().HasConnection());
    EXPECT_EQ(digest(), before);
    // No modal form appears, so for example no password change is asked for.
    EXPECT_TRUE(dialogs.ModalForms().isEmpty());
}

TEST_F(DatabaseFormsTest, ObjectsTheProgramDidNotCreateAreToldOnceAtStart) {
    const QString path = home.Path() + QStringLiteral("Shop.data");
    DatabaseFile::Create(path);
    // A table the program did not create, added through a separate connection.
    RunSql(path, QStringLiteral("create table Jottings(x)"));
    WriteDbPaths(path, QString());
    ScriptedDialogs dialogs;
    const StartupResult start = OpenDatabaseAtStartup();
    ASSERT_TRUE(start.Opened) << start.Error.toStdString();
    StartupFlow flow(start);
    flow.Start();
    EXPECT_TRUE(flow.Login()->isVisible());
    // One message names the unknown table when the login window appears.
    ASSERT_EQ(dialogs.Texts().size(), 1);
    EXPECT_TRUE(dialogs.Texts()[0].contains(QStringLiteral("表 Jottings")))
        << dialogs.Texts()[0].toStdString();
    // Calling Start a second time does not repeat the message.
    flow.Start();
    EXPECT_EQ(dialogs.Texts().size(), 1);
}

TEST_F(DatabaseFormsTest, ADatabaseInTheBackupFolderIsRefused) {
    WriteDbPaths(QStringLiteral("/srv/shop/Vendalo.data"), QStringLiteral("/srv/bak/"));
    ScriptedDialogs dialogs;
    TDatabaseSettingFrm form;
    // The picked file lies inside the configured backup folder, so Save refuses it and keeps the
    // stored data path.
    dialogs.QueueOpenFile(QStringLiteral("/srv/bak/Vendalo-20260301-080000.data"));
    form.BrowseDatabase();
    form.Save();
    EXPECT_EQ(dialogs.Texts(), QStringList{TDatabaseSettingFrm::InBackupFolderText()});
    EXPECT_EQ(ReadIni().DataPath, QStringLiteral("/srv/shop/Vendalo.data"));
    // The same file with another backup folder is fine.
    dialogs.Clear();
    dialogs.QueueFolder(QStringLiteral("/srv/bak2"));
    // After another backup folder is chosen, the same database path is accepted, so the check
    // compares against the folder at save time.
    form.BrowseFolder();
    form.Save();
    EXPECT_EQ(dialogs.Texts().first(), QStringLiteral("保存成功!"));
    EXPECT_EQ(ReadIni().DataPath, QStringLiteral("/srv/bak/Vendalo-20260301-080000.data"));

    // At start-up, a file picked in the backup folder is not opened either.
    const QString copy = AppPaths::DefaultBakDir() + QStringLiteral("Vendalo-20260301-080000.data");
    DatabaseFile::Create(copy);
    dialogs.Clear();
    StartupFlow flow(false);
    flow.Start();
    dialogs.QueueOpenFile(copy);
    flow.Find()->Browse();
    flow.Find()->OpenChosen();
    EXPECT_EQ(dialogs.Texts(), QStringList{TDatabaseSettingFrm::InBackupFolderText()});
    EXPECT_FALSE(DBMgr::Instance().HasConnection());
    EXPECT_TRUE(flow.Find()->isVisible());
}

// Uses the DbTest fixture's open database at dbPath. Rows with Code '99' mark which state of the
// data is live.
class RestoreFormTest : public DbTest {
protected:
    // A login of `group` that holds the settings right.
    static void LogIn(qint64 group) {
        LoginInfo login;
        login.UserId = 1;
        login.AuthGroupId = group;
        // The administration flag is always set, so only the group decides whether restoring is
        // allowed.
        login.Permissions[static_cast<int>(Permission::Administration)] = true;
        CommonInfo::Instance().SetLogin(login);
    }
    // group_concat joins every code-99 name with commas. After two writes it gives "备份前,备份后";
    // after a restore only the name written before the backup is left.
    static QString Codes() {
        return Value(QStringLiteral("select group_concat(FullName) from Codes where Code = '99'"))
            .toString();
    }
    static void Write(const QString& text) {
        BaseDao().ExecSql(QStringLiteral("insert into Codes(Code, FullName) values('99', ?)"),
                          {text});
    }
    ScriptedDialogs dialogs;
};

TEST_F(RestoreFormTest, AnAdministratorRestoresABackupFromTheDatabaseSettings) {
    Write(QStringLiteral("备份前"));
    // The backup is stamped with a fixed time, which the list and the messages show as formatted
    // text.
    BackupDao().CopyInto(AppPaths::DefaultBakDir(), QDateTime(QDate(2026, 3, 1), QTime(8, 0)));
    Write(QStringLiteral("备份后"));
    // The settings name the test database and the default backup folder, which the settings form
    // hands to the restore form.
    WriteDbPaths(dbPath, AppPaths::DefaultBakDir());
    LogIn(SysDao::AdminGroup);
    TDatabaseSettingFrm form;
    QSignalSpy restored(&form, &TDatabaseSettingFrm::databaseRestored);
    form.show();
    EXPECT_TRUE(form.RestoreButton()->isVisible());

    // The confirming question is answered yes. The queued callback runs in place of the restore
    // window's modal loop.
    dialogs.AnswerQuestions({true});
    dialogs.QueueModal([](QDialog& d) {
        auto& restore = static_cast<TRestoreBackupFrm&>(d);
        // The list was filled once the window showed.
        ASSERT_EQ(restore.List()->rowCount(), 1);
        EXPECT_EQ(restore.List()->item(0, 0)->text(), QStringLiteral("2026-03-01 08:00:00"));
        EXPECT_EQ(restore.List()->item(0, 2)->text(), QStringLiteral("可以恢复"));
        restore.List()->selectRow(0);
        restore.RestoreChosen();
    });
    // After a successful restore, the settings form emits databaseRestored once and closes.
    form.RestoreFromBackup();
    EXPECT_EQ(dialogs.ModalForms(), QStringList{"TRestoreBackupFrm"});
    EXPECT_EQ(restored.count(), 1);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Codes(), QStringLiteral("备份前"));
    // Two texts: the question naming the backup time, then the success message.
    ASSERT_EQ(dialogs.Texts().size(), 2);
    EXPECT_TRUE(dialogs.Texts()[0].contains(QStringLiteral("2026-03-01 08:00:00")));
    EXPECT_TRUE(
        dialogs.Texts()[1].startsWith(QStringLiteral("数据库已恢复为 2026-03-01 08:00:00 的备份")))
        << dialogs.Texts()[1].toStdString();
}

TEST_F(RestoreFormTest, StoppingOrAnUnusableBackupChangesNothing) {
    Write(QStringLiteral("备份前"));
    const QString copy =
        BackupDao().CopyInto(AppPaths::DefaultBakDir(), QDateTime(QDate(2026, 3, 1), QTime(8, 0)));
    Write(QStringLiteral("备份后"));
    LogIn(SysDao::AdminGroup);
    TRestoreBackupFrm restore;
    // SetPlace gives the backup folder and the live database path; Load then fills the list from
    // that folder.
    restore.SetPlace(AppPaths::DefaultBakDir(), dbPath);
    restore.Load();
    // Stopped while it copies.
    dialogs.AnswerQuestions({true});
    // Stop is called as soon as progress rises above zero, so the copy is cut off partway and the
    // live data keeps both writes.
    QObject::connect(restore.ProgressBar(), &QProgressBar::valueChanged, &restore, [&](int value) {
        if (value > 0)
            restore.Stop();
    });
    restore.RestoreChosen();
    EXPECT_EQ(dialogs.Texts().last(), QStringLiteral("已停止恢复，当前数据库没有改变。"));
    EXPECT_EQ(Codes(), QStringLiteral("备份前,备份后"));
    // A damaged copy is shown as such and not used.
    QFile file(copy);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a database");
    file.close();
    restore.Load();
    EXPECT_TRUE(restore.List()->item(0, 2)->text().startsWith(QStringLiteral("不可用")));
    dialogs.Clear();
    restore.RestoreChosen(); // none is offered
    // The first call, with no row selected, only asks for a backup to be chosen. With the row
    // selected, the second call is refused by the backup check.
    restore.List()->selectRow(0);
    restore.RestoreChosen();
    ASSERT_EQ(dialogs.Texts().size(), 2);
    EXPECT_EQ(dialogs.Texts()[0], QStringLiteral("请先选择一个备份!"));
    EXPECT_TRUE(dialogs.Texts()[1].startsWith(QStringLiteral("该备份未通过检查")));
    EXPECT_EQ(Codes(), QStringLiteral("备份前,备份后"));
}

TEST_F(RestoreFormTest, OnlyAdministratorsMayRestore) {
    // The settings right alone is not enough.
    LogIn(5);
    TDatabaseSettingFrm form;
    form.show();
    EXPECT_FALSE(form.RestoreButton()->isVisible());
    form.RestoreFromBackup();
    EXPECT_EQ(dialogs.Texts(), QStringList{"只有管理员才能从备份恢复数据库!"});
    EXPECT_TRUE(dialogs.ModalForms().isEmpty());
}

} // namespace
