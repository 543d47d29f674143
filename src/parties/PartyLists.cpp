#include "parties/PartyLists.h"

#include "dao/ClientDao.h"
#include "dao/SupplierDao.h"
#include "parties/TClientEditFrm.h"
#include "parties/TSupplierEditFrm.h"
#include "shell/AppForms.h"
#include "shell/ComboFill.h"
#include "shell/CommonInfo.h"
#include "shell/Dialogs.h"

#include <QComboBox>

namespace {

bool MayOpen(Permission flag) {
    if (CommonInfo::Instance().Login().Has(flag))
        return true;
    Dialogs::Warn(QStringLiteral("您所在的用户组没有权限访问该模块!"));
    return false;
}

} // namespace

void FillClientCombo(QComboBox* combo) {
    QList<std::pair<QString, qint64>> items;
    // The phone tells clients of the same name apart.
    for (const ClientInfo& client : ClientDao().GetClientList())
        items.append({client.Phone.isEmpty() ? client.ClientName
                                             : client.ClientName + QStringLiteral("（") +
                                                   client.Phone + QStringLiteral("）"),
                      client.Id});
    FillComboItems(combo, items);
}

void FillSupplierCombo(QComboBox* combo) {
    QList<std::pair<QString, qint64>> items;
    for (const SupplierInfo& supplier : SupplierDao().GetSupplierList())
        items.append({supplier.SupplierName, supplier.Id});
    FillComboItems(combo, items);
}

void OpenClientList(QComboBox* combo) {
    if (!MayOpen(Permission::ClientRecords))
        return;
    Dialogs::Current().ShowModal(AppForms::Instance().Get<TClientEditFrm>());
    FillClientCombo(combo);
}

void OpenSupplierList(QComboBox* combo) {
    if (!MayOpen(Permission::SupplierRecords))
        return;
    Dialogs::Current().ShowModal(AppForms::Instance().Get<TSupplierEditFrm>());
    FillSupplierCombo(combo);
}
