/*
 * Exercises the system data-access layer against the test database of the DbTest fixture. It
 * covers logins and their permission flags, stored password hashes, administrator and staff login
 * rows, authority groups, code lists, the mail, work-time, salary and picture-folder settings,
 * refusal of stale settings saves, working days and backups. Tests write through SysDao (and
 * ShopDao, BooksDao and BackupDao). They then read back either through the same DAO or with raw
 * SQL via the fixture's Value and Count helpers, so both the API and the stored rows are checked.
 * Every test starts from the fixture's seeded data, which includes an administrator whose ids are
 * all 1.
 */
#include "dao/SysDao.h"
#include "core/settings/SettingsFile.h"
#include "dao/AppPaths.h"
#include "dao/BackupDao.h"
#include "dao/BooksDao.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "dao/DbError.h"
#include "dao/PasswordHash.h"
#include "dao/SecretBox.h"
#include "dao/ShopDao.h"
#include "support/DbTest.h"
#include "support/InjectedFailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <functional>
#include <set>

namespace {

// Adds helpers that run raw SQL, create a login with a group of its own, collect a LoginInfo's
// flags and read the raw stored password.
class SysDaoTest : public DbTest {
protected:
    // Runs a statement on the shared connection. A fatal assertion in a void helper only returns
    // from the helper, so a failed statement is reported with its SQL text but the calling test
    // keeps going.
    static void Exec(const QString& sql) {
        QSqlQuery query(DBMgr::Instance().GetConnection());
        ASSERT_TRUE(query.exec(sql)) << sql.toStdString();
    }
    // A login in a new group with the given permission string.
    qint64 AddGroupLogin(const QString& login, const QString& password, const QString& rights) {
        SysDao dao;
        // Each call makes a fresh group, so the login carries only the rights passed in. Two calls
        // with the same login make two groups and two login rows.
        const qint64 group = dao.InsertAuthGroup(QStringLiteral("组") + login, rights);
        EmployeeAuthInfo info;
        // A fixed employee id; the tests that use this helper check only the login row and its
        // group.
        info.EmployeeId = 500;
        info.EmployeeName = login;
        info.AuthGroupId = group;
        info.LoginName = login;
        info.LoginPass = password;
        dao.InsertEmployeeLogin(info);
        // InsertEmployeeLogin fills LoginUserId in the struct it is given, which is why the id is
        // read from info after the call.
        return info.LoginUserId;
    }
    // Collects every index from 0 to FlagCount-1 that Has reports, giving a set that compares
    // directly with the case tables; a LoginInfo nobody filled gives an empty set.
    static std::set<int> Flags(const LoginInfo& info) {
        std::set<int> flags;
        for (int n = 0; n < LoginInfo::FlagCount; ++n)
            if (info.Has(n))
                flags.insert(n);
        return flags;
    }
    // Reads the LoginPass column itself, so tests can inspect the stored hash string instead of
    // going through Login.
    static QString StoredPass(qint64 loginUserId) {
        return Value(
                   QStringLiteral("select LoginPass from LoginUser where Id = %1").arg(loginUserId))
            .toString();
    }
};

// The full flag set, which the built-in administrator is expected to get.
std::set<int> AllFlags() {
    std::set<int> all;
    for (int n = 0; n < LoginInfo::FlagCount; ++n)
        all.insert(n);
    return all;
}

// The seeded Admin first gets a known password. Three helper logins then cover an empty rights
// string, a rights string with blanks and out-of-range entries, and a login with no password.
TEST_F(SysDaoTest, LoginTable) {
    SysDao dao;
    dao.SetLoginPassword(1, QStringLiteral("Secret7"));
    AddGroupLogin(QStringLiteral("empty"), QStringLiteral("pw"), QString());
    // Only 0, 3 and 30 survive from "0, 3,30,32,-1": the blank before 3 is trimmed, and 32 and -1
    // fall outside the flag range and are dropped.
    AddGroupLogin(QStringLiteral("trim"), QStringLiteral("pw"), QStringLiteral("0, 3,30,32,-1"));
    // No password is stored here, so only an empty attempt succeeds; "x" and even "0" are rejected
    // below.
    AddGroupLogin(QStringLiteral("nopass"), QString(), QStringLiteral("5"));

    // Matching is exact. A trailing blank or a different letter case in the login name gives
    // NoSuchLogin, while a password that differs only in case gives WrongPassword.
    struct Case {
        const char* login;
        const char* password;
        int result;
        std::set<int> flags;
    } const cases[] = {
        {"Nobody", "Secret7", SysDao::NoSuchLogin, {}},
        {"Admin", "wrong", SysDao::WrongPassword, {}},
        {"Admin", "secret7", SysDao::WrongPassword, {}},
        {"Admin", "", SysDao::WrongPassword, {}},
        {"Admin", "Secret7", SysDao::LoginOk, AllFlags()},
        {"Admin ", "Secret7", SysDao::NoSuchLogin, {}},
        {"admin", "Secret7", SysDao::NoSuchLogin, {}},
        {"empty", "pw", SysDao::LoginOk, {}},
        {"trim", "pw", SysDao::LoginOk, {0, 3, 30}},
        {"nopass", "", SysDao::LoginOk, {5}},
        {"nopass", "x", SysDao::WrongPassword, {}},
        {"nopass", "0", SysDao::WrongPassword, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.login) + "/" + c.password);
        LoginInfo info;
        // Every failing case expects an empty flag set, so the flag check also proves that a
        // rejected login grants nothing.
        EXPECT_EQ(dao.Login(QString::fromUtf8(c.login), QString::fromUtf8(c.password), info),
                  c.result);
        EXPECT_EQ(Flags(info), c.flags);
    }

    // Three tries, the third right: nothing is counted between tries.
    LoginInfo info;
    // The test expects the raw values 2 and 0 here, the results the table gives for a wrong and a
    // right Admin password. Failed tries are not counted, so the third, right try still succeeds.
    EXPECT_EQ(dao.Login(QStringLiteral("Admin"), QStringLiteral("a"), info), 2);
    EXPECT_EQ(dao.Login(QStringLiteral("Admin"), QStringLiteral("b"), info), 2);
    EXPECT_EQ(dao.Login(QStringLiteral("Admin"), QStringLiteral("Secret7"), info), 0);
    // On success info is filled from the seeded administrator's rows, whose ids are all 1,
    // together with its group's name.
    EXPECT_EQ(info.UserId, 1);
    EXPECT_EQ(info.LoginUserId, 1);
    EXPECT_EQ(info.UserName, QStringLiteral("Admin"));
    EXPECT_EQ(info.AuthGroupId, 1);
    EXPECT_EQ(info.UserIdInGroup, 1);
    EXPECT_EQ(info.AuthGroupName, QStringLiteral("系统管理员"));
}

TEST_F(SysDaoTest, LoginUsesTheFirstOfTwoRowsAndRejectsAPieceThatIsNoNumber) {
    AddGroupLogin(QStringLiteral("twice"), QStringLiteral("first"), QStringLiteral("1"));
    AddGroupLogin(QStringLiteral("twice"), QStringLiteral("second"), QStringLiteral("2"));
    SysDao dao;
    LoginInfo info;
    // Only the first row with this login name is used. The second row's password is rejected
    // although it matches that row, and the first row's flag 1 is what the login gets.
    EXPECT_EQ(dao.Login(QStringLiteral("twice"), QStringLiteral("second"), info), 2);
    EXPECT_EQ(dao.Login(QStringLiteral("twice"), QStringLiteral("first"), info), 0);
    EXPECT_TRUE(info.Has(1));

    AddGroupLogin(QStringLiteral("bad"), QString(), QStringLiteral("1,x"));
    // A rights piece that is not a number makes Login itself throw std::invalid_argument;
    // out-of-range numbers are only dropped. The password is empty, so the rights string is
    // reached.
    EXPECT_THROW(dao.Login(QStringLiteral("bad"), QString(), info), std::invalid_argument);
}

TEST_F(SysDaoTest, StoredPasswordsAreArgon2idStringsAndZeroMeansNone) {
    SysDao dao;
    AdminInfo admin;
    admin.UserName = QStringLiteral("王芳");
    admin.LoginName = QStringLiteral("wang");
    admin.LoginPass = QStringLiteral("pässwort 1");
    dao.InsertAdmin(admin);
    const qint64 staff = AddGroupLogin(QStringLiteral("li"), QStringLiteral("li-pass"), "2");
    dao.SetLoginPassword(1, QStringLiteral("admin-pass"));

    // The same checks run for a password written by InsertAdmin, by InsertEmployeeLogin and by
    // SetLoginPassword.
    for (auto [id, plain] : {std::pair{admin.LoginUserId, QStringLiteral("pässwort 1")},
                             std::pair{staff, QStringLiteral("li-pass")},
                             std::pair{qint64(1), QStringLiteral("admin-pass")}}) {
        const QString stored = StoredPass(id);
        EXPECT_TRUE(stored.startsWith(QStringLiteral("$argon2id$"))) << stored.toStdString();
        // The plain text must appear nowhere in the stored string, and appending one character
        // must make the match fail.
        EXPECT_FALSE(stored.contains(plain));
        EXPECT_TRUE(PasswordHash::Matches(stored, plain));
        EXPECT_FALSE(PasswordHash::Matches(stored, plain + QLatin1Char('x')));
    }
    // The same password hashes differently each time (salted).
    EXPECT_NE(PasswordHash::Store(QStringLiteral("x")), PasswordHash::Store(QStringLiteral("x")));

    // "0" clears the column instead of hashing the digit, after which Admin logs in with an empty
    // password.
    dao.SetLoginPassword(1, QStringLiteral("0"));
    EXPECT_EQ(StoredPass(1), QString());
    LoginInfo info;
    EXPECT_EQ(dao.Login(QStringLiteral("Admin"), QString(), info), 0);
    // A stored value that is not an Argon2id string never matches, even when it equals the
    // attempt, so plain text left in the column lets no one in.
    EXPECT_FALSE(PasswordHash::Matches(QStringLiteral("Secret7"), QStringLiteral("Secret7")));
}

TEST_F(SysDaoTest, AdministratorsAreThreeLinkedRowsWrittenAndRemovedTogether) {
    SysDao dao;
    AdminInfo first;
    first.UserName = QStringLiteral("Admin"); // same name as the built-in administrator
    first.LoginName = QStringLiteral("boss");
    first.LoginPass = QStringLiteral("pw");
    dao.InsertAdmin(first);
    // A new administrator gets its own AdminUser row even when it has the built-in administrator's
    // user name.
    EXPECT_NE(first.AdminId, 1);
    // InsertAdmin links the rows as a chain: SysUser.UserIdInGroup holds the AdminUser id, and
    // LoginUser.UserId holds the SysUser id.
    EXPECT_EQ(
        Value(
            QStringLiteral("select UserIdInGroup from SysUser where Id = %1").arg(first.SysUserId))
            .toLongLong(),
        first.AdminId);
    EXPECT_EQ(
        Value(QStringLiteral("select UserId from LoginUser where Id = %1").arg(first.LoginUserId))
            .toLongLong(),
        first.SysUserId);

    // The seeded administrator comes first here. GetAdmins never returns a password, not even the
    // hash.
    QList<AdminInfo> admins = dao.GetAdmins();
    ASSERT_EQ(admins.size(), 2);
    EXPECT_EQ(admins[1].LoginName, QStringLiteral("boss"));
    EXPECT_EQ(admins[1].LoginPass, QString());

    // Empty password keeps the stored one; "0" removes it.
    const QString hash = StoredPass(first.LoginUserId);
    // A name with an apostrophe must come back unchanged from the update.
    first.UserName = QStringLiteral("O'Brien");
    first.LoginName = QStringLiteral("obrien");
    first.LoginPass.clear();
    dao.UpdateAdmin(first);
    EXPECT_EQ(StoredPass(first.LoginUserId), hash);
    EXPECT_EQ(
        Value(QStringLiteral("select UserName from SysUser where Id = %1").arg(first.SysUserId))
            .toString(),
        QStringLiteral("O'Brien"));
    first.LoginPass = QStringLiteral("0");
    dao.UpdateAdmin(first);
    EXPECT_EQ(StoredPass(first.LoginUserId), QString());

    // All three rows go together, leaving only the seeded administrator's.
    dao.DeleteAdmin(first);
    EXPECT_EQ(Count(QStringLiteral("AdminUser")), 1);
    EXPECT_EQ(Count(QStringLiteral("SysUser")), 1);
    EXPECT_EQ(Count(QStringLiteral("LoginUser")), 1);

    // A failing last statement leaves none of the rows behind.
    ASSERT_TRUE(InjectFailure(QStringLiteral("before insert on LoginUser")));
    AdminInfo failing;
    failing.UserName = QStringLiteral("x");
    EXPECT_THROW(dao.InsertAdmin(failing), DbError);
    EXPECT_EQ(failing.AdminId, -1);
    EXPECT_EQ(Count(QStringLiteral("AdminUser")), 1);
    EXPECT_EQ(Count(QStringLiteral("SysUser")), 1);
}

TEST_F(SysDaoTest, StaffLoginsNeverPickUpAnAdministratorsRows) {
    // Employee 1 shares its person id with administrator 1.
    Exec(QStringLiteral(
        "insert into EmployeeInfo (Id, EmployeeName) values (1, '张伟'), (2, '李娜')"));
    // A deleted employee is left out of the grid, which is why only two rows come back below.
    Exec(QStringLiteral(
        "insert into EmployeeInfo (Id, EmployeeName, DeleteFlg) values (3, '走了', 1)"));
    SysDao dao;
    // Only staff logins count here: employee 1 has none yet, so the result is -1 even though
    // administrator 1 exists.
    EXPECT_EQ(dao.GetSysUserIdOf(1), -1);

    QSqlQuery grid(DBMgr::Instance().GetConnection());
    // Reruns the grid query and turns its first eight columns into text, so whole rows compare as
    // string lists.
    auto rows = [&] {
        dao.OpenSql(grid, SysDao::EmployeeAuthSql());
        QList<QStringList> out;
        while (grid.next()) {
            QStringList row;
            // A null reads as no text on every engine (the server's driver
            // gives a typed null, whose text would be "0").
            for (int c = 0; c < 8; ++c)
                row << (grid.isNull(c) ? QString() : grid.value(c).toString());
            out << row;
        }
        return out;
    };
    QList<QStringList> before = rows();
    ASSERT_EQ(before.size(), 2);
    // Before any login, the first row holds only the employee name, group id -1 and employee id 1.
    // The fourth column stays empty even after a password is set.
    EXPECT_EQ(before[0], (QStringList{"张伟", "", "", "", "-1", "1", "", ""}));

    EmployeeAuthInfo info;
    info.EmployeeId = 1;
    info.EmployeeName = QStringLiteral("张伟");
    info.AuthGroupId = 2;
    info.LoginName = QStringLiteral("zhang");
    info.LoginPass = QStringLiteral("pw");
    dao.InsertEmployeeLogin(info);
    // Login names are looked up case-sensitively, as in Login.
    EXPECT_TRUE(dao.IsLoginNameUsed(QStringLiteral("zhang")));
    EXPECT_FALSE(dao.IsLoginNameUsed(QStringLiteral("Zhang")));
    EXPECT_EQ(dao.GetSysUserIdOf(1), info.SysUserId);
    QList<QStringList> after = rows();
    // After the insert the row shows group 2's name, the login name, and the new SysUser and
    // LoginUser ids.
    EXPECT_EQ(after[0],
              (QStringList{"张伟", "销售员", "zhang", "", "2", "1", QString::number(info.SysUserId),
                           QString::number(info.LoginUserId)}));

    // An empty password on update keeps the stored hash, as it does for administrators; only the
    // group and the login name change.
    info.AuthGroupId = 3;
    info.LoginName = QStringLiteral("zw");
    info.LoginPass.clear();
    const QString hash = StoredPass(info.LoginUserId);
    dao.UpdateEmployeeLogin(info);
    EXPECT_EQ(rows()[0][1], QStringLiteral("采购员"));
    EXPECT_EQ(StoredPass(info.LoginUserId), hash);

    // Deleting the login gives back exactly the grid from before. It keeps all three employees and
    // leaves only the administrator's LoginUser row.
    dao.DeleteEmployeeLogin(info);
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(Count(QStringLiteral("EmployeeInfo")), 3);
    EXPECT_EQ(Count(QStringLiteral("LoginUser")), 1); // the administrator's stays

    dao.InsertEmployeeLogin(info);
    // Removing a staff login by its SysUser id has the same effect as DeleteEmployeeLogin.
    dao.DeleteSysUserOf(info.SysUserId);
    EXPECT_EQ(dao.GetSysUserIdOf(1), -1);
    EXPECT_EQ(Count(QStringLiteral("LoginUser")), 1);
}

// The combo list leaves out the groups whose AuthGroupId is HiddenGroupKind. The size check shows
// there is exactly one such group.
TEST_F(SysDaoTest, AuthorityGroups) {
    SysDao dao;
    for (const AuthGroupInfo& group : dao.GetAuthGroupsForCombo())
        EXPECT_NE(group.AuthGroupId, SysDao::HiddenGroupKind);
    EXPECT_EQ(dao.GetAuthGroupsForCombo().size(), dao.GetAuthGroups().size() - 1);

    const qint64 id = dao.InsertAuthGroup(QStringLiteral("仓库"), QStringLiteral("10,12"));
    const QList<AuthGroupInfo> groups = dao.GetAuthGroups();
    EXPECT_EQ(groups.last().Id, id);
    // A group added here gets AuthGroupId -1 and comes back marked Saved.
    EXPECT_EQ(groups.last().AuthGroupId, -1);
    EXPECT_EQ(groups.last().AuthString, QStringLiteral("10,12"));
    EXPECT_TRUE(groups.last().Saved);

    dao.UpdateAuthGroup(id, QStringLiteral("仓库组"), QString());
    EXPECT_EQ(dao.GetAuthGroups().last().AuthGroupName, QStringLiteral("仓库组"));
    // Deleting removes just that one group.
    dao.DeleteAuthGroup(id);
    EXPECT_EQ(dao.GetAuthGroups().size(), groups.size() - 1);
}

TEST_F(SysDaoTest, CodeListsInIdOrder) {
    SysDao dao;
    // The AuthType list has one entry per permission flag, in id order.
    const QList<CodeInfo> rights = dao.GetCodes(QStringLiteral("AuthType"));
    ASSERT_EQ(rights.size(), LoginInfo::FlagCount);
    EXPECT_EQ(rights[27].ShortName, QStringLiteral("P27"));
    // The SqlStatement overload runs a caller's query with bound values; leaving out id 10 removes
    // exactly one PayType row.
    const QList<CodeInfo> pay = dao.GetCodes(
        SqlStatement(QStringLiteral("select * from Codes where Code = ? and Id <> 10 order by Id"),
                     {QStringLiteral("PayType")}));
    EXPECT_EQ(pay.size(), dao.GetCodes(QStringLiteral("PayType")).size() - 1);
    EXPECT_EQ(pay.first().FullName, QStringLiteral("房租"));
}

TEST_F(SysDaoTest, MailPasswordIsSealedUnderTheInstallationKey) {
    SysDao dao;
    SendMailInfo mail{QStringLiteral("shop@example.com"), QStringLiteral("shop"),
                      QStringLiteral("M@il-Secret"), QStringLiteral("smtp.example.com"), 465};
    dao.SetMailSetting(mail);
    // The settings file is written first so that the check below searches a real file for the
    // password.
    WriteDbPaths(dbPath, AppPaths::DefaultBakDir());

    const QString stored =
        Value(QStringLiteral("select SettingValue from SysSetting where SettingType='MailPass'"))
            .toString();
    EXPECT_FALSE(stored.isEmpty());
    // The sealed value is stored but does not hold the plain text.
    EXPECT_FALSE(stored.contains(QStringLiteral("Secret")));
    if (!OnServer()) { // the server's files are its own; the stored text is checked above
        QFile db(dbPath);
        ASSERT_TRUE(db.open(QIODevice::ReadOnly));
        EXPECT_FALSE(db.readAll().contains("M@il-Secret"));
        // Under write-ahead logging, fresh data may still sit in the -wal file, so that file is
        // searched too when it exists.
        QFile wal(dbPath + QStringLiteral("-wal"));
        if (wal.open(QIODevice::ReadOnly)) {
            EXPECT_FALSE(wal.readAll().contains("M@il-Secret"));
        }
    }
    QFile ini(AppPaths::IniFile());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ini.readAll().contains("M@il-Secret"));
    // The key file must be readable and writable by its owner only.
    EXPECT_EQ(QFileInfo(SecretBox::KeyFile()).permissions(),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

    const SendMailInfo read = dao.GetMailSetting();
    EXPECT_EQ(read.MailPass, QStringLiteral("M@il-Secret"));
    EXPECT_EQ(read.MailAddr, mail.MailAddr);
    EXPECT_EQ(read.MailUserName, mail.MailUserName);
    EXPECT_EQ(read.SendServerAddr, mail.SendServerAddr);
    EXPECT_EQ(read.SendServerPort, 465);

    mail.MailPass.clear(); // kept
    dao.SetMailSetting(mail);
    EXPECT_EQ(dao.GetMailSetting().MailPass, QStringLiteral("M@il-Secret"));
    // Without the key file (another machine) the password reads as empty.
    QFile::rename(SecretBox::KeyFile(), SecretBox::KeyFile() + QStringLiteral(".away"));
    // Without the key, reading gives an empty password instead of an error.
    EXPECT_EQ(dao.GetMailSetting().MailPass, QString());
    QFile::rename(SecretBox::KeyFile() + QStringLiteral(".away"), SecretBox::KeyFile());
    mail.MailPass = QStringLiteral("0"); // removed
    dao.SetMailSetting(mail);
    EXPECT_EQ(dao.GetMailSetting().MailPass, QString());
}

TEST_F(SysDaoTest, LoginNamesAreCheckedAcrossUsersButNotAgainstTheirOwnRow) {
    SysDao dao;
    // All three ids start at -1 and are filled by InsertAdmin; the password is left empty.
    AdminInfo wang{-1, -1, -1, QStringLiteral("王五"), QStringLiteral("wang"), {}};
    dao.InsertAdmin(wang);
    // The second argument is a LoginUserId to skip. A name counts as used only when another login
    // row holds it, so a user saving its own row may keep its name.
    EXPECT_TRUE(dao.IsLoginNameUsed(QStringLiteral("Admin"), -1));
    EXPECT_TRUE(dao.IsLoginNameUsed(QStringLiteral("Admin"), wang.LoginUserId));
    EXPECT_FALSE(dao.IsLoginNameUsed(QStringLiteral("wang"), wang.LoginUserId));
    EXPECT_FALSE(dao.IsLoginNameUsed(QStringLiteral("WANG"), -1));
    // The delivered administrator and 王五 can log in; each sees the other.
    EXPECT_EQ(dao.CountOtherAdmins(1), 1);
    EXPECT_EQ(dao.CountOtherAdmins(wang.AdminId), 1);
    // Once LoginUser row 1 is gone, the built-in administrator no longer counts, so the new
    // administrator sees no others.
    Exec(QStringLiteral("delete from LoginUser where Id = 1"));
    EXPECT_EQ(dao.CountOtherAdmins(wang.AdminId), 0);
}

TEST_F(SysDaoTest, MailSecurityIsKeptAndDefaultsToSmtps) {
    SysDao dao;
    // With no stored row the security mode reads as Smtps.
    EXPECT_EQ(dao.GetMailSetting().Security, MailSecurity::Smtps);
    SendMailInfo mail;
    for (MailSecurity security :
         {MailSecurity::None, MailSecurity::StartTls, MailSecurity::Smtps}) {
        mail.Security = security;
        dao.SetMailSetting(mail); // the row is made on first use
        EXPECT_EQ(dao.GetMailSetting().Security, security);
    }
    // Three saves leave a single MailSecurity row, updated in place.
    EXPECT_EQ(
        Value(QStringLiteral("select count(*) from SysSetting where SettingType = 'MailSecurity'")),
        1);
    Exec(QStringLiteral(
        "update SysSetting set SettingValue = 'rot13' where SettingType = 'MailSecurity'"));
    EXPECT_EQ(dao.GetMailSetting().Security, MailSecurity::Smtps); // unknown: the safe one
}

TEST_F(SysDaoTest, SettingsReadBackAndMissingRowsGiveDefaults) {
    SysDao dao;
    EmployeeSettingInfo work = dao.GetWorkTimeSetting();
    EXPECT_EQ(work.WorkTime, QTime(9, 0));
    work.WorkTime = QTime(8, 30);
    work.OffWorkTime = QTime(17, 45, 10);
    dao.SetWorkTimeSetting(work);
    // Times are stored as text with seconds, so 8:30 becomes 08:30:00.
    EXPECT_EQ(Value("select SettingValue from SysSetting where SettingType='WorkTime'").toString(),
              QStringLiteral("08:30:00"));
    EXPECT_EQ(dao.GetWorkTimeSetting().OffWorkTime, QTime(17, 45, 10));
    // A stored value with a date in front and a one-digit hour still parses, and its time part
    // gives 7:15.
    Exec(QStringLiteral("update SysSetting set SettingValue='2024-01-01 7:15:00' "
                        "where SettingType='WorkTime'"));
    EXPECT_EQ(dao.GetWorkTimeSetting().WorkTime, QTime(7, 15));
    // With both rows gone, reading falls back to defaults instead of failing.
    Exec(QStringLiteral("delete from SysSetting where SettingType in ('WorkTime','OffWorkTime')"));
    EXPECT_EQ(dao.GetWorkTimeSetting().WorkTime, QTime(9, 0));
    EXPECT_EQ(dao.GetWorkTimeSetting().OffWorkTime, QTime(18, 0));

    EmployeeSettingInfo salary;
    salary.SalaryAddType = 26;
    salary.SalaryAddRate = 0.035;
    salary.SalaryAddAmount = 12.5;
    dao.SetSalarySetting(salary);
    // The rate is stored as short decimal text, 0.035.
    EXPECT_EQ(
        Value("select SettingValue from SysSetting where SettingType='SalaryAddRate'").toString(),
        QStringLiteral("0.035"));
    const EmployeeSettingInfo readSalary = dao.GetSalarySetting();
    EXPECT_EQ(readSalary.SalaryAddType, 26);
    EXPECT_DOUBLE_EQ(readSalary.SalaryAddRate, 0.035);
    EXPECT_DOUBLE_EQ(readSalary.SalaryAddAmount, 12.5);

    EXPECT_EQ(dao.GetPdtDirSetting().PdtCreateFlg, -1);
    // In order: the root folder, the create flag and the root type, as read back below.
    dao.SetPdtDirSetting({QStringLiteral("/srv/图片/"), 1, 2});
    const PdtDirInfo dir = dao.GetPdtDirSetting();
    EXPECT_EQ(dir.PdtRootDir, QStringLiteral("/srv/图片/"));
    EXPECT_EQ(dir.PdtCreateFlg, 1);
    EXPECT_EQ(dir.PdtRootDirType, 2);
}

// Two workstations open the same settings form: the second save was made
// over settings it never saw, so it is refused and the first one stays; once
// it has read them again it saves.
TEST_F(SysDaoTest, ASettingsSaveOverAnotherWorkstationsNewerSaveIsRefused) {
    constexpr qint64 Admin = 1; // the seeded administrator
    // One case per settings form, across SysDao, ShopDao and BooksDao, so every form is held to
    // the same stale-save rule.
    struct Case {
        const char* name;
        // Saves version `n` (0, 1, 2 give different values) over `seen` when
        // `checked`, and reads back which version is stored.
        std::function<void(int n, bool checked)> save;
        std::function<int()> stored;
    };
    std::function<void()> remember; // what the form read before the others' save
    // The builders give distinct values for n = 0, 1 and 2, and each stored lambda maps them back.
    // For example, rate 0.01·(n+1) gives n = round(rate·100) − 1, so 0.03 gives 2; the hour is
    // 7+n, the mail and shop texts carry n as a digit, and cash is 100·(n+1).
    const auto salary = [](int n) {
        EmployeeSettingInfo info;
        info.SalaryAddType = 1;
        info.SalaryAddRate = 0.01 * (n + 1);
        return info;
    };
    const auto hours = [](int n) {
        EmployeeSettingInfo info;
        info.WorkTime = QTime(7 + n, 0);
        info.OffWorkTime = QTime(17, 30);
        return info;
    };
    const auto mail = [](int n) {
        SendMailInfo info;
        info.MailAddr = QStringLiteral("shop%1@example.com").arg(n);
        info.MailUserName = QStringLiteral("shop");
        info.MailPass = QStringLiteral("secret");
        info.SendServerAddr = QStringLiteral("smtp.example.com");
        info.SendServerPort = 465;
        return info;
    };
    const auto shop = [](int n) {
        return ShopInfo{QStringLiteral("小店%1").arg(n), QStringLiteral("长街1号"), {}};
    };
    const auto cash = [](int n) { return OpeningCashInfo{100.0 * (n + 1), QDate(2026, 1, 1)}; };

    EmployeeSettingInfo seenSalary, seenHours;
    SendMailInfo seenMail;
    ShopInfo seenShop;
    OpeningCashInfo seenCash;
    const std::vector<Case> cases = {
        {"salary",
         [&](int n, bool checked) {
             // std::nullopt saves without any check; std::optional(seen…) passes the values read
             // earlier as the state the save expects to replace.
             SysDao().SetSalarySetting(salary(n),
                                       checked ? std::optional(seenSalary) : std::nullopt);
         },
         [&] { return qRound(SysDao().GetSalarySetting().SalaryAddRate * 100) - 1; }},
        {"work hours",
         [&](int n, bool checked) {
             SysDao().SetWorkTimeSetting(hours(n),
                                         checked ? std::optional(seenHours) : std::nullopt);
         },
         [&] { return SysDao().GetWorkTimeSetting().WorkTime.hour() - 7; }},
        {"mail",
         [&](int n, bool checked) {
             SysDao().SetMailSetting(mail(n), checked ? std::optional(seenMail) : std::nullopt);
         },
         [&] { return SysDao().GetMailSetting().MailAddr.mid(4, 1).toInt(); }},
        {"shop",
         [&](int n, bool checked) {
             ShopDao().Write(shop(n), checked ? std::optional(seenShop) : std::nullopt);
         },
         [&] { return ShopDao().Read().Name.mid(2).toInt(); }},
        {"opening cash",
         [&](int n, bool checked) {
             BooksDao().SetOpeningCash(cash(n), Admin,
                                       checked ? std::optional(seenCash) : std::nullopt);
         },
         [&] { return qRound(BooksDao().GetOpeningCash().Amount / 100) - 1; }},
    };
    // Takes a snapshot of all five forms at once, as a freshly opened form would.
    remember = [&] {
        seenSalary = SysDao().GetSalarySetting();
        seenHours = SysDao().GetWorkTimeSetting();
        seenMail = SysDao().GetMailSetting();
        seenShop = ShopDao().Read();
        seenCash = BooksDao().GetOpeningCash();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An unchecked save of version 0 gives every case a known starting value.
        c.save(0, false);
        remember();       // this workstation opens the form
        c.save(1, false); // another one saves meanwhile
        // A checked save over the older snapshot must throw DbError with code Stale and the
        // user-facing message; reaching ADD_FAILURE means the save went through.
        try {
            c.save(2, true);
            ADD_FAILURE() << "a save over a newer one was stored";
        } catch (const DbError& e) {
            EXPECT_EQ(e.Code(), DbError::Stale);
            EXPECT_EQ(e.Reason(), QStringLiteral("该信息已被其他用户修改,请刷新后重试"));
        }
        // The refused save changed nothing, so version 1 is still stored.
        EXPECT_EQ(c.stored(), 1);
        remember(); // refreshed
        // With a fresh snapshot, the same checked save goes through.
        c.save(2, true);
        EXPECT_EQ(c.stored(), 2);
    }
}

TEST_F(SysDaoTest, WorkingDays) {
    SysDao dao;
    // -1 means nothing is stored for that month.
    EXPECT_EQ(dao.GetWorkDays(2024, 3), -1);
    dao.SetWorkDays(2024, 3, 21);
    dao.SetWorkDays(2023, 12, 20);
    dao.SetWorkDays(2024, 4, 22);
    EXPECT_EQ(dao.GetWorkDays(2024, 3), 21);
    EXPECT_EQ(dao.GetWorkDays(2024, 5), -1);
    // Three months in two years make two rows, so storage is one row per year.
    EXPECT_EQ(Count(QStringLiteral("WorkDays")), 2);
    // A month outside 1 to 12 is refused with std::invalid_argument.
    EXPECT_THROW(dao.SetWorkDays(2024, 13, 1), std::invalid_argument);

    // The grid has one row per year, in year order. Column 0 is the year, columns 1 to 12 are the
    // months (null where unset), and column 13 holds the year again.
    QSqlQuery grid(DBMgr::Instance().GetConnection());
    dao.OpenSql(grid, SysDao::WorkDaysSql());
    ASSERT_TRUE(grid.next());
    EXPECT_EQ(grid.value(0).toInt(), 2023);
    EXPECT_EQ(grid.value(12).toInt(), 20);
    EXPECT_TRUE(grid.value(1).isNull()); // not set
    EXPECT_EQ(grid.value(13).toInt(), 2023);
    ASSERT_TRUE(grid.next());
    EXPECT_EQ(grid.value(3).toInt(), 21);
    EXPECT_EQ(grid.value(4).toInt(), 22);
    EXPECT_FALSE(grid.next());
}

TEST_F(SysDaoTest, BackupCopiesTheDatabaseWithoutOverwriting) {
    // Skipped when the tests run against a server database.
    SKIP_ON_SERVER();
    // A marker group written before the copy proves the copy holds the current data.
    SysDao().InsertAuthGroup(QStringLiteral("备份前"), QString());
    const QString folder = home.Path() + QStringLiteral("Bak/sub/");
    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
    BackupDao backup;
    // The file name is built from the given time, and the missing nested folder is created.
    const QString first = backup.CopyInto(folder, when);
    EXPECT_EQ(first, folder + QStringLiteral("Vendalo-20260304-050607.data"));
    // A second copy at the same time does not overwrite the first; it gets a -2 suffix.
    const QString second = backup.CopyInto(folder, when);
    EXPECT_EQ(second, folder + QStringLiteral("Vendalo-20260304-050607-2.data"));
    EXPECT_NE(QFileInfo(first).lastModified(), QDateTime());

    QSqlDatabase copy = DatabaseFile::Open(first, QStringLiteral("copy"));
    {
        QSqlQuery query(copy);
        ASSERT_TRUE(query.exec("select count(*) from AuthGroup where AuthGroupName = '备份前'"));
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toInt(), 1);
    }
    // Qt's removeDatabase warns while a connection is still in use, so the connection is closed
    // and every handle to it dropped first.
    copy.close();
    copy = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("copy"));
}

TEST(LoginInfoTest, PermissionStrings) {
    // Blanks are trimmed, and empty pieces and out-of-range numbers are skipped; only a piece that
    // is not a number throws.
    struct Case {
        const char* text;
        std::set<int> flags;
    } const cases[] = {
        {"", {}},     {"0,1,2,16", {0, 1, 2, 16}}, {"0, 3,30", {0, 3, 30}},
        {" 7 ", {7}}, {"32,-1,100,5", {5}},        {"4,,6", {4, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LoginInfo info;
        // Every flag starts set, so the cases prove that SetPermissions clears each flag missing
        // from the text.
        info.Permissions.fill(true);
        info.SetPermissions(QString::fromUtf8(c.text));
        std::set<int> flags;
        // -1 and FlagCount are probed as well, to check that Has is false outside the range.
        for (int n = -1; n <= LoginInfo::FlagCount; ++n)
            if (info.Has(n))
                flags.insert(n);
        EXPECT_EQ(flags, c.flags);
    }
    LoginInfo info;
    EXPECT_THROW(info.SetPermissions(QStringLiteral("1,a")), std::invalid_argument);
}

} // namespace
