/*
 * Keeps the system tables: logins and their password hashes, users, permission groups,
 * administrator and staff accounts, code lists, SysSetting key-value rows, per-name login failure
 * times and monthly work days. Getters read the whole setting map at once and parse each key with
 * a fallback. Setters that touch several rows run in one Transaction, and some first compare an
 * optional previously seen copy with the stored one. Account creation chains inserts, each linking
 * through the previous LastInsertId, and hands the new ids back after commit.
 */
#include "dao/SysDao.h"

#include "dao/DbError.h"
#include "dao/LedgerRules.h"
#include "dao/PasswordHash.h"
#include "dao/SecretBox.h"
#include "dao/SqlDialect.h"
#include "dao/Transaction.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QSqlRecord>

#include <algorithm>
#include <stdexcept>

namespace {

// A null QString would be bound as NULL; text columns hold '' instead.
QString Text(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

// A missing, blank or non-numeric value gives the fallback; "  12 " parses as 12 after trimming.
int IntOr(const QHash<QString, QString>& settings, const QString& key, int fallback) {
    bool ok = false;
    const int value = settings.value(key).trimmed().toInt(&ok);
    return ok ? value : fallback;
}

// Same rule as IntOr for a double: "abc" gives the fallback, "0.05" gives 0.05.
double DoubleOr(const QHash<QString, QString>& settings, const QString& key, double fallback) {
    bool ok = false;
    const double value = settings.value(key).trimmed().toDouble(&ok);
    return ok ? value : fallback;
}

// A time of day, or the time part of a date-time text; `fallback` when neither.
QTime TimeOr(const QHash<QString, QString>& settings, const QString& key, QTime fallback) {
    const QString text = settings.value(key).trimmed();
    // Tries "H:mm:ss" then "H:mm", so "8:30" reads as 08:30:00. A date-time text falls through to
    // the ISO and "yyyy-MM-dd H:mm:ss" forms, and only their time part is kept.
    for (const char* format : {"H:mm:ss", "H:mm"}) {
        const QTime time = QTime::fromString(text, QString::fromLatin1(format));
        if (time.isValid())
            return time;
    }
    QDateTime dateTime = QDateTime::fromString(text, Qt::ISODate);
    if (!dateTime.isValid())
        dateTime = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd H:mm:ss"));
    return dateTime.isValid() ? dateTime.time() : fallback;
}

QString TimeText(QTime time) {
    // Always writes two-digit hours with seconds, which TimeOr's first format reads back.
    return time.toString(QStringLiteral("HH:mm:ss"));
}

// The stored names of MailSecurity; an unknown or missing one reads as SMTPS.
QString SecurityName(MailSecurity security) {
    // Smtps leaves the switch and reaches the shared return, so it, and any value not listed, maps
    // to "smtps".
    switch (security) {
    case MailSecurity::StartTls:
        return QStringLiteral("starttls");
    case MailSecurity::None:
        return QStringLiteral("none");
    case MailSecurity::Smtps:
        break;
    }
    return QStringLiteral("smtps");
}

// The match is exact and case-sensitive, so "STARTTLS" or an empty text reads as Smtps.
MailSecurity SecurityOf(const QString& name) {
    if (name == QStringLiteral("starttls"))
        return MailSecurity::StartTls;
    if (name == QStringLiteral("none"))
        return MailSecurity::None;
    return MailSecurity::Smtps;
}

// One SysSetting key per login name: the prefix and the name as typed.
QString LoginFailurePrefix() {
    return QStringLiteral("LoginFailures:");
}

QString LoginFailureKey(const QString& loginName) {
    // The name is not normalised, so names that differ in case or blanks keep separate failure
    // lists.
    return LoginFailurePrefix() + loginName;
}

// Parses a comma list and skips empty and non-numeric pieces: "10,,x,20" gives [10, 20].
QList<qint64> FailureTimes(const QString& text) {
    QList<qint64> times;
    for (const QString& piece : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 time = piece.toLongLong(&ok);
        if (ok)
            times << time;
    }
    return times;
}

QString MonthColumn(int month) {
    // The month is checked here because it is spliced into SQL as a column name, and a column
    // cannot be a bound value.
    if (month < 1 || month > 12)
        throw std::invalid_argument("month must be 1-12");
    return QStringLiteral("Mon%1").arg(month);
}

} // namespace

int SysDao::Login(const QString& loginName, const QString& password, LoginInfo& info) {
    // The inner joins mean that a login whose SysUser or AuthGroup row is missing finds nothing
    // and reads as NoSuchLogin; when several rows share the name, the lowest LoginUser Id wins.
    QSqlQuery& query = OpenSql(
        {QStringLiteral("select a.LoginPass, a.UserId, b.AuthGroupId, b.UserIdInGroup, "
                        "b.UserName, c.AuthString, c.AuthGroupName, a.Id "
                        "from LoginUser a, SysUser b, AuthGroup c "
                        "where a.LoginName = ? and a.UserId = b.Id and b.AuthGroupId = c.Id "
                        "order by a.Id"),
         {loginName}});
    if (!query.next())
        return NoSuchLogin;
    const QString stored = query.value(0).toString();
    LoginInfo found;
    found.UserId = query.value(1).toLongLong();
    found.AuthGroupId = query.value(2).toLongLong();
    found.UserIdInGroup = query.value(3).toLongLong();
    found.UserName = query.value(4).toString();
    const QString authString = query.value(5).toString();
    found.AuthGroupName = query.value(6).toString();
    found.LoginUserId = query.value(7).toLongLong();
    found.LoginName = loginName;
    // The result is released before the hash check. info is assigned only after the password
    // matches and permissions are set, so a failed login leaves the caller's copy untouched.
    query.finish();
    if (!PasswordHash::Matches(stored, password))
        return WrongPassword;
    found.SetPermissions(authString);
    info = found;
    return LoginOk;
}

void SysDao::WriteLoginPass(qint64 loginUserId, const QString& password) {
    // Writes PasswordHash::Store's result rather than the typed text.
    UpdateRecordById(QStringLiteral("LoginUser"), {QStringLiteral("LoginPass")},
                     {Text(PasswordHash::Store(password))}, QStringLiteral("Id"), loginUserId);
}

void SysDao::SetLoginPassword(qint64 loginUserId, const QString& password) {
    WriteLoginPass(loginUserId, password);
}

QList<SysUserInfo> SysDao::GetSysUsers() {
    QSqlQuery& query =
        OpenSql("select Id, AuthGroupId, UserIdInGroup, UserName from SysUser order by Id");
    QList<SysUserInfo> users;
    while (query.next())
        users.append({query.value(0).toLongLong(), query.value(1).toString(),
                      query.value(2).toLongLong(), query.value(3).toString()});
    query.finish();
    return users;
}

QList<CodeInfo> SysDao::GetCodes(const QString& code) {
    return GetCodes(SqlStatement(
        QStringLiteral(
            "select Id, Code, ShortName, FullName from Codes where Code = ? order by Id"),
        {code}));
}

QList<CodeInfo> SysDao::GetCodes(const SqlStatement& statement) {
    QSqlQuery& query = OpenSql(statement);
    QList<CodeInfo> codes;
    while (query.next()) {
        const QSqlRecord record = query.record();
        // Columns are found by name, so any select that returns Id, Code, ShortName and FullName
        // under those names works, in any column order.
        codes.append({query.value(record.indexOf(QStringLiteral("Id"))).toLongLong(),
                      query.value(record.indexOf(QStringLiteral("Code"))).toString(),
                      query.value(record.indexOf(QStringLiteral("ShortName"))).toString(),
                      query.value(record.indexOf(QStringLiteral("FullName"))).toString()});
    }
    query.finish();
    return codes;
}

QHash<QString, QString> SysDao::ReadSettings() {
    // Reads every SysSetting row, login failure keys included; each getter below parses this whole
    // map once.
    QSqlQuery& query = OpenSql("select SettingType, SettingValue from SysSetting");
    QHash<QString, QString> settings;
    while (query.next())
        settings.insert(query.value(0).toString(), query.value(1).toString());
    query.finish();
    return settings;
}

void SysDao::WriteSetting(const QString& key, const QString& value) {
    // Goes through UpdateRecord keyed on SettingType; keys that may have no row use PutSetting's
    // upsert instead.
    UpdateRecord(QStringLiteral("SysSetting"), {QStringLiteral("SettingValue")}, {Text(value)},
                 QStringLiteral("SettingType"), key);
}

void SysDao::PutSetting(const QString& key, const QString& value) {
    // The on conflict clause needs SettingType to be unique; a new key is inserted, and an
    // existing one has its value replaced.
    ExecSql({QStringLiteral("insert into SysSetting (SettingType, SettingValue) values (?, ?) "
                            "on conflict (SettingType) do update set SettingValue = "
                            "excluded.SettingValue"),
             {key, Text(value)}});
}

QList<qint64> SysDao::GetLoginFailures(const QString& loginName) {
    const QString text =
        Scalar({QStringLiteral("select SettingValue from SysSetting where SettingType = ?"),
                {LoginFailureKey(loginName)}})
            .toString();
    // An absent key gives an empty text and so an empty list.
    return FailureTimes(text);
}

void SysDao::SetLoginFailures(const QString& loginName, const QList<qint64>& failures) {
    const QString key = LoginFailureKey(loginName);
    // An empty list deletes the key rather than storing an empty value; otherwise the times are
    // stored as "t1,t2,…".
    if (failures.isEmpty()) {
        ExecSql({QStringLiteral("delete from SysSetting where SettingType = ?"), {key}});
        return;
    }
    QStringList times;
    for (qint64 time : failures)
        times << QString::number(time);
    PutSetting(key, times.join(QLatin1Char(',')));
}

void SysDao::DropLoginFailuresBefore(qint64 time) {
    // Selects every key in the "LoginFailures:" prefix range through the dialect's range helper,
    // then deletes each key whose latest time is before `time` or whose value holds no readable
    // time.
    QSqlQuery& query =
        OpenSql({QStringLiteral("select SettingType, SettingValue from SysSetting where ") +
                     SqlDialect::PrefixRange(QStringLiteral("SettingType")),
                 SqlDialect::PrefixRangeValues(LoginFailurePrefix())});
    QStringList stale;
    while (query.next()) {
        const QList<qint64> times = FailureTimes(query.value(1).toString());
        // With time 100: "40,90" is stale (latest is 90), "40,120" stays, and "" or "x" is stale.
        if (times.isEmpty() || *std::max_element(times.begin(), times.end()) < time)
            stale << query.value(0).toString();
    }
    query.finish();
    // Keys are gathered first and deleted after finish(), so no delete runs while the select's
    // result is still being read.
    for (const QString& key : stale)
        ExecSql({QStringLiteral("delete from SysSetting where SettingType = ?"), {key}});
}

PdtDirInfo SysDao::GetPdtDirSetting() {
    const auto settings = ReadSettings();
    // A missing or unparsable flag reads as -1, and a missing root dir reads as empty.
    return {settings.value(QStringLiteral("PdtRootDir")),
            IntOr(settings, QStringLiteral("PdtCreateFlg"), -1),
            IntOr(settings, QStringLiteral("PdtRootDirType"), -1)};
}

void SysDao::SetPdtDirSetting(const PdtDirInfo& info) {
    // The three keys are written together in one transaction.
    Transaction transaction;
    WriteSetting(QStringLiteral("PdtRootDir"), info.PdtRootDir);
    WriteSetting(QStringLiteral("PdtCreateFlg"), QString::number(info.PdtCreateFlg));
    WriteSetting(QStringLiteral("PdtRootDirType"), QString::number(info.PdtRootDirType));
    transaction.Commit();
}

EmployeeSettingInfo SysDao::GetSalarySetting() {
    const auto settings = ReadSettings();
    EmployeeSettingInfo info;
    info.SalaryAddType = IntOr(settings, QStringLiteral("SalaryAddType"), 0);
    info.SalaryAddRate = DoubleOr(settings, QStringLiteral("SalaryAddRate"), 0);
    info.SalaryAddAmount = DoubleOr(settings, QStringLiteral("SalaryAddAmount"), 0);
    return info;
}

void SysDao::SetSalarySetting(const EmployeeSettingInfo& info,
                              const std::optional<EmployeeSettingInfo>& seen) {
    // Writes the shortest text that reads back as the same double, so 0.1 is stored as "0.1" and
    // not as a long expansion.
    const auto shortest = [](double v) {
        return QString::number(v, 'g', QLocale::FloatingPointShortest);
    };
    Transaction transaction;
    // The stored values are compared with what the caller saw inside the transaction and before
    // any write; with no `seen`, no check is made.
    if (seen && GetSalarySetting() != *seen)
        RefuseStale();
    WriteSetting(QStringLiteral("SalaryAddType"), QString::number(info.SalaryAddType));
    WriteSetting(QStringLiteral("SalaryAddRate"), shortest(info.SalaryAddRate));
    WriteSetting(QStringLiteral("SalaryAddAmount"), shortest(info.SalaryAddAmount));
    transaction.Commit();
}

EmployeeSettingInfo SysDao::GetWorkTimeSetting() {
    const auto settings = ReadSettings();
    EmployeeSettingInfo info;
    // A key that does not parse keeps EmployeeSettingInfo's own default time.
    info.WorkTime = TimeOr(settings, QStringLiteral("WorkTime"), info.WorkTime);
    info.OffWorkTime = TimeOr(settings, QStringLiteral("OffWorkTime"), info.OffWorkTime);
    return info;
}

void SysDao::SetWorkTimeSetting(const EmployeeSettingInfo& info,
                                const std::optional<EmployeeSettingInfo>& seen) {
    Transaction transaction;
    if (seen && GetWorkTimeSetting() != *seen)
        RefuseStale();
    WriteSetting(QStringLiteral("WorkTime"), TimeText(info.WorkTime));
    WriteSetting(QStringLiteral("OffWorkTime"), TimeText(info.OffWorkTime));
    transaction.Commit();
}

SendMailInfo SysDao::GetMailSetting() {
    const auto settings = ReadSettings();
    SendMailInfo info;
    info.MailAddr = settings.value(QStringLiteral("MailAddr"));
    info.MailUserName = settings.value(QStringLiteral("MailUserName"));
    // The password is stored sealed by SecretBox and is returned opened.
    info.MailPass = SecretBox::Open(settings.value(QStringLiteral("MailPass")));
    info.SendServerAddr = settings.value(QStringLiteral("SendServerAddr"));
    // A missing port reads as 0, and a missing MailSecurity row reads as SMTPS.
    info.SendServerPort = IntOr(settings, QStringLiteral("SendServerPort"), 0);
    info.Security = SecurityOf(settings.value(QStringLiteral("MailSecurity")));
    return info;
}

void SysDao::SetMailSetting(const SendMailInfo& info, const std::optional<SendMailInfo>& seen) {
    Transaction transaction;
    const SendMailInfo stored = GetMailSetting();
    if (seen && stored != *seen)
        RefuseStale();
    // Decided from the stored settings before any of them are overwritten.
    const bool sameAccount = SameMailAccount(stored, info);
    WriteSetting(QStringLiteral("MailUserName"), info.MailUserName);
    // "0" clears the password. An empty password keeps the stored one only while SameMailAccount
    // holds, and otherwise clears it so an old password is not kept for a different account. Any
    // other text is sealed and stored.
    if (info.MailPass == QStringLiteral("0") || (info.MailPass.isEmpty() && !sameAccount))
        WriteSetting(QStringLiteral("MailPass"), QString());
    else if (!info.MailPass.isEmpty())
        WriteSetting(QStringLiteral("MailPass"), SecretBox::Seal(info.MailPass));
    WriteSetting(QStringLiteral("SendServerAddr"), info.SendServerAddr);
    WriteSetting(QStringLiteral("SendServerPort"), QString::number(info.SendServerPort));
    WriteSetting(QStringLiteral("MailAddr"), info.MailAddr);
    // Databases made before the choice existed have no row for it.
    PutSetting(QStringLiteral("MailSecurity"), SecurityName(info.Security));
    transaction.Commit();
}

QList<AuthGroupInfo> SysDao::ReadAuthGroups(const SqlStatement& statement) {
    // Columns are read by position, so the select must list Id, AuthGroupId, AuthGroupName and
    // AuthString in that order; the last field is always set to true.
    QSqlQuery& query = OpenSql(statement);
    QList<AuthGroupInfo> groups;
    while (query.next())
        groups.append({query.value(0).toLongLong(), query.value(1).toLongLong(),
                       query.value(2).toString(), query.value(3).toString(), true});
    query.finish();
    return groups;
}

QList<AuthGroupInfo> SysDao::GetAuthGroups() {
    return ReadAuthGroups(
        "select Id, AuthGroupId, AuthGroupName, AuthString from AuthGroup order by Id");
}

QList<AuthGroupInfo> SysDao::GetAuthGroupsForCombo() {
    // Leaves out groups whose AuthGroupId equals HiddenGroupKind.
    return ReadAuthGroups({QStringLiteral("select Id, AuthGroupId, AuthGroupName, AuthString "
                                          "from AuthGroup where AuthGroupId <> ? order by Id"),
                           {HiddenGroupKind}});
}

qint64 SysDao::InsertAuthGroup(const QString& name, const QString& authString) {
    // New groups get AuthGroupId -1, and the new row's Id comes from LastInsertId.
    InsertRecord(QStringLiteral("AuthGroup"), {{QStringLiteral("AuthGroupName"), Text(name)},
                                               {QStringLiteral("AuthString"), Text(authString)},
                                               {QStringLiteral("AuthGroupId"), -1}});
    return LastInsertId();
}

void SysDao::UpdateAuthGroup(qint64 id, const QString& name, const QString& authString) {
    UpdateRecordById(QStringLiteral("AuthGroup"),
                     {{QStringLiteral("AuthGroupName"), Text(name)},
                      {QStringLiteral("AuthString"), Text(authString)}},
                     QStringLiteral("Id"), id);
}

void SysDao::DeleteAuthGroup(qint64 id) {
    Transaction transaction;
    // Its members could no longer log in.
    if (Scalar({QStringLiteral("select 1 from SysUser where AuthGroupId = ? limit 1"), {id}})
            .isValid())
        throw DbError(GroupInUseText());
    // Reached only when no SysUser row points at the group.
    DeleteRecord(QStringLiteral("AuthGroup"), QStringLiteral("Id"), id);
    transaction.Commit();
}

QString SysDao::GroupInUseText() {
    return QCoreApplication::translate("SysDao", "此权限组正在被使用,不能被删除!");
}

QList<AdminInfo> SysDao::GetAdmins() {
    QSqlQuery& query = OpenSql(
        {QStringLiteral("select a.Id, a.UserName, b.Id, c.LoginName, c.Id "
                        "from AdminUser a, SysUser b, LoginUser c "
                        "where b.AuthGroupId = ? and b.UserIdInGroup = a.Id and c.UserId = b.Id "
                        "order by a.Id, c.Id"),
         {AdminGroup}});
    QList<AdminInfo> admins;
    while (query.next()) {
        AdminInfo info;
        info.AdminId = query.value(0).toLongLong();
        info.UserName = query.value(1).toString();
        info.SysUserId = query.value(2).toLongLong();
        info.LoginName = query.value(3).toString();
        info.LoginUserId = query.value(4).toLongLong();
        admins.append(info);
    }
    query.finish();
    return admins;
}

void SysDao::InsertAdmin(AdminInfo& info) {
    Transaction transaction;
    // The inserts chain: AdminUser's new Id becomes SysUser.UserIdInGroup, and SysUser's Id
    // becomes LoginUser.UserId. Each LastInsertId has to be read right after its own insert.
    InsertRecord(QStringLiteral("AdminUser"), {QStringLiteral("UserName")}, {Text(info.UserName)});
    const qint64 adminId = LastInsertId();
    InsertRecord(QStringLiteral("SysUser"), {{QStringLiteral("UserName"), Text(info.UserName)},
                                             {QStringLiteral("UserIdInGroup"), adminId},
                                             {QStringLiteral("AuthGroupId"), AdminGroup}});
    const qint64 sysUserId = LastInsertId();
    InsertRecord(QStringLiteral("LoginUser"),
                 {{QStringLiteral("LoginName"), Text(info.LoginName)},
                  {QStringLiteral("LoginPass"), Text(PasswordHash::Store(info.LoginPass))},
                  {QStringLiteral("UserId"), sysUserId}});
    const qint64 loginUserId = LastInsertId();
    transaction.Commit();
    // The ids are written back only after the commit, so a throw earlier leaves info as it was.
    info.AdminId = adminId;
    info.SysUserId = sysUserId;
    info.LoginUserId = loginUserId;
}

void SysDao::UpdateAdmin(const AdminInfo& info) {
    Transaction transaction;
    UpdateRecordById(QStringLiteral("AdminUser"), {QStringLiteral("UserName")},
                     {Text(info.UserName)}, QStringLiteral("Id"), info.AdminId);
    UpdateRecordById(QStringLiteral("SysUser"), {QStringLiteral("UserName")}, {Text(info.UserName)},
                     QStringLiteral("Id"), info.SysUserId);
    UpdateRecordById(QStringLiteral("LoginUser"), {QStringLiteral("LoginName")},
                     {Text(info.LoginName)}, QStringLiteral("Id"), info.LoginUserId);
    // An empty password keeps the stored hash.
    if (!info.LoginPass.isEmpty())
        WriteLoginPass(info.LoginUserId, info.LoginPass);
    transaction.Commit();
}

void SysDao::DeleteAdmin(const AdminInfo& info) {
    Transaction transaction;
    // Each row is deleted by its own id from info, not found through the links, so the three ids
    // must belong together as GetAdmins returned them.
    DeleteRecord(QStringLiteral("AdminUser"), QStringLiteral("Id"), info.AdminId);
    DeleteRecord(QStringLiteral("SysUser"), QStringLiteral("Id"), info.SysUserId);
    DeleteRecord(QStringLiteral("LoginUser"), QStringLiteral("Id"), info.LoginUserId);
    transaction.Commit();
}

int SysDao::CountOtherAdmins(qint64 adminId) {
    // Counts administrators other than `adminId` that still have both a SysUser and a LoginUser
    // row. Each is counted once however many logins it has; gives 0 when the query returns
    // nothing.
    return Scalar({QStringLiteral("select count(distinct a.Id) "
                                  "from AdminUser a, SysUser b, LoginUser c "
                                  "where b.AuthGroupId = ? and b.UserIdInGroup = a.Id "
                                  "and c.UserId = b.Id and a.Id <> ?"),
                   {AdminGroup, adminId}},
                  0)
        .toInt();
}

SqlStatement SysDao::EmployeeAuthSql() {
    // Administrators' SysUser rows also carry a person id in UserIdInGroup;
    // they are kept out so a staff member never shows an administrator's login.
    return {QStringLiteral("select a.EmployeeName, c.AuthGroupName, d.LoginName, '' as LoginPass, "
                           "coalesce(b.AuthGroupId, -1) as AuthGroupId, a.Id as EmployeeId, "
                           "b.Id as SysUserId, d.Id as LoginUserId "
                           "from EmployeeInfo a "
                           "left join SysUser b on a.Id = b.UserIdInGroup and b.AuthGroupId <> ? "
                           "left join AuthGroup c on b.AuthGroupId = c.Id "
                           "left join LoginUser d on b.Id = d.UserId "
                           "where a.DeleteFlg = 0 order by a.Id"),
            {AdminGroup}};
}

bool SysDao::IsLoginNameUsed(const QString& loginName) {
    // Any LoginUser row with this name counts, including administrators'.
    return Scalar(
               {QStringLiteral("select 1 from LoginUser where LoginName = ? limit 1"), {loginName}})
        .isValid();
}

bool SysDao::IsLoginNameUsed(const QString& loginName, qint64 ownLoginUserId) {
    // Skips the login being edited, so saving an account without renaming it is not reported as a
    // clash.
    return Scalar(
               {QStringLiteral("select 1 from LoginUser where LoginName = ? and Id <> ? limit 1"),
                {loginName, ownLoginUserId}})
        .isValid();
}

void SysDao::InsertEmployeeLogin(EmployeeAuthInfo& info) {
    Transaction transaction;
    // SysUser is linked to the employee through UserIdInGroup and given the chosen group;
    // LoginUser then links to the new SysUser's Id.
    InsertRecord(QStringLiteral("SysUser"), {{QStringLiteral("UserName"), Text(info.EmployeeName)},
                                             {QStringLiteral("UserIdInGroup"), info.EmployeeId},
                                             {QStringLiteral("AuthGroupId"), info.AuthGroupId}});
    const qint64 sysUserId = LastInsertId();
    InsertRecord(QStringLiteral("LoginUser"),
                 {{QStringLiteral("LoginName"), Text(info.LoginName)},
                  {QStringLiteral("LoginPass"), Text(PasswordHash::Store(info.LoginPass))},
                  {QStringLiteral("UserId"), sysUserId}});
    const qint64 loginUserId = LastInsertId();
    transaction.Commit();
    info.SysUserId = sysUserId;
    info.LoginUserId = loginUserId;
}

void SysDao::UpdateEmployeeLogin(const EmployeeAuthInfo& info) {
    Transaction transaction;
    // Only the group, the login name and (when given) the password change; the name on SysUser is
    // left as it is.
    UpdateRecordById(QStringLiteral("SysUser"), {QStringLiteral("AuthGroupId")}, {info.AuthGroupId},
                     QStringLiteral("Id"), info.SysUserId);
    UpdateRecordById(QStringLiteral("LoginUser"), {QStringLiteral("LoginName")},
                     {Text(info.LoginName)}, QStringLiteral("Id"), info.LoginUserId);
    if (!info.LoginPass.isEmpty())
        WriteLoginPass(info.LoginUserId, info.LoginPass);
    transaction.Commit();
}

void SysDao::DeleteEmployeeLogin(const EmployeeAuthInfo& info) {
    Transaction transaction;
    DeleteRecord(QStringLiteral("SysUser"), QStringLiteral("Id"), info.SysUserId);
    DeleteRecord(QStringLiteral("LoginUser"), QStringLiteral("Id"), info.LoginUserId);
    transaction.Commit();
}

qint64 SysDao::GetSysUserIdOf(qint64 employeeId) {
    // Returns the first non-administrator SysUser for the employee, or -1. The AuthGroupId filter
    // keeps out an administrator whose AdminUser Id happens to equal the employee Id.
    return Scalar({QStringLiteral("select Id from SysUser where UserIdInGroup = ? "
                                  "and AuthGroupId <> ? order by Id limit 1"),
                   {employeeId, AdminGroup}},
                  -1)
        .toLongLong();
}

void SysDao::DeleteSysUserOf(qint64 sysUserId) {
    Transaction transaction;
    DeleteRecord(QStringLiteral("SysUser"), QStringLiteral("Id"), sysUserId);
    // LoginUser rows are removed by UserId, so every login of that user goes, unlike
    // DeleteEmployeeLogin, which removes one login by its Id.
    DeleteRecord(QStringLiteral("LoginUser"), QStringLiteral("UserId"), sysUserId);
    transaction.Commit();
}

void SysDao::SetWorkDays(int year, int month, int days) {
    // Month, year and the 0–31 range are all checked before the transaction opens. Inside it, the
    // year's row is updated, or created with only this month set when it is absent.
    const QString column = MonthColumn(month);
    LedgerRules::RequireYear(year, QCoreApplication::translate("SysDao", "考勤年份"));
    if (days < 0 || days > 31)
        throw DbError(QCoreApplication::translate("SysDao", "考勤天数必须在0到31之间!"));
    Transaction transaction;
    const QVariant id = Scalar({QStringLiteral("select Id from WorkDays where YY = ?"), {year}});
    if (!id.isValid())
        InsertRecord(QStringLiteral("WorkDays"), {{QStringLiteral("YY"), year}, {column, days}});
    else
        UpdateRecordById(QStringLiteral("WorkDays"), {column}, {days}, QStringLiteral("Id"),
                         id.toLongLong());
    transaction.Commit();
}

int SysDao::GetWorkDays(int year, int month) {
    const QString column = MonthColumn(month);
    // Gives -1 when no row exists for the year.
    return Scalar({QStringLiteral("select %1 from WorkDays where YY = ?").arg(column), {year}}, -1)
        .toInt();
}

SqlStatement SysDao::WorkDaysSql() {
    // Builds "select YY as YearText, Mon1, …, Mon12, YY from WorkDays order by YY"; the year
    // appears twice, once labelled and once under its own name.
    QString text = QStringLiteral("select YY as YearText");
    for (int month = 1; month <= 12; ++month)
        text += QStringLiteral(", Mon%1").arg(month);
    text += QStringLiteral(", YY from WorkDays order by YY");
    return {text};
}
