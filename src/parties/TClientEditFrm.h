#pragma once

#include "parties/PartyEditFrm.h"

// The client list ("客户信息维护"): filter, add, change, delete (refused while
// sales, returns or settlements name the client), export, mail.
class TClientEditFrm : public PartyEditFrm {
    Q_OBJECT
public:
    explicit TClientEditFrm(QWidget* parent = nullptr);

protected:
    SqlStatement QrySql(const QString& nameText, qint64 source, qint64 level) const override;
    bool CanDelete(qint64 id) override;
    bool HasOpenBalance(qint64 id) override;
    void Delete(qint64 id) override;
    PartyInfoEditFrm* EditForm() const override;
};
