#include "core/admin/LoginRules.h"

#include "dao/SysDao.h"

namespace LoginRules {

namespace {

const QString InUse = QStringLiteral("不能删除当前登录使用的帐号!");

QString LoginNameError(SysDao& dao, const QString& loginName, qint64 ownLoginUserId) {
    if (IsMissingLoginName(loginName))
        return QStringLiteral("登录名不能为空!");
    if (dao.IsLoginNameUsed(loginName, ownLoginUserId))
        return QStringLiteral("此登录名称已经被使用,请重新选择一个登录名!");
    return {};
}

QString PasswordError(const QString& password, const QString& confirm) {
    // Compared as typed: the password is stored as typed.
    return password == confirm ? QString() : QStringLiteral("两次输入的密码不一致!");
}

} // namespace

bool IsMissingLoginName(const QString& loginName) {
    return loginName == QStringLiteral("0") || loginName.trimmed().isEmpty();
}

QString AdminError(SysDao& dao, const AdminInfo& info, const QString& confirm) {
    if (info.UserName.trimmed().isEmpty())
        return QStringLiteral("管理员名称不能为空!");
    QString error = LoginNameError(dao, info.LoginName, info.LoginUserId);
    if (error.isEmpty())
        error = PasswordError(info.LoginPass, confirm);
    return error;
}

QString AdminDeleteError(SysDao& dao, const AdminInfo& info, const LoginInfo& current) {
    if (info.AdminId == 1)
        return QStringLiteral("系统管理员不能被删除!");
    if (info.LoginUserId == current.LoginUserId)
        return InUse;
    if (dao.CountOtherAdmins(info.AdminId) == 0)
        return QStringLiteral("这是最后一个管理员,不能被删除!");
    return {};
}

QString EmployeeLoginError(SysDao& dao, const EmployeeAuthInfo& info, const QString& confirm) {
    QString error = LoginNameError(dao, info.LoginName, info.LoginUserId);
    if (error.isEmpty())
        error = PasswordError(info.LoginPass, confirm);
    if (error.isEmpty() && info.AuthGroupId == -1)
        error = QStringLiteral("请选择权限组!");
    return error;
}

QString EmployeeLoginDeleteError(const EmployeeAuthInfo& info, const LoginInfo& current) {
    if (info.SysUserId == -1)
        return QStringLiteral("此客服尚未分配系统权限!");
    if (info.LoginUserId != -1 && info.LoginUserId == current.LoginUserId)
        return InUse;
    return {};
}

} // namespace LoginRules
