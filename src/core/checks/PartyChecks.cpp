/*
 * Validates client, supplier and employee records for their dialogs. Each function returns the
 * message of the first failing check, or an empty text. An empty or blank optional field is never
 * checked.
 */
#include "core/checks/PartyChecks.h"

#include "core/checks/InputChecks.h"

#include <QCoreApplication>

namespace {

bool IsMissingName(const QString& name) {
    // The text "0" counts as no name, just like a blank one.
    return name == QStringLiteral("0") || name.trimmed().isEmpty();
}

// A field that is filled in but fails its check. The text is checked as it
// will be stored.
bool IsBad(const QString& text, bool (*check)(const QString&)) {
    // Blanks decide only whether the field is checked; the check itself gets the untrimmed text.
    // So " 13800000000" fails the eleven-character mobile check.
    return !text.trimmed().isEmpty() && !check(text);
}

} // namespace

QString ClientInfoError(const ClientInfo& info) {
    // The order of the checks is the order the user is told; only the first failure is reported.
    if (IsMissingName(info.ClientName))
        return QCoreApplication::translate("PartyChecks", "客户名称不能为空,请重新输入!");
    if (IsBad(info.Phone, IsMobilePhone))
        return QCoreApplication::translate("PartyChecks", "手机号码格式有误,请重新输入!");
    if (IsBad(info.EMail, IsEMailAddress))
        return QCoreApplication::translate("PartyChecks", "电子邮件格式有误,请重新输入!");
    if (IsBad(info.MSN, IsEMailAddress))
        return QCoreApplication::translate("PartyChecks", "MSN格式有误,请重新输入!");
    return {};
}

QString SupplierInfoError(const SupplierInfo& info) {
    if (IsMissingName(info.SupplierName))
        return QCoreApplication::translate("PartyChecks", "供应商名称不能为空,请重新输入!");
    // The supplier's fixed phone only has to avoid a leading or trailing "-". Its mobile phone
    // gets the full eleven-digit check.
    if (IsBad(info.Phone, IsPhoneText))
        return QCoreApplication::translate("PartyChecks", "固定电话格式有误,请重新输入!");
    if (IsBad(info.MobilePhone, IsMobilePhone))
        return QCoreApplication::translate("PartyChecks", "手机号格式有误,请重新输入!");
    if (IsBad(info.EMail, IsEMailAddress))
        return QCoreApplication::translate("PartyChecks", "电子邮件格式有误,请重新输入!");
    return {};
}

QString EmployeeInfoError(const EmployeeInfo& info) {
    if (IsMissingName(info.EmployeeName))
        return QCoreApplication::translate("PartyChecks", "客服名称不能为空,请重新输入!");
    if (IsBad(info.EMail, IsEMailAddress))
        return QCoreApplication::translate("PartyChecks", "电子邮件格式有误,请重新输入!");
    if (IsBad(info.MSN, IsEMailAddress))
        return QCoreApplication::translate("PartyChecks", "MSN格式有误,请重新输入!");
    if (IsBad(info.Phone, IsMobilePhone))
        return QCoreApplication::translate("PartyChecks", "手机号码格式有误,请重新输入!");
    // The salary is always checked, and only a value below 0 is refused.
    if (info.Salary < 0)
        return QCoreApplication::translate("PartyChecks", "底薪不能为负数,请重新输入!");
    return {};
}
