/*
 * Fills the entry forms' client and supplier drop-downs with text and Id pairs read from the DAOs,
 * and opens the register windows. After a register window is closed, the drop-down it was opened
 * from is refilled, so any rows that were added, changed or deleted show up.
 */
#include "parties/PartyLists.h"

#include "dao/ClientDao.h"
#include "dao/SupplierDao.h"
#include "parties/TClientEditFrm.h"
#include "parties/TSupplierEditFrm.h"
#include "shell/AppForms.h"
#include "shell/ComboFill.h"
#include "shell/Dialogs.h"

#include <QComboBox>
#include <QCoreApplication>

void FillClientCombo(QComboBox* combo) {
    QList<std::pair<QString, qint64>> items;
    // The phone tells clients of the same name apart.
    for (const ClientInfo& client : ClientDao().GetClientList())
        items.append({client.Phone.isEmpty() ? client.ClientName
                                             : QCoreApplication::translate("PartyLists", "%1（%2）")
                                                   .arg(client.ClientName, client.Phone),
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
    auto* list = AppForms::Instance().Reach<TClientEditFrm>();
    // When the registry hands out no window, the combo is not refilled and keeps its selection.
    if (!list)
        return;
    Dialogs::Current().ShowModal(list);
    // Refilled only after the modal window returns, so edits made in it are picked up.
    FillClientCombo(combo);
}

void OpenSupplierList(QComboBox* combo) {
    auto* list = AppForms::Instance().Reach<TSupplierEditFrm>();
    if (!list)
        return;
    Dialogs::Current().ShowModal(list);
    FillSupplierCombo(combo);
}
