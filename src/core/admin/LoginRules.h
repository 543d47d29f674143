#pragma once

#include "dao/AdminInfo.h"
#include "dao/EmployeeAuthInfo.h"
#include "dao/LoginInfo.h"

#include <QString>

class SysDao;

// The checks of the administrator and staff-login dialogs and of deleting a
// login. Each returns the message of the first check that fails, or an empty
// text when the change may be stored.
//
// Login names are one name space for administrators and staff (the login
// takes the first row of a name, so a second one could never log in); a
// user's own row does not count against the name it keeps. A shop must keep
// an administrator who can log in, and nobody deletes the login in use.
namespace LoginRules {

// A login name that counts as not typed: blank, or the program's "0".
bool IsMissingLoginName(const QString& loginName);

// `info` as it would be stored (LoginUserId -1 for a new administrator);
// `confirm` is the confirmation box.
QString AdminError(SysDao& dao, const AdminInfo& info, const QString& confirm);
QString AdminDeleteError(SysDao& dao, const AdminInfo& info, const LoginInfo& current);

// `info` as it would be stored (AuthGroupId -1: "未分配" chosen).
QString EmployeeLoginError(SysDao& dao, const EmployeeAuthInfo& info, const QString& confirm);
QString EmployeeLoginDeleteError(const EmployeeAuthInfo& info, const LoginInfo& current);

} // namespace LoginRules
