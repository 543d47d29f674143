/*
 * Tests two SysDao account rules on a DbTest database. When the mail setting is saved with an
 * empty password, the stored password survives only if the server, port, security and user name
 * stay the same. An authority group cannot be deleted while a login belongs to it, and that
 * includes the built-in administrators' group.
 */
#include "dao/DbError.h"
#include "dao/SysDao.h"
#include "support/DbTest.h"

#include <functional>

namespace {

class AccountRulesTest : public DbTest {};

TEST_F(AccountRulesTest, AStoredMailPasswordOnlyServesTheAccountItWasTypedFor) {
    const SendMailInfo typed{QStringLiteral("shop@example.com"),
                             QStringLiteral("shop"),
                             QStringLiteral("M@il-Secret"),
                             QStringLiteral("smtp.example.com"),
                             465,
                             MailSecurity::Smtps};
    // Each change is applied to a copy of the typed setting whose password box is empty; kept says
    // whether the old password must survive the save. Only a new sender address keeps it.
    struct Change {
        const char* what;
        std::function<void(SendMailInfo&)> apply;
        bool kept;
    } const changes[] = {
        {"nothing", [](SendMailInfo&) {}, true},
        {"sender address", [](SendMailInfo& m) { m.MailAddr = QStringLiteral("boss@example.com"); },
         true},
        {"server",
         [](SendMailInfo& m) { m.SendServerAddr = QStringLiteral("smtp.attacker.example"); },
         false},
        {"port", [](SendMailInfo& m) { m.SendServerPort = 2525; }, false},
        {"security", [](SendMailInfo& m) { m.Security = MailSecurity::None; }, false},
        {"user name", [](SendMailInfo& m) { m.MailUserName = QStringLiteral("other"); }, false},
    };
    SysDao dao;
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Every case starts by saving the typed setting with its password, so the cases do not
        // depend on one another.
        dao.SetMailSetting(typed);
        SendMailInfo next = typed;
        next.MailPass.clear(); // the box left empty
        change.apply(next);
        dao.SetMailSetting(next);
        const SendMailInfo read = dao.GetMailSetting();
        // When the password is not kept, the stored password becomes empty rather than staying the
        // old one.
        EXPECT_EQ(read.MailPass, change.kept ? typed.MailPass : QString());
        // The other fields of the change are saved either way.
        EXPECT_EQ(read.SendServerAddr, next.SendServerAddr);
        // A password typed with the change is the account's new one.
        next.MailPass = QStringLiteral("new-secret");
        dao.SetMailSetting(next);
        EXPECT_EQ(dao.GetMailSetting().MailPass, QStringLiteral("new-secret"));
    }
}

TEST_F(AccountRulesTest, AGroupThatUsersBelongToCannotBeDeleted) {
    SysDao dao;
    const qint64 used = dao.InsertAuthGroup(QStringLiteral("仓库"), QStringLiteral("10,12"));
    const qint64 unused = dao.InsertAuthGroup(QStringLiteral("临时"), QStringLiteral("10"));
    EmployeeAuthInfo login;
    login.EmployeeId = 7;
    login.EmployeeName = QStringLiteral("小王");
    login.AuthGroupId = used;
    login.LoginName = QStringLiteral("wang");
    login.LoginPass = QStringLiteral("pw");
    dao.InsertEmployeeLogin(login);

    try {
        dao.DeleteAuthGroup(used);
        ADD_FAILURE() << "a group in use was deleted";
    } catch (const DbError& e) {
        // The refusal is a DbError with code 0 and exactly this text.
        EXPECT_EQ(e.Text(), QStringLiteral("此权限组正在被使用,不能被删除!"));
        EXPECT_EQ(e.Code(), 0);
    }
    // Six groups after adding two means four were there before; the count goes 6, then 5 after the
    // unused group goes, then 4 at the end.
    EXPECT_EQ(Count(QStringLiteral("AuthGroup")), 6);
    // Its member still logs in; the built-in administrators' group is in use too.
    LoginInfo info;
    EXPECT_EQ(dao.Login(QStringLiteral("wang"), QStringLiteral("pw"), info), SysDao::LoginOk);
    // The administrators' group is refused in the same way, since it is in use.
    EXPECT_THROW(dao.DeleteAuthGroup(SysDao::AdminGroup), DbError);

    dao.DeleteAuthGroup(unused);
    EXPECT_EQ(Count(QStringLiteral("AuthGroup")), 5);
    // Once its last member's login is gone, the group may go.
    dao.DeleteEmployeeLogin(login);
    dao.DeleteAuthGroup(used);
    EXPECT_EQ(Count(QStringLiteral("AuthGroup")), 4);
}

} // namespace
