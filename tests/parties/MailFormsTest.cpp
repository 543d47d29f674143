/*
 * Runs the mail window and the mail settings dialog against a real SMTP exchange on loopback and
 * against the database where the account is kept. SmtpServer makes a self-signed certificate with
 * openssl, starts the server script with it, and reads the port it prints. Later it reads each
 * received message back as JSON from its output folder. MailFormsTest grants the mail and settings
 * permissions, registers both forms, and StoreAccount writes the account through SysDao before a
 * window reads it. SendTo opens the mail window, fills it, clicks send and waits for
 * SendingFinished, so a send test starts a server, stores its port, then sends.
 */
#include "core/settings/CommonInfo.h"
#include "core/settings/SettingsFile.h"
#include "dao/AppPaths.h"
#include "dao/SysDao.h"
#include "parties/TClientMailFrm.h"
#include "parties/TMailSettingFrm.h"
#include "shell/AppForms.h"
#include "shell/TMyButton1.h"
#include "shell/Toolbar.h"
#include "support/DbTest.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

// The login the server is started with and the account stores by default; tests that need a
// refused login pass another password.
const QString User = QStringLiteral("shop@mail.test");
const QString Password = QStringLiteral("Sm7p-secret");

// A loopback SMTP server (tests/parties/smtp_server.py) with a certificate
// made for it, login required. It ends with the object.
class SmtpServer {
public:
    // Whether TLS starts on connect or after STARTTLS; passed to the script as "tls" or
    // "starttls".
    enum Mode { ImplicitTls, StartTls };

    // All setup happens here: the certificate, then the server, then the port. A failure is
    // reported with ADD_FAILURE and construction carries on, so the test fails on its own checks.
    explicit SmtpServer(Mode mode, const QString& password = Password) {
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                       "-nodes", "-days", "2", "-subj", "/CN=localhost", "-addext",
                       "subjectAltName=DNS:localhost,IP:127.0.0.1", "-keyout", Path("key.pem"),
                       "-out", CaFile()});
        // Gives openssl 30 s; a timeout or a non-zero exit fails the test with openssl's stderr.
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
            ADD_FAILURE() << "openssl: " << openssl.readAllStandardError().toStdString();
        // Created before the server starts, because the server is handed this folder to write
        // messages into.
        QDir().mkpath(Path("out"));
        // Uses the system interpreter when it exists, otherwise whatever python3 the path resolves
        // to.
        const QString python = QFile::exists(QStringLiteral("/usr/bin/python3"))
                                   ? QStringLiteral("/usr/bin/python3")
                                   : QStringLiteral("python3");
        // SMTP_SERVER_SCRIPT is a path literal defined by the build. The arguments are the mode,
        // certificate, key, login, password and output folder.
        process_.start(python, {QStringLiteral(SMTP_SERVER_SCRIPT),
                                mode == ImplicitTls ? "tls" : "starttls", CaFile(), Path("key.pem"),
                                User, password, Path("out")});
        // Waits until a whole line is buffered. A wait that sees no new data for 30 s also ends
        // the loop.
        while (process_.waitForReadyRead(30000) && !process_.canReadLine()) {
        }
        const QByteArray line = process_.readLine().trimmed();
        if (!line.startsWith("PORT "))
            ADD_FAILURE() << "no SMTP server: " << process_.readAllStandardError().toStdString();
        // Skips the five characters of "PORT ": "PORT 40123" gives 40123.
        port_ = line.mid(5).toInt();
    }
    // Closes the server's input, allows 10 s for it to exit, kills it if it has not, then waits up
    // to 5 s more, so no process outlives the test.
    ~SmtpServer() {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(10000))
            process_.kill();
        process_.waitForFinished(5000);
    }

    int Port() const { return port_; }
    // The certificate file, which SetCaFile trusts in the tests that need a verified connection.
    QString CaFile() const { return Path("cert.pem"); }
    // What the server received, in order.
    QList<QJsonObject> Messages() const {
        QList<QJsonObject> messages;
        QDir out(Path("out"));
        // Only .json files, sorted by name, so the order follows the file names the server wrote.
        for (const QString& name :
             out.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
            QFile file(out.filePath(name));
            file.open(QIODevice::ReadOnly);
            messages << QJsonDocument::fromJson(file.readAll()).object();
        }
        return messages;
    }

private:
    // Every file lives in the temporary folder, which is removed together with the object.
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir_;
    QProcess process_;
    int port_ = 0;
};

class MailFormsTest : public DbTest {
protected:
    // Grants the three rights the forms check and registers fresh forms, kept in settings and mail
    // so the tests can drive them directly.
    void SetUp() override {
        DbTest::SetUp();
        LoginInfo login; // mail to clients and suppliers, and the mail settings
        for (Permission right :
             {Permission::ClientMail, Permission::SupplierMail, Permission::Purchasing})
            login.Permissions[static_cast<int>(right)] = true;
        CommonInfo::Instance().SetLogin(login);
        AppForms::Instance().Add(QStringLiteral("TMailSettingFrm"), settings = new TMailSettingFrm);
        AppForms::Instance().Add(QStringLiteral("TClientMailFrm"), mail = new TClientMailFrm);
    }
    // Clears the registered forms before the database is torn down.
    void TearDown() override {
        AppForms::Instance().Clear();
        DbTest::TearDown();
    }

    static void StoreAccount(MailSecurity security, int port, const QString& password = Password) {
        SendMailInfo account;
        account.MailAddr = User;
        account.MailUserName = User;
        account.MailPass = password;
        account.SendServerAddr = QStringLiteral("127.0.0.1");
        account.SendServerPort = port;
        account.Security = security;
        SysDao().SetMailSetting(account);
    }
    // Opens the mail window on `addresses`, lets `fill` type, sends and waits
    // until the run is over. Returns the status box's lines.
    QStringList SendTo(const QStringList& addresses,
                       const std::function<void(TClientMailFrm&)>& fill = {}) {
        dialogs.QueueModal([&](QDialog&) {}); // stays open: sending needs the window
        OpenMailForm(addresses);
        if (fill)
            fill(*mail);
        // Made before the click, since with no addresses or no account the signal can arrive
        // before SendClicked returns.
        QSignalSpy finished(mail, &TClientMailFrm::SendingFinished);
        mail->SendClicked();
        // Either the run has already finished, or up to 90 s of event loop is allowed for it to
        // end. Either way, sending must be over afterwards.
        EXPECT_TRUE(!finished.isEmpty() || finished.wait(90000));
        EXPECT_FALSE(mail->Sending());
        // One entry per status line. Tests compare address lines with startsWith, so text after
        // the fixed part is allowed.
        return mail->StatusBox()->toPlainText().split(QLatin1Char('\n'));
    }
    static QString Ok(const QString& address) {
        return QStringLiteral("发送邮件至") + address + QStringLiteral("成功!");
    }
    // Only the fixed start of a failure line; the tests match it with startsWith.
    static QString Failed(const QString& address) {
        return QStringLiteral("发送邮件至") + address +
               QStringLiteral("失败!请检查发送邮箱设置是否正确!");
    }

    // Scripts and records each message box and modal form that the tests trigger.
    ScriptedDialogs dialogs;
    TMailSettingFrm* settings = nullptr;
    TClientMailFrm* mail = nullptr;
};

// The first run has no CA file, so the self-signed server is refused and receives nothing. After
// SetCaFile, each address gets one message, with the surrounding spaces trimmed from the subject
// and the body, emoji included, unchanged.
TEST_F(MailFormsTest, ImplicitTlsDeliversOneUtf8MessagePerAddress) {
    SmtpServer server(SmtpServer::ImplicitTls);
    StoreAccount(MailSecurity::Smtps, server.Port());
    const QString subject = QStringLiteral("新品上架：春季连衣裙全场五折，会员再享九五折优惠🎉");
    const QString body = QStringLiteral("尊敬的客户：\n您好！本店新品已经上架。\n😀 欢迎选购");
    const auto fill = [&](TClientMailFrm& form) {
        form.SubjectBox()->setText(QStringLiteral("  ") + subject + QStringLiteral(" "));
        form.BodyBox()->setPlainText(body);
    };

    // The server's certificate is checked: unknown to the system, it is refused.
    EXPECT_TRUE(SendTo({QStringLiteral("ann@client.test")}, fill)
                    .first()
                    .startsWith(Failed(QStringLiteral("ann@client.test"))));
    EXPECT_TRUE(server.Messages().isEmpty());

    mail->SetCaFile(server.CaFile());
    // Drops the first run's finish message, so only the second run's is checked.
    dialogs.Clear();
    const QStringList lines =
        SendTo({QStringLiteral("ann@client.test"), QStringLiteral("bob@client.test")}, fill);
    EXPECT_EQ(lines, (QStringList{Ok(QStringLiteral("ann@client.test")),
                                  Ok(QStringLiteral("bob@client.test")),
                                  QStringLiteral("发送完毕:成功2封,失败0封。")}));
    EXPECT_EQ(dialogs.Texts(), QStringList{"发送完毕!"});

    const QList<QJsonObject> got = server.Messages();
    ASSERT_EQ(got.size(), 2);
    QStringList ids;
    for (int i = 0; i < 2; ++i) {
        const QString to =
            i == 0 ? QStringLiteral("ann@client.test") : QStringLiteral("bob@client.test");
        const QJsonObject& m = got[i];
        // Envelope sender, From and Reply-To are the account, and each message names only its own
        // recipient.
        EXPECT_EQ(m["mail_from"].toString(), User);
        EXPECT_EQ(m["rcpt_tos"].toArray(), QJsonArray{to});
        EXPECT_EQ(m["from"].toString(), User);
        EXPECT_EQ(m["reply_to"].toString(), User);
        EXPECT_EQ(m["to"].toString(), to);
        EXPECT_EQ(m["subject"].toString(), subject);
        EXPECT_EQ(m["parts"].toObject()["text/plain"].toString(), body);
        EXPECT_FALSE(m["parts"].toObject().contains(QStringLiteral("text/html")));
        // Each message carries a date and its own non-empty Message-ID, checked as distinct below.
        EXPECT_FALSE(m["date"].toString().isEmpty());
        ids << m["message_id"].toString();
    }
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_FALSE(ids[0].isEmpty());
}

// With the HTML button on, the body goes out as the only part, text/html, with no plain part.
TEST_F(MailFormsTest, StartTlsWithLoginSendsTheHtmlPart) {
    SmtpServer server(SmtpServer::StartTls);
    StoreAccount(MailSecurity::StartTls, server.Port());
    mail->SetCaFile(server.CaFile());
    const QString html = QStringLiteral("<p>你好，<b>张三</b>！</p>");
    const QStringList lines = SendTo({QStringLiteral("zhang@client.test")}, [&](TClientMailFrm& f) {
        f.SubjectBox()->setText(QStringLiteral("周末特惠"));
        f.BodyBox()->setPlainText(html);
        f.HtmlButton()->setChecked(true);
    });
    EXPECT_EQ(lines.first(), Ok(QStringLiteral("zhang@client.test")));
    const QList<QJsonObject> got = server.Messages();
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0]["subject"].toString(), QStringLiteral("周末特惠"));
    EXPECT_EQ(got[0]["to"].toString(), QStringLiteral("zhang@client.test"));
    EXPECT_EQ(got[0]["parts"].toObject()["text/html"].toString(), html);
    EXPECT_FALSE(got[0]["parts"].toObject().contains(QStringLiteral("text/plain")));
}

// Each address is still tried and logged on its own when the login fails, and the summary counts 0
// sent and 2 failed.
TEST_F(MailFormsTest, WrongPasswordFailsEveryAddressAndTheRunGoesOn) {
    SmtpServer server(SmtpServer::StartTls);
    StoreAccount(MailSecurity::StartTls, server.Port(), QStringLiteral("not-the-password"));
    mail->SetCaFile(server.CaFile());
    const QStringList lines =
        SendTo({QStringLiteral("a@client.test"), QStringLiteral("b@client.test")});
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith(Failed(QStringLiteral("a@client.test"))));
    EXPECT_TRUE(lines[1].startsWith(Failed(QStringLiteral("b@client.test"))));
    EXPECT_EQ(lines[2], QStringLiteral("发送完毕:成功0封,失败2封。"));
    EXPECT_EQ(dialogs.Texts().last(), QStringLiteral("发送完毕!"));
    EXPECT_TRUE(server.Messages().isEmpty());
}

// Listening on a free port and then closing it leaves a port that refuses connections. The empty
// address is tried and reported like the others, so there are three failures plus the summary.
TEST_F(MailFormsTest, WrongServerFailsEveryAddressIncludingEmptyOnes) {
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const int port = closed.serverPort();
    closed.close(); // nothing listens there now
    StoreAccount(MailSecurity::Smtps, port);
    const QStringList lines =
        SendTo({QStringLiteral("a@client.test"), QString(), QStringLiteral("c@client.test")});
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(Failed(QStringLiteral("a@client.test"))));
    EXPECT_TRUE(lines[1].startsWith(Failed(QString())));
    EXPECT_TRUE(lines[2].startsWith(Failed(QStringLiteral("c@client.test"))));
    EXPECT_EQ(lines[3], QStringLiteral("发送完毕:成功0封,失败3封。"));
    EXPECT_EQ(dialogs.Texts().last(), QStringLiteral("发送完毕!"));
}

// StopClicked must end the run while the first address is still waiting for a greeting. The send
// picture stays disabled until the run ends.
TEST_F(MailFormsTest, StopEndsARunAgainstAServerThatNeverAnswers) {
    QTcpServer silent; // takes connections and never greets
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    StoreAccount(MailSecurity::Smtps, silent.serverPort());
    dialogs.QueueModal([](QDialog&) {});
    OpenMailForm({QStringLiteral("a@client.test"), QStringLiteral("b@client.test")});
    QSignalSpy finished(mail, &TClientMailFrm::SendingFinished);
    mail->SendClicked();
    EXPECT_TRUE(mail->Sending());
    EXPECT_FALSE(mail->Pictures()->PictureAt(0)->isEnabled()); // no second run meanwhile
    mail->StopClicked();
    ASSERT_TRUE(finished.wait(60000));
    const QStringList lines = mail->StatusBox()->toPlainText().split(QLatin1Char('\n'));
    // The stop notice is logged first, before any address line.
    EXPECT_EQ(lines.first(), QStringLiteral("正在停止发送..."));
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("发送已停止:成功0封")));
    // At most the notice, one address line and the summary.
    EXPECT_LE(lines.size(), 3); // the second address was never tried
    EXPECT_TRUE(mail->Pictures()->PictureAt(0)->isEnabled());
}

// With no addresses, nothing connects to the stored port, yet the summary and the finish box still
// appear.
TEST_F(MailFormsTest, EmptyListSendsNothingAndSaysSo) {
    StoreAccount(MailSecurity::Smtps, 465);
    EXPECT_EQ(SendTo({}), QStringList{"发送完毕:成功0封,失败0封。"});
    EXPECT_EQ(dialogs.Texts(), QStringList{"发送完毕!"});
}

// With no account stored, opening the window warns once and sending warns again without starting.
// The window still opens with both addresses, the empty one included, the default subject and
// body, and plain text chosen.
TEST_F(MailFormsTest, UnfinishedSettingsAreToldButTheWindowOpens) {
    dialogs.QueueModal([](QDialog& d) {
        auto& form = static_cast<TClientMailFrm&>(d);
        EXPECT_EQ(form.Addresses()->count(), 2);
        EXPECT_EQ(form.SubjectBox()->text(), QStringLiteral("邮件标题"));
        EXPECT_EQ(form.BodyBox()->toPlainText(), QStringLiteral("邮件正文"));
        EXPECT_TRUE(form.TextButton()->isChecked());
        form.SendClicked();
        EXPECT_FALSE(form.Sending());
    });
    OpenMailForm({QStringLiteral("a@client.test"), QString()});
    const QString unfinished =
        QStringLiteral("您还未完成发送邮箱信息设置,请先设置后再使用本模块功能!");
    EXPECT_EQ(dialogs.Texts(), (QStringList{unfinished, unfinished}));
    EXPECT_EQ(dialogs.ModalForms(), QStringList{"TClientMailFrm"});
}

// The settings dialog opened from the mail window saves to the store that the next send reads. The
// send then runs to its finish without the unfinished-settings warning.
TEST_F(MailFormsTest, SettingsSavedFromTheWindowServeItsNextSending) {
    dialogs.QueueModal([this](QDialog& d) {
        auto& form = static_cast<TClientMailFrm&>(d);
        // Queued from inside the first handler, so it answers the settings dialog that
        // SettingsClicked opens modally.
        dialogs.QueueModal([](QDialog& s) {
            auto& setting = static_cast<TMailSettingFrm&>(s);
            setting.SenderBox()->setText(User);
            setting.UserBox()->setText(User);
            setting.PasswordBox()->setText(Password);
            setting.ServerBox()->setText(QStringLiteral("127.0.0.1"));
            setting.Save();
        });
        form.SettingsClicked();
        const SendMailInfo stored = SysDao().GetMailSetting();
        EXPECT_EQ(stored.MailAddr, User);
        EXPECT_EQ(stored.MailUserName, User);
        EXPECT_EQ(stored.MailPass, Password);
        EXPECT_EQ(stored.SendServerAddr, QStringLiteral("127.0.0.1"));
        QSignalSpy finished(&form, &TClientMailFrm::SendingFinished);
        form.SendClicked();
        EXPECT_TRUE(finished.wait(60000));
    });
    OpenMailForm({});
    const QString unfinished =
        QStringLiteral("您还未完成发送邮箱信息设置,请先设置后再使用本模块功能!");
    EXPECT_EQ(dialogs.Texts(), (QStringList{unfinished, "保存成功!", "发送完毕!"}));
    EXPECT_EQ(dialogs.ModalForms(), (QStringList{"TClientMailFrm", "TMailSettingFrm"}));
}

// Blank or all-space input counts as empty, and a missing dot or a missing local part is refused.
// The same valid address may be added twice, leaving 2 entries.
TEST_F(MailFormsTest, AddressesAreCheckedWhenAddedAndRemovedBySelection) {
    struct {
        const char* typed;
        const char* message;
    } const cases[] = {
        {"", "新增邮件地址不能为空！"},
        {"   ", "新增邮件地址不能为空！"},
        {"ann@shopcn", "邮件地址格式不正确!"},
        {"@shop.cn", "邮件地址格式不正确!"},
        {"ann@shop.cn", ""},
        {"ann@shop.cn", ""}, // duplicates are allowed
    };
    mail->show();
    for (const auto& c : cases) {
        dialogs.Clear();
        mail->NewAddressBox()->setText(QString::fromUtf8(c.typed));
        mail->AddAddressClicked();
        EXPECT_EQ(dialogs.Texts().join(QString()), QString::fromUtf8(c.message)) << c.typed;
    }
    EXPECT_EQ(mail->Addresses()->count(), 2);
    // Row -1 leaves no current row.
    mail->Addresses()->setCurrentRow(-1);
    mail->DeleteAddressClicked(); // nothing selected: nothing removed
    EXPECT_EQ(mail->Addresses()->count(), 2);
    mail->Addresses()->setCurrentRow(0);
    mail->DeleteAddressClicked();
    EXPECT_EQ(mail->Addresses()->count(), 1);
}

// One row of the settings check: the sender, server and port typed, the expected message, and what
// the port box shows afterwards.
struct SettingCase {
    const char* sender;
    const char* server;
    const char* port;
    const char* message; // "" when stored
    const char* portAfter;
};

// An empty sender and server are accepted; only filled ones are format-checked. An empty port is
// refused but the box is reset to 465, while an out-of-range port is left as typed.
TEST_F(MailFormsTest, SettingsAreCheckedBeforeAnythingIsStored) {
    const SettingCase cases[] = {
        {"shop@mailcn", "smtp.mail.cn", "465", "发送邮箱格式有误!", "465"},
        {"@mail.cn", "smtp.mail.cn", "465", "发送邮箱格式有误!", "465"},
        {"shop@mail.cn", ".smtp.mail.cn", "465", "发送服务器格式有误!", "465"},
        {"shop@mail.cn", "smtp.mail.cn.", "465", "发送服务器格式有误!", "465"},
        {"shop@mail.cn", "smtp.mail.cn", "", "发送端口不能为空,默认为465!", "465"},
        {"shop@mail.cn", "smtp.mail.cn", "0", "发送端口必须在1到65535之间!", "0"},
        {"shop@mail.cn", "smtp.mail.cn", "70000", "发送端口必须在1到65535之间!", "70000"},
        {"", "", "25", "", "25"},
        {"shop@mail.cn", "smtp.mail.cn", "994", "", "994"},
    };
    settings->show();
    for (const SettingCase& c : cases) {
        SCOPED_TRACE(std::string(c.sender) + " | " + c.server + " | " + c.port);
        dialogs.Clear();
        settings->SenderBox()->setText(QString::fromUtf8(c.sender));
        settings->ServerBox()->setText(QString::fromUtf8(c.server));
        settings->PortBox()->setText(QString::fromUtf8(c.port));
        settings->Save();
        const QString message = QString::fromUtf8(c.message);
        EXPECT_EQ(dialogs.Texts(), QStringList{message.isEmpty() ? "保存成功!" : message});
        EXPECT_EQ(settings->PortBox()->text(), QString::fromUtf8(c.portAfter));
        const SendMailInfo stored = SysDao().GetMailSetting();
        if (message.isEmpty()) {
            EXPECT_EQ(stored.MailAddr, QString::fromUtf8(c.sender));
            EXPECT_EQ(stored.SendServerPort, QString::fromUtf8(c.port).toInt());
        } else {
            // This holds because the only accepted row with smtp.mail.cn comes last, so no refused
            // row types a server that is already stored.
            EXPECT_NE(stored.SendServerAddr, QString::fromUtf8(c.server));
        }
    }
}

// Smtps with port 465 is the default. StartTls presets 587 silently; None presets 25 with one
// clear-text warning. A typed port overrides the preset, and both the choice and the port survive
// a hide and show.
TEST_F(MailFormsTest, SecurityChoiceIsStoredAndClearTextIsWarnedAbout) {
    settings->show();
    EXPECT_TRUE(settings->SecurityButton(MailSecurity::Smtps)->isChecked()); // the default
    EXPECT_EQ(settings->PortBox()->text(), QStringLiteral("465"));
    settings->SecurityButton(MailSecurity::StartTls)->click();
    EXPECT_EQ(settings->PortBox()->text(), QStringLiteral("587")); // follows the usual port
    EXPECT_TRUE(dialogs.Texts().isEmpty());
    settings->SecurityButton(MailSecurity::None)->click();
    ASSERT_EQ(dialogs.Texts(ScriptedDialogs::Kind::Warning).size(), 1);
    EXPECT_TRUE(dialogs.Texts().first().contains(QStringLiteral("明文")));
    EXPECT_EQ(settings->PortBox()->text(), QStringLiteral("25"));
    settings->SecurityButton(MailSecurity::StartTls)->click();
    // Typed after the choice, so the preset does not replace it.
    settings->PortBox()->setText(QStringLiteral("2525"));
    settings->Save();
    EXPECT_EQ(SysDao().GetMailSetting().Security, MailSecurity::StartTls);
    EXPECT_EQ(SysDao().GetMailSetting().SendServerPort, 2525);
    settings->hide();
    settings->show();
    EXPECT_TRUE(settings->SecurityButton(MailSecurity::StartTls)->isChecked());
    EXPECT_EQ(settings->PortBox()->text(), QStringLiteral("2525"));
}

// Changing server, port, security or user name shows a note and empties the kept-password
// placeholder until a password is typed or the change is undone. Saving such a change with an
// empty box clears the stored password.
TEST_F(MailFormsTest, ChangingTheAccountDropsTheStoredPasswordAndTheNoteSaysSo) {
    StoreAccount(MailSecurity::Smtps, 465);
    settings->show();
    QLabel* note = settings->PasswordNote();
    EXPECT_TRUE(note->isHidden());
    EXPECT_FALSE(settings->PasswordBox()->placeholderText().isEmpty()); // "kept"

    // Each of server, port, security and user name: the note while it differs.
    const std::function<void(bool)> changes[] = {
        [&](bool on) {
            settings->ServerBox()->setText(on ? QStringLiteral("smtp.elsewhere.test")
                                              : QStringLiteral("127.0.0.1"));
        },
        [&](bool on) {
            settings->PortBox()->setText(on ? QStringLiteral("2465") : QStringLiteral("465"));
        },
        [&](bool on) {
            // Switching security also presets a port, so the port is set back to 465 to change
            // only the security.
            settings->SecurityButton(on ? MailSecurity::StartTls : MailSecurity::Smtps)->click();
            settings->PortBox()->setText(QStringLiteral("465"));
        },
        [&](bool on) { settings->UserBox()->setText(on ? QStringLiteral("other") : User); },
    };
    for (const auto& change : changes) {
        change(true);
        EXPECT_FALSE(note->isHidden());
        EXPECT_TRUE(note->text().contains(QStringLiteral("请重新输入密码")));
        EXPECT_TRUE(settings->PasswordBox()->placeholderText().isEmpty());
        // It is cleared again afterwards, so the next change starts from an empty box.
        settings->PasswordBox()->setText(QStringLiteral("typed")); // typed again: nothing to say
        EXPECT_TRUE(note->isHidden());
        settings->PasswordBox()->clear();
        change(false);
        EXPECT_TRUE(note->isHidden());
    }

    // Saved with the box empty: the old password is gone and the user is told.
    dialogs.Clear();
    settings->ServerBox()->setText(QStringLiteral("smtp.elsewhere.test"));
    settings->Save();
    EXPECT_EQ(dialogs.Texts(),
              QStringList{QStringLiteral("保存成功!因更改了服务器、端口、加密方式或登录名,"
                                         "原密码已清除,请重新输入密码后再保存。")});
    // The stored password is now empty, and the note asks for a new one.
    EXPECT_EQ(SysDao().GetMailSetting().MailPass, QString());
    EXPECT_EQ(SysDao().GetMailSetting().SendServerAddr, QStringLiteral("smtp.elsewhere.test"));
    EXPECT_FALSE(note->isHidden());
    EXPECT_EQ(note->text(), QStringLiteral("尚未保存密码,请输入密码。"));

    // Saving with a typed password stores it and hides the note.
    settings->PasswordBox()->setText(Password);
    settings->Save();
    EXPECT_EQ(SysDao().GetMailSetting().MailPass, Password);
    EXPECT_TRUE(note->isHidden());
}

// Searches the database file, its WAL file and the settings file for the password, as UTF-8 and as
// UTF-16. The box is empty after save and after reopening, and saving with it empty keeps the
// stored password.
TEST_F(MailFormsTest, PasswordIsNeverReadableInTheDatabaseTheSettingsFileOrTheDialog) {
    // Makes the settings file exist, so the search below has a file to read.
    WriteDbPaths(dbPath, AppPaths::DefaultBakDir());
    settings->show();
    EXPECT_EQ(settings->PasswordBox()->echoMode(), QLineEdit::Password);
    settings->SenderBox()->setText(User);
    settings->UserBox()->setText(User);
    settings->PasswordBox()->setText(Password);
    settings->ServerBox()->setText(QStringLiteral("smtp.mail.test"));
    settings->Save();
    EXPECT_EQ(dialogs.Texts(), QStringList{"保存成功!"});
    EXPECT_TRUE(settings->PasswordBox()->text().isEmpty());

    settings->hide();
    settings->show();
    EXPECT_TRUE(settings->PasswordBox()->text().isEmpty());
    EXPECT_FALSE(settings->PasswordBox()->placeholderText().isEmpty()); // "kept"
    settings->Save();                                                   // the empty box keeps it
    EXPECT_EQ(SysDao().GetMailSetting().MailPass, Password);

    for (const QString& path : {dbPath, dbPath + QStringLiteral("-wal"), AppPaths::IniFile()}) {
        QFile file(path);
        // A missing WAL file is allowed, but the settings file must open.
        if (!file.open(QIODevice::ReadOnly)) {
            EXPECT_NE(path, AppPaths::IniFile()) << "the settings file was written";
            continue;
        }
        const QByteArray bytes = file.readAll();
        EXPECT_FALSE(bytes.contains(Password.toUtf8())) << path.toStdString();
        // The UTF-16 form in host byte order, 2 bytes per code unit, catches a store that writes
        // QString data raw.
        const QByteArray utf16(reinterpret_cast<const char*>(Password.utf16()),
                               Password.size() * 2);
        EXPECT_FALSE(bytes.contains(utf16)) << path.toStdString();
    }
}

} // namespace
