#pragma once

#include "dao/PdtStockDao.h"
#include "shell/EntryForm.h"

class EntryPanel;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class SettlementParty;

// Other income ("其他非营业收入数据录入"): any income that is not a sale,
// among them money received that settles a client's (42) or a supplier's
// (43) balance.
class TOtherIncomeEditFrm : public EntryForm {
    Q_OBJECT
public:
    explicit TOtherIncomeEditFrm(QWidget* parent = nullptr);

    QDateEdit* IncomeDate() const { return date_; }
    QComboBox* KindList() const { return kind_; }
    SettlementParty* Party() const { return party_; }
    QComboBox* HandlerList() const { return handler_; }
    QLineEdit* AmountBox() const { return amount_; }
    QPlainTextEdit* RemarkBox() const { return remark_; }

protected:
    void ResetEntry() override;
    void Save() override;

private:
    PdtStockDao dao_;
    QDateEdit* date_;
    QComboBox* kind_;
    SettlementParty* party_;
    QComboBox* handler_;
    QLineEdit* amount_;
    QPlainTextEdit* remark_;
};
