/*
 * Validation for the administrator and staff-login dialogs and for deleting a login. Each public
 * function runs its checks in a fixed order and returns the first message, or an empty string when
 * every check passes. The login-name and password checks are shared by the administrator and
 * employee paths. The database is asked only whether a login name is in use and how many other
 * administrators exist.
 */
#include "core/admin/LoginRules.h"

#include "core/messages/Messages.h"
#include "dao/SysDao.h"

#include <QCoreApplication>

namespace LoginRules {

namespace {

QString InUse() {
    return QCoreApplication::translate("LoginRules", "不能删除当前登录使用的帐号!");
}

// Passing the user's own LoginUserId lets the row keep its current name without counting as a
// clash.
QString LoginNameError(SysDao& dao, const QString& loginName, qint64 ownLoginUserId) {
    if (IsMissingLoginName(loginName))
        return QCoreApplication::translate("LoginRules", "登录名不能为空!");
    if (dao.IsLoginNameUsed(loginName, ownLoginUserId))
        return QCoreApplication::translate("LoginRules",
                                           "此登录名称已经被使用,请重新选择一个登录名!");
    return {};
}

QString PasswordError(const QString& password, const QString& confirm) {
    // Compared as typed: the password is stored as typed.
    return password == confirm ? QString() : Messages::PasswordsDiffer();
}

} // namespace

bool IsMissingLoginName(const QString& loginName) {
    // Both "0" and blank text count as missing; for example " " and "0" fail, "00" passes.
    return loginName == QStringLiteral("0") || loginName.trimmed().isEmpty();
}

QString AdminError(SysDao& dao, const AdminInfo& info, const QString& confirm) {
    // The administrator name is checked before the login name, so its message comes first.
    if (info.UserName.trimmed().isEmpty())
        return QCoreApplication::translate("LoginRules", "管理员名称不能为空!");
    QString error = LoginNameError(dao, info.LoginName, info.LoginUserId);
    if (error.isEmpty())
        error = PasswordError(info.LoginPass, confirm);
    return error;
}

QString AdminDeleteError(SysDao& dao, const AdminInfo& info, const LoginInfo& current) {
    // Administrator 1 is refused before any other check, even when other administrators exist.
    if (info.AdminId == 1)
        return QCoreApplication::translate("LoginRules", "系统管理员不能被删除!");
    if (info.LoginUserId == current.LoginUserId)
        return InUse();
    // Counts administrators other than this one; zero means deleting it would leave none.
    if (dao.CountOtherAdmins(info.AdminId) == 0)
        return QCoreApplication::translate("LoginRules", "这是最后一个管理员,不能被删除!");
    return {};
}

QString EmployeeLoginError(SysDao& dao, const EmployeeAuthInfo& info, const QString& confirm) {
    QString error = LoginNameError(dao, info.LoginName, info.LoginUserId);
    if (error.isEmpty())
        error = PasswordError(info.LoginPass, confirm);
    // The group is checked only after the name and the password have passed.
    if (error.isEmpty() && info.AuthGroupId == -1)
        error = QCoreApplication::translate("LoginRules", "请选择权限组!");
    return error;
}

QString EmployeeLoginDeleteError(const EmployeeAuthInfo& info, const LoginInfo& current) {
    if (info.SysUserId == -1)
        return QCoreApplication::translate("LoginRules", "此客服尚未分配系统权限!");
    // The -1 guard keeps an employee without a login row from matching the current login.
    if (info.LoginUserId != -1 && info.LoginUserId == current.LoginUserId)
        return InUse();
    return {};
}

} // namespace LoginRules
