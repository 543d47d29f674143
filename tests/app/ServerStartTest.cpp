// Working on a database server: start-up makes the schema and reaches the
// login, a server that does not answer leads to the settings (or back to a
// local file), and a connection lost while working loses nothing half
// written and is made again by the next action.

#include "app/StartupFlow.h"
#include "app/TDatabaseSettingFrm.h"
#include "app/TFindDatabaseFrm.h"
#include "app/TLoginFrm.h"
#include "core/settings/CommonInfo.h"
#include "core/settings/ServerSettings.h"
#include "core/settings/SettingsFile.h"
#include "core/settings/Startup.h"
#include "dao/AppPaths.h"
#include "dao/BaseDao.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "dao/DbError.h"
#include "dao/PdtStockDao.h"
#include "dao/ServerDatabase.h"
#include "dao/SqlDialect.h"
#include "dao/SysDao.h"
#include "shell/AppForms.h"
#include "shell/TMyButton1.h"
#include "support/PgServer.h"
#include "support/ScriptedDialogs.h"
#include "support/TestHome.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString Other = QStringLiteral("other-workstation");

class ServerStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        PgServer& server = PgServer::Shared();
        if (!server.Unavailable().isEmpty())
            GTEST_SKIP() << server.Unavailable().toStdString();
        ASSERT_TRUE(server.Problem().isEmpty()) << server.Problem().toStdString();
        params.Host = server.SocketFolder();
        params.Port = server.Port();
        params.User = server.User();
        params.Database = server.NewDatabase();
        params.Encryption = ServerParams::Tls::None; // the test server speaks no TLS
    }
    void TearDown() override {
        AppForms::Instance().Clear();
        DBMgr::Destroy();
        CommonInfo::Destroy();
        QSqlDatabase::removeDatabase(Other);
    }

    // A connection of another workstation to the same database.
    QSqlDatabase OtherWorkstation() const {
        if (!QSqlDatabase::contains(Other))
            PgServer::Shared().Connect(Other, params.Database);
        return QSqlDatabase::database(Other);
    }
    // Runs `sql` as the other workstation.
    QSqlQuery OtherRuns(const QString& sql, const QVariantList& values = {}) const {
        QSqlQuery query(OtherWorkstation());
        // (Statements that make things cannot be prepared on the server.)
        if (values.isEmpty()) {
            EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
            return query;
        }
        EXPECT_TRUE(query.prepare(sql)) << query.lastError().text().toStdString();
        for (const QVariant& value : values)
            query.addBindValue(value);
        EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
        return query;
    }

    static TMyButton1* Button(QWidget& form, const QString& caption) {
        for (TMyButton1* button : form.findChildren<TMyButton1*>())
            if (button->Caption() == caption)
                return button;
        return nullptr;
    }
    static QStringList Backups() { return QDir(AppPaths::DefaultBakDir()).entryList(QDir::Files); }

    TestHome home;
    ServerParams params;
};

TEST_F(ServerStartTest, AnEmptyServerDatabaseGetsTheSchemaAndTheLoginOpensOnIt) {
    ServerSettings::Write(ServerSettings::Engine::Server, params);
    ScriptedDialogs dialogs;
    const StartupResult start = OpenDatabaseAtStartup();
    ASSERT_TRUE(start.Opened) << start.Error.toStdString();
    EXPECT_TRUE(start.OnServer);
    EXPECT_TRUE(start.Created);
    EXPECT_EQ(start.DataPath, params.Where());
    ASSERT_TRUE(DBMgr::Instance().HasConnection());
    EXPECT_TRUE(DBMgr::Instance().Dialect().IsServer());
    // Several workstations share a server: no single-instance lock, no file.
    EXPECT_FALSE(DBMgr::Instance().HoldsLock());
    EXPECT_FALSE(QFileInfo::exists(AppPaths::DefaultDataPath()));
    {
        QSqlDatabase db = DBMgr::Instance().GetConnection();
        EXPECT_EQ(ServerDatabase::SchemaVersion(db), DatabaseFile::SchemaVersion);
    }

    StartupFlow flow(start);
    flow.Start();
    ASSERT_EQ(flow.Find(), nullptr);
    ASSERT_TRUE(flow.Login()->isVisible());
    // The delivered administrator (who has the login backup) logs in.
    SysDao().SetLoginPassword(1, QStringLiteral("Secret7"));
    const QList<QLineEdit*> boxes =
        flow.Login()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
    boxes.at(0)->setText(QStringLiteral("Admin"));
    boxes.at(1)->setText(QStringLiteral("Secret7"));
    flow.Login()->findChild<TMyButton1*>()->Click();
    EXPECT_EQ(dialogs.ModalForms(), QStringList{"TMainFrm"});
    EXPECT_EQ(CommonInfo::Instance().Login().UserName, QStringLiteral("Admin"));
    for (int turn = 0; turn < 100; ++turn)
        QCoreApplication::processEvents();
    // A server's backups are its administrator's: nothing copied, nothing failed.
    EXPECT_TRUE(Backups().isEmpty()) << Backups().join(u' ').toStdString();
    EXPECT_TRUE(dialogs.Texts(ScriptedDialogs::Kind::Error).isEmpty())
        << dialogs.Texts().join(u'\n').toStdString();

    // The next start finds the schema and makes nothing.
    AppForms::Instance().Clear();
    DBMgr::Destroy();
    const StartupResult again = OpenDatabaseAtStartup();
    ASSERT_TRUE(again.Opened) << again.Error.toStdString();
    EXPECT_FALSE(again.Created);
    // The password set in the first run is there.
    LoginInfo info;
    EXPECT_EQ(SysDao().Login(QStringLiteral("Admin"), QStringLiteral("Secret7"), info),
              SysDao::LoginOk);
}

TEST_F(ServerStartTest, TestingTheConnectionTellsWhetherTheDatabaseIsStillEmpty) {
    ScriptedDialogs dialogs;
    TDatabaseSettingFrm form;
    form.ServerChoice()->setChecked(true);
    form.HostBox()->setText(params.Host);
    form.PortBox()->setValue(params.Port);
    form.DatabaseBox()->setText(params.Database);
    form.UserBox()->setText(params.User);
    form.TlsBox()->setCurrentIndex(form.TlsBox()->findData(int(ServerParams::Tls::None)));
    form.TestConnection();
    EXPECT_EQ(dialogs.Texts(),
              QStringList{"连接成功。这个数据库是空的，启动时将在其中建立数据表。"});
    ASSERT_TRUE(OpenMainServer(params));
    dialogs.Clear();
    form.TestConnection();
    EXPECT_EQ(dialogs.Texts(), QStringList{"连接成功。"});
    // A test saves nothing.
    EXPECT_EQ(ServerSettings::ReadEngine(), ServerSettings::Engine::LocalFile);
}

// A server that does not answer: its host and port are told, and the user
// gets on either by correcting the settings or by going back to a file.
TEST_F(ServerStartTest, AServerThatDoesNotAnswerIsToldAndTheSettingsLeadOn) {
    struct Case {
        const char* name;
        std::function<void(TDatabaseSettingFrm&)> settings;
        bool opens;
        bool onServer; // where the books are afterwards
    };
    const int rightPort = params.Port;
    const Case cases[] = {
        {"saved as it was", [](TDatabaseSettingFrm&) {}, false, true},
        {"the port corrected",
         [&](TDatabaseSettingFrm& form) {
             EXPECT_TRUE(form.ServerChoice()->isChecked());
             form.PortBox()->setValue(rightPort);
         },
         true, true},
        {"back to a local file",
         [](TDatabaseSettingFrm& form) {
             form.FileChoice()->setChecked(true);
             form.DefaultDatabase();
             form.DefaultFolder();
         },
         true, false},
    };
    // The local file to go back to.
    DatabaseFile::Create(AppPaths::DefaultDataPath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DBMgr::Destroy();
        ServerParams wrong = params;
        wrong.Port = rightPort + 1; // nobody listens there
        ServerSettings::Write(ServerSettings::Engine::Server, wrong);
        ScriptedDialogs dialogs;

        const StartupResult start = OpenDatabaseAtStartup();
        ASSERT_FALSE(start.Opened);
        EXPECT_TRUE(start.OnServer);
        EXPECT_TRUE(start.Error.contains(wrong.Host)) << start.Error.toStdString();
        EXPECT_TRUE(start.Error.contains(QString::number(wrong.Port))) << start.Error.toStdString();
        EXPECT_FALSE(DBMgr::Instance().HasConnection());

        StartupFlow flow(start);
        flow.Start();
        ASSERT_NE(flow.Find(), nullptr);
        EXPECT_TRUE(flow.Find()->isVisible());
        EXPECT_TRUE(
            flow.Find()->Headline()->text().startsWith(QStringLiteral("无法连接数据库服务器")))
            << flow.Find()->Headline()->text().toStdString();
        const QString reason = flow.Find()->ReasonLabel()->text();
        EXPECT_TRUE(reason.contains(wrong.Where())) << reason.toStdString();
        EXPECT_TRUE(reason.contains(QString::number(wrong.Port)));

        dialogs.QueueModal([&](QDialog& dialog) {
            auto& form = dynamic_cast<TDatabaseSettingFrm&>(dialog);
            c.settings(form);
            form.Save();
        });
        TMyButton1* settings = Button(*flow.Find(), QStringLiteral("数据库设置…"));
        ASSERT_NE(settings, nullptr);
        settings->Click();
        EXPECT_EQ(dialogs.ModalForms(), QStringList{"TDatabaseSettingFrm"});
        // Opened at once: no word of "the next start".
        EXPECT_EQ(dialogs.Texts(), QStringList{"保存成功!"});
        if (!c.opens) {
            // Still nobody there: the form stays and says so again.
            EXPECT_TRUE(flow.Find()->isVisible());
            EXPECT_FALSE(flow.Login()->isVisible());
            EXPECT_FALSE(DBMgr::Instance().HasConnection());
            EXPECT_TRUE(flow.Find()->ReasonLabel()->text().contains(wrong.Where()));
            flow.Find()->hide();
            continue;
        }
        EXPECT_FALSE(flow.Find()->isVisible());
        EXPECT_TRUE(flow.Login()->isVisible());
        ASSERT_TRUE(DBMgr::Instance().HasConnection());
        EXPECT_EQ(DBMgr::Instance().Dialect().IsServer(), c.onServer);
        EXPECT_EQ(DBMgr::Instance().HoldsLock(), !c.onServer);
        EXPECT_EQ(ServerSettings::ReadEngine(),
                  c.onServer ? ServerSettings::Engine::Server : ServerSettings::Engine::LocalFile);
        // The server's settings stay, corrected where they were.
        EXPECT_EQ(ServerSettings::Read().Port, c.onServer ? rightPort : wrong.Port);
        EXPECT_EQ(ServerSettings::Read().Host, params.Host);
        flow.Login()->hide();
    }
}

// A posting whose connection is killed fails as a whole and says why; the
// next one connects again and is booked.
TEST_F(ServerStartTest, ALostConnectionLeavesNothingHalfWrittenAndTheNextPostingReconnects) {
    ServerSettings::Write(ServerSettings::Engine::Server, params);
    const StartupResult start = OpenDatabaseAtStartup();
    ASSERT_TRUE(start.Opened) << start.Error.toStdString();
    BaseDao().InsertRecord(QStringLiteral("ProductDefine"),
                           {QStringLiteral("Pdt_Name"), QStringLiteral("Pdt_FullName"),
                            QStringLiteral("ParentCode"), QStringLiteral("PdtCode")},
                           {QStringLiteral("茶杯"), QStringLiteral("茶杯"), QStringLiteral("P01"),
                            QStringLiteral("P0101")});
    PdtStockDao dao;
    const auto post = [&dao](double count) {
        PdtStockDao::Transfer transfer;
        transfer.PdtCode = QStringLiteral("P0101");
        transfer.PdtCount = count;
        transfer.PdtPrice = 2.5;
        transfer.ChangeDate = QDate::currentDate();
        transfer.OperatorId = 1;
        dao.AddPdtChange(transfer);
    };
    // What the postings wrote, as another workstation sees it.
    const auto books = [this] {
        QStringList rows;
        QSqlQuery stock = OtherRuns(
            QStringLiteral("select PdtCode, PdtCount, PdtPrice from PdtCount order by PdtCode"));
        while (stock.next())
            rows << stock.value(0).toString() + u'|' + stock.value(1).toString() + u'|' +
                        stock.value(2).toString();
        QSqlQuery moves = OtherRuns(QStringLiteral("select count(*) from PdtChange"));
        rows << (moves.next() ? moves.value(0).toString() : QStringLiteral("?"));
        return rows;
    };
    const auto backend = [] {
        QSqlQuery query(DBMgr::Instance().GetConnection());
        return query.exec(QStringLiteral("select pg_backend_pid()")) && query.next()
                   ? query.value(0).toLongLong()
                   : -1;
    };

    struct Case {
        const char* name;
        std::function<void()> arm;    // makes the connection die
        std::function<void()> disarm; // lets the next posting through
    };
    const Case cases[] = {
        {"killed while idle",
         [&] {
             // Waits until the server process has gone.
             QSqlQuery killed =
                 OtherRuns(QStringLiteral("select pg_terminate_backend(?, 5000)"), {backend()});
             ASSERT_TRUE(killed.next() && killed.value(0).toBool());
         },
         [] {}},
        {"killed in the middle of the posting",
         [&] {
             // The stock row is already written when the movement's row kills it.
             OtherRuns(QStringLiteral(
                 "create or replace function die_now() returns trigger language plpgsql as "
                 "$$ begin perform pg_terminate_backend(pg_backend_pid()); "
                 "perform pg_sleep(5); return new; end $$"));
             OtherRuns(QStringLiteral("create trigger die before insert on PdtChange for each "
                                      "row execute function die_now()"));
         },
         [&] { OtherRuns(QStringLiteral("drop trigger die on PdtChange")); }},
    };
    double booked = 0;
    int moves = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        post(4);
        booked += 4;
        ++moves;
        const QStringList before = books();
        EXPECT_EQ(before, (QStringList{QStringLiteral("P0101|%1|2.5").arg(booked),
                                       QString::number(moves)}));
        const qint64 killedBackend = backend();
        c.arm();

        // As a button runs it: the user is told, in words to act on.
        ScriptedDialogs dialogs;
        EXPECT_FALSE(Dialogs::Guard([&] { post(3); }));
        ASSERT_EQ(dialogs.Texts().size(), 1);
        EXPECT_EQ(dialogs.Texts().first(),
                  QStringLiteral("与数据库服务器的连接已断开，信息未能保存！请再操作一次，"
                                 "程序会重新连接。"));
        EXPECT_EQ(books(), before);
        EXPECT_EQ(DBMgr::Instance().TransactionDepth(), 0);

        c.disarm();
        post(3);
        booked += 3;
        ++moves;
        EXPECT_NE(backend(), killedBackend);
        EXPECT_EQ(books(), (QStringList{QStringLiteral("P0101|%1|2.5").arg(booked),
                                        QString::number(moves)}));
    }
}

} // namespace
