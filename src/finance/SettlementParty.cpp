/*
 * Lets a finance entry form pick the party of a settlement. Two combo boxes share one row, and
 * ShowFor shows the client list, the supplier list or neither, depending on whether a kind equals
 * the client kind or the supplier kind given at construction. The id getters use the same test, so
 * a hidden list never supplies an id.
 */
#include "finance/SettlementParty.h"

#include "parties/PartyLists.h"
#include "shell/ComboFill.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

SettlementParty::SettlementParty(const QString& title, int clientKind, int supplierKind,
                                 QWidget* parent)
    : QGroupBox(title, parent), clientKind_(clientKind), supplierKind_(supplierKind) {
    auto* row = new QHBoxLayout(this);
    caption_ = new QLabel(this);
    caption_->setMinimumWidth(90);
    clients_ = new QComboBox(this);
    suppliers_ = new QComboBox(this);
    for (QComboBox* list : {clients_, suppliers_}) {
        list->setMinimumWidth(180);
        list->setMinimumContentsLength(12);
    }
    row->addWidget(caption_);
    row->addWidget(clients_);
    row->addWidget(suppliers_);
    row->addStretch(1);
    // Starts in the same no-party state that Reset leaves after refilling the lists.
    ShowFor(-1);
}

void SettlementParty::Reset() {
    FillClientCombo(clients_);
    FillSupplierCombo(suppliers_);
    ShowFor(-1);
}

void SettlementParty::ShowFor(int kind) {
    clients_->setVisible(kind == clientKind_);
    suppliers_->setVisible(kind == supplierKind_);
    if (kind == clientKind_)
        caption_->setText(tr("客户名称"));
    else if (kind == supplierKind_)
        caption_->setText(tr("供应商名称"));
    else
        caption_->setText(tr("支付对象 无"));
}

qint64 SettlementParty::ClientIdFor(int kind) const {
    // Returns -1 for any other kind even when a client is selected, so a switch of kind never
    // carries a stale id.
    return kind == clientKind_ ? ComboId(clients_) : -1;
}

qint64 SettlementParty::SupplierIdFor(int kind) const {
    return kind == supplierKind_ ? ComboId(suppliers_) : -1;
}
