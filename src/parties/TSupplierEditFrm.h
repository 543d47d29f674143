#pragma once

#include "parties/PartyEditFrm.h"

// The supplier list ("供应商信息维护"): filter, add, change, delete (refused
// while purchases, returns or settlements name the supplier), export, mail.
class TSupplierEditFrm : public PartyEditFrm {
    Q_OBJECT
public:
    explicit TSupplierEditFrm(QWidget* parent = nullptr);

protected:
    SqlStatement QrySql(const QString& nameText, qint64 source, qint64 level) const override;
    bool CanDelete(qint64 id) override;
    bool HasOpenBalance(qint64 id) override;
    void Delete(qint64 id) override;
    PartyInfoEditFrm* EditForm() const override;
};
