/*
 * Fills the drop-downs of the Pick conditions from the data access classes. Employees and salesmen
 * go through ByLogin, which gives an administrator an open list of every row and gives any other
 * login a closed list holding only the row whose id matches its own. Clients, suppliers and the
 * log's users are listed in full for any login.
 */
#include "core/listing/ListingChoices.h"

#include "core/settings/CommonInfo.h"
#include "dao/ClientDao.h"
#include "dao/EmployeeDao.h"
#include "dao/SupplierDao.h"
#include "dao/SysDao.h"

#include <QCoreApplication>

namespace {

// Everybody for an administrator; otherwise the own entry only.
template <class Rows, class IdAndName>
ChoiceList ByLogin(const Rows& rows, qint64 ownId, IdAndName idAndName) {
    ChoiceList list;
    list.Open = ListingChoices::IsAdministrator();
    for (const auto& row : rows) {
        const auto [id, name] = idAndName(row);
        // For a login that is not an administrator, a list where no row matches ownId comes back
        // empty.
        if (list.Open || id == ownId)
            list.Items.append({name, id});
    }
    return list;
}

} // namespace

namespace ListingChoices {

bool IsAdministrator() {
    return CommonInfo::Instance().Login().AuthGroupId == SysDao::AdminGroup;
}

ChoiceList Employees() {
    // Employees are matched on the login's UserIdInGroup, while salesmen are matched on its
    // UserId.
    return ByLogin(EmployeeDao().GetEmployeeList(), CommonInfo::Instance().Login().UserIdInGroup,
                   [](const EmployeeInfo& row) {
                       return std::pair<qint64, QString>{row.Id, row.EmployeeName};
                   });
}

ChoiceList Salesmen() {
    return ByLogin(SysDao().GetSysUsers(), CommonInfo::Instance().Login().UserId,
                   [](const SysUserInfo& row) {
                       return std::pair<qint64, QString>{row.Id, row.UserName};
                   });
}

ChoiceList LogUsers() {
    ChoiceList list;
    // The "all" entry takes id 0 and comes first, ahead of the users.
    list.Items.append({QCoreApplication::translate("Listings", "全部"), 0});
    for (const SysUserInfo& user : SysDao().GetSysUsers())
        list.Items.append({user.UserName, user.Id});
    return list;
}

ChoiceList Clients() {
    ChoiceList list;
    for (const ClientInfo& client : ClientDao().GetClientList())
        list.Items.append({client.ClientName, client.Id});
    return list;
}

ChoiceList Suppliers() {
    ChoiceList list;
    for (const SupplierInfo& supplier : SupplierDao().GetSupplierList())
        list.Items.append({supplier.SupplierName, supplier.Id});
    return list;
}

} // namespace ListingChoices
