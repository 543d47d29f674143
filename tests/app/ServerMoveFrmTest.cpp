// The database settings' buttons that move the shop to a server and write a
// server's books into a file, on the run's PostgreSQL cluster.

#include "app/TDatabaseSettingFrm.h"
#include "app/TServerMoveFrm.h"
#include "core/settings/CommonInfo.h"
#include "core/settings/ServerSettings.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "dao/LoginInfo.h"
#include "dao/SysDao.h"
#include "dao/TableCopy.h"
#include "shell/TMyButton1.h"
#include "support/LedgerFixture.h"
#include "support/PgServer.h"
#include "support/ScriptedDialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlQuery>

namespace {

// Name of the Qt SQL connection to each test's own server database; TearDown closes and removes
// it, so the next SetUp can add it again under the same name.
const QString Target = QStringLiteral("ui-target");

// The fixture builds the shop in a local file and stocks one product, so there are rows to move or
// export. It makes a new, empty database on the shared PostgreSQL server and opens it as Target.
// It then logs in an administrator on the shared CommonInfo, for every form the tests open.
class ServerMoveFrmTest : public LedgerFixture {
protected:
    void SetUp() override {
        REQUIRE_TEST_SERVER();
        LedgerFixture::SetUp();
        // Returns if the base SetUp skipped the test or failed fatally, so nothing is built on a
        // half-made fixture.
        if (IsSkipped() || HasFatalFailure())
            return;
        BuildShop();
        Stock(QStringLiteral("P0101"), QString(), 10, 4, QDate(2026, 3, 1));
        // Each test gets a fresh, empty database, and the "already holds a table" case below
        // counts on that.
        database = PgServer::Shared().NewDatabase();
        PgServer::Shared().Connect(Target, database);
        // User 1 in the admin group, with the Administration flag set in the permission array
        // indexed by the enum.
        LoginInfo login;
        login.UserId = 1;
        login.AuthGroupId = SysDao::AdminGroup;
        login.Permissions[static_cast<int>(Permission::Administration)] = true;
        CommonInfo::Instance().SetLogin(login);
    }
    // Passing false to database() fetches the handle without opening it. Closing it before
    // removeDatabase means Qt does not find the connection still in use when it is removed.
    void TearDown() override {
        QSqlDatabase::database(Target, false).close();
        QSqlDatabase::removeDatabase(Target);
        LedgerFixture::TearDown();
    }

    // The host is the server's socket folder, not a network name, so the form reaches the server
    // through its local socket. TLS is set to None by the combo item's data rather than its
    // position.
    void Fill(TServerMoveFrm& form) const {
        form.HostBox()->setText(PgServer::Shared().SocketFolder());
        form.PortBox()->setValue(PgServer::Shared().Port());
        form.DatabaseBox()->setText(database);
        form.UserBox()->setText(PgServer::Shared().User());
        form.TlsBox()->setCurrentIndex(form.TlsBox()->findData(int(ServerParams::Tls::None)));
    }

    // Counts the tables in the target database's current schema, and returns -1 when the query
    // fails or gives no row.
    static int ServerTableCount() {
        QSqlQuery query(QSqlDatabase::database(Target));
        if (!query.exec(QStringLiteral("SELECT count(*) FROM information_schema.tables WHERE "
                                       "table_schema = current_schema()")) ||
            !query.next())
            return -1;
        return query.value(0).toInt();
    }

    QString database;
    ScriptedDialogs dialogs;
};

TEST_F(ServerMoveFrmTest, TheSettingsOfferTheMoveOnAFileAndItMovesTheShop) {
    TDatabaseSettingFrm settings;
    settings.show();
    EXPECT_TRUE(settings.MoveButton()->isVisible());
    EXPECT_FALSE(settings.ExportButton()->isVisible());

    QSignalSpy ended(&settings, &TDatabaseSettingFrm::databaseRestored);
    // Queued before the click because the move form runs modally inside Click. The script fills it
    // and moves while it is open.
    dialogs.QueueModal([this](QDialog& d) {
        auto& form = static_cast<TServerMoveFrm&>(d);
        Fill(form);
        form.Move();
    });
    settings.MoveButton()->Click();
    // Nothing more may be written into the file the shop has left.
    EXPECT_EQ(ended.count(), 1);
    // Exactly one modal form was opened, and it was the move form.
    ASSERT_EQ(dialogs.ModalForms(), QStringList{QStringLiteral("TServerMoveFrm")});
    const QStringList texts = dialogs.Texts();
    ASSERT_EQ(texts.size(), 1) << texts.join(u'\n').toStdString();
    EXPECT_TRUE(texts.first().startsWith(QStringLiteral("迁移完成")))
        << texts.first().toStdString();
    // Every table on the server holds as many rows as in the file the shop came from.
    EXPECT_EQ(TableRowCounts(Target), TableRowCounts(QStringLiteral("test")));
    EXPECT_EQ(ServerSettings::ReadEngine(), ServerSettings::Engine::Server);
    EXPECT_EQ(ServerSettings::Read().Database, database);
}

// Each case breaks one thing before Move. The form must not be accepted, must say one message
// containing the expected text, must leave the server's table count unchanged and must leave the
// engine on LocalFile.
TEST_F(ServerMoveFrmTest, AMoveThatCannotStartChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(TServerMoveFrm&)> change;
        QString said;
    };
    const Case cases[] = {
        {"no database named", [](TServerMoveFrm& f) { f.DatabaseBox()->clear(); },
         QStringLiteral("请填写服务器、数据库和用户!")},
        {"no certificate authority",
         [](TServerMoveFrm& f) {
             // Verifying the server's certificate with no certificate authority file given.
             f.TlsBox()->setCurrentIndex(
                 f.TlsBox()->findData(int(ServerParams::Tls::VerifyServer)));
         },
         QStringLiteral("验证服务器证书需要证书颁发机构文件!")},
        {"nobody listens",
         [](TServerMoveFrm& f) {
             // Port 1 on the loopback address, where the test expects no server to listen; the
             // message must name the host.
             f.HostBox()->setText(QStringLiteral("127.0.0.1"));
             f.PortBox()->setValue(1);
         },
         QStringLiteral("127.0.0.1")},
        {"the database holds a table",
         [](TServerMoveFrm&) {
             // The table is made before the count at 134, so the baseline is 1 and the refused
             // move must keep it at 1.
             QSqlQuery(QSqlDatabase::database(Target))
                 .exec(QStringLiteral("CREATE TABLE notes (line text)"));
         },
         QStringLiteral("已经有数据表")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so Texts holds only this case's message.
        dialogs.Clear();
        TServerMoveFrm form;
        Fill(form);
        c.change(form);
        const int tables = ServerTableCount();
        form.Move();
        EXPECT_NE(form.result(), QDialog::Accepted);
        const QStringList texts = dialogs.Texts();
        ASSERT_EQ(texts.size(), 1);
        EXPECT_TRUE(texts.first().contains(c.said)) << texts.first().toStdString();
        EXPECT_EQ(ServerTableCount(), tables);
        EXPECT_EQ(ServerSettings::ReadEngine(), ServerSettings::Engine::LocalFile);
    }
}

// The shop is first moved with a bare form, and the app is then switched to the server connection.
// The settings now offer export instead of move, and the exported file must reopen with the same
// row counts.
TEST_F(ServerMoveFrmTest, OnAServerTheSettingsOfferTheExportToAFile) {
    {
        TServerMoveFrm form;
        Fill(form);
        form.Move();
    }
    // The counts are taken right after the move, before the app starts working on the server.
    const QStringList moved = TableRowCounts(Target);
    DBMgr::Instance().SetConnection(Target);
    TDatabaseSettingFrm settings;
    settings.show();
    EXPECT_FALSE(settings.MoveButton()->isVisible());
    EXPECT_TRUE(settings.ExportButton()->isVisible());

    dialogs.Clear();
    const QString path = QDir(home.Path()).filePath(QStringLiteral("from-server.data"));
    // Queued so the save-file dialog the export opens answers with this path.
    dialogs.QueueSaveFile(path);
    settings.ExportButton()->Click();
    const QStringList texts = dialogs.Texts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts.first().contains(path)) << texts.first().toStdString();
    // An empty string from Inspect is taken as a sound data file.
    EXPECT_EQ(DatabaseFile::Inspect(path), QString());
    {
        // This block ends the handles to "exported" before removeDatabase at 171, so Qt does not
        // find the connection still in use.
        DatabaseFile::Open(path, QStringLiteral("exported"));
        EXPECT_EQ(TableRowCounts(QStringLiteral("exported")), moved);
        QSqlDatabase::database(QStringLiteral("exported")).close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("exported"));
}

} // namespace
