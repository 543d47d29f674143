#pragma once

#include "dao/AdminInfo.h"
#include "dao/AuthGroupInfo.h"
#include "dao/BaseDao.h"
#include "dao/CodeInfo.h"
#include "dao/EmployeeAuthInfo.h"
#include "dao/EmployeeSettingInfo.h"
#include "dao/LoginInfo.h"
#include "dao/PdtDirInfo.h"
#include "dao/SendMailInfo.h"
#include "dao/SysUserInfo.h"

#include <QHash>
#include <QList>

#include <optional>

// Every statement on the system tables: logins (LoginUser -> SysUser ->
// AuthGroup), administrators, staff logins, authority groups, the SysSetting
// key-value table, the Codes lists and WorkDays.
//
// Login passwords are stored as argon2id strings (PasswordHash) and are never
// read back; the mail password is sealed (SecretBox). Writes of more than one
// statement run in one transaction: a failure leaves nothing half written.
class SysDao : public BaseDao {
public:
    // The built-in group of administrators (AuthGroup.Id) and the AuthGroupId
    // of groups never offered to staff.
    static constexpr qint64 AdminGroup = 1;
    static constexpr qint64 HiddenGroupKind = 71;

    enum LoginResult { LoginOk = 0, NoSuchLogin = 1, WrongPassword = 2 };

    // Looks the name up exactly as typed (no trimming); the first login row
    // with that name decides. On success fills `info` (flags from the group's
    // permission string; a piece that is not a number throws).
    int Login(const QString& loginName, const QString& password, LoginInfo& info);
    // Gives a login a new password (stored form; "0" or empty removes it).
    void SetLoginPassword(qint64 loginUserId, const QString& password);

    // The failed tries of a login name as typed (seconds since the epoch,
    // oldest first), kept in SysSetting under one key per name so every
    // workstation sees them (LoginThrottle). An empty list removes the key.
    QList<qint64> GetLoginFailures(const QString& loginName);
    void SetLoginFailures(const QString& loginName, const QList<qint64>& failures);
    // Removes the failures of every name whose last try is before `time`.
    void DropLoginFailuresBefore(qint64 time);
    QList<SysUserInfo> GetSysUsers();

    // The rows of one code list in Id order.
    QList<CodeInfo> GetCodes(const QString& code);
    // The rows of a statement on Codes (all columns) that a dao built.
    QList<CodeInfo> GetCodes(const SqlStatement& statement);

    PdtDirInfo GetPdtDirSetting();
    void SetPdtDirSetting(const PdtDirInfo& info);
    // The setters below take, from a form, the settings as the form read them
    // (`seen`): when another workstation saved different ones since, nothing
    // is written and DbError (Stale) is thrown.
    EmployeeSettingInfo GetSalarySetting();
    void SetSalarySetting(const EmployeeSettingInfo& info,
                          const std::optional<EmployeeSettingInfo>& seen = {});
    // 9:00:00 and 18:00:00 unless the settings hold other times.
    EmployeeSettingInfo GetWorkTimeSetting();
    void SetWorkTimeSetting(const EmployeeSettingInfo& info,
                            const std::optional<EmployeeSettingInfo>& seen = {});
    SendMailInfo GetMailSetting();
    // An empty MailPass keeps the stored password while the account stays the
    // same (SameMailAccount) and removes it when it does not; "0" removes it.
    void SetMailSetting(const SendMailInfo& info, const std::optional<SendMailInfo>& seen = {});

    QList<AuthGroupInfo> GetAuthGroups();
    // Groups that may be given to staff (not the administrators' kind).
    QList<AuthGroupInfo> GetAuthGroupsForCombo();
    // Returns the new row's Id.
    qint64 InsertAuthGroup(const QString& name, const QString& authString);
    void UpdateAuthGroup(qint64 id, const QString& name, const QString& authString);
    // Refuses (DbError with GroupInUseText, nothing deleted) a group that a
    // system user still belongs to.
    void DeleteAuthGroup(qint64 id);
    static QString GroupInUseText();

    // Administrators in Id order; LoginPass reads as empty.
    QList<AdminInfo> GetAdmins();
    // Fills AdminId, SysUserId and LoginUserId of `info`.
    void InsertAdmin(AdminInfo& info);
    void UpdateAdmin(const AdminInfo& info);
    void DeleteAdmin(const AdminInfo& info);
    // Administrators other than `adminId` that can still log in.
    int CountOtherAdmins(qint64 adminId);

    // Grid of staff members not deleted: 0 name, 1 group name, 2 login name,
    // 3 always empty (passwords are not read back), 4 group id or -1,
    // 5 EmployeeId, 6 SysUserId, 7 LoginUserId.
    static SqlStatement EmployeeAuthSql();
    bool IsLoginNameUsed(const QString& loginName);
    // Whether a login other than `ownLoginUserId` (-1: none) has that name;
    // administrators and staff share one name space.
    bool IsLoginNameUsed(const QString& loginName, qint64 ownLoginUserId);
    // Fills SysUserId and LoginUserId of `info`.
    void InsertEmployeeLogin(EmployeeAuthInfo& info);
    void UpdateEmployeeLogin(const EmployeeAuthInfo& info);
    void DeleteEmployeeLogin(const EmployeeAuthInfo& info);
    // The staff member's SysUser id, or -1.
    qint64 GetSysUserIdOf(qint64 employeeId);
    // Removes a SysUser and its logins (a staff member is deleted).
    void DeleteSysUserOf(qint64 sysUserId);

    // Month must be 1-12 (std::invalid_argument otherwise), here and in
    // GetWorkDays. Refuses (DbError) days outside 0-31 and a year outside
    // 1900-9999.
    void SetWorkDays(int year, int month, int days);
    // The planned working days of the month as set (0 included), -1 when the
    // year has no row or the month is not set.
    int GetWorkDays(int year, int month);
    // One row per year: YearText (the year), Mon1 … Mon12 (the days, null
    // when not set), YY (the year).
    static SqlStatement WorkDaysSql();

private:
    QHash<QString, QString> ReadSettings();
    void WriteSetting(const QString& key, const QString& value);
    // Writes a key that may not have a row yet.
    void PutSetting(const QString& key, const QString& value);
    QList<AuthGroupInfo> ReadAuthGroups(const SqlStatement& statement);
    void WriteLoginPass(qint64 loginUserId, const QString& password);
};
