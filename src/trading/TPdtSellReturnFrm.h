#pragma once

#include "trading/TradeMoney.h"

#include "dao/FinanceDao.h"
#include "shell/StockEntryForm.h"

class QPlainTextEdit;
class QRadioButton;

// The client return entry ("顾客退货数据录入"): goods a client brings back,
// booked by PdtStockDao::AddClientPdtReturn, which takes them into stock at
// the current cost price and puts any unpaid refund on the client's balance.
// By default the whole refund counts as paid; a refund left open needs a
// registered ("Vip客户") client. Returning more than the client ever bought
// of the variant is asked about first. Permission 29 shows the cost price.
class TPdtSellReturnFrm : public StockEntryForm {
    Q_OBJECT
public:
    explicit TPdtSellReturnFrm(QWidget* parent = nullptr);

    QLineEdit* CountBox() const { return count_; }
    QLineEdit* PriceBox() const { return price_; }
    QLineEdit* ExtraBox() const { return extra_; }
    QLineEdit* TotalBox() const { return total_; }
    QLineEdit* PayableBox() const { return payable_; }
    QLineEdit* PaidBox() const { return paid_; }
    QPlainTextEdit* RemarkBox() const { return remark_; }
    QRadioButton* OrdinaryButton() const { return ordinary_; }
    QRadioButton* VipButton() const { return vip_; }
    QComboBox* ClientList() const { return client_; }
    QComboBox* SourceList() const { return source_; }

protected:
    void ResetEntry() override;
    void Save() override;
    void ProductChosen() override;
    void StyleChanged() override;

private:
    EntryPanel* BuildClientPanel();
    // Empties the return's figures and the remark; the extra cost becomes "0".
    TradeMoney::Boxes Money() const;
    void ClearReturn(bool withPrice);
    void Compute();
    void PaidChanged();
    // The return as typed, once every check passed; none (the user told why) otherwise.
    std::optional<PdtStockDao::ClientReturn> Collect();

    QLineEdit* count_;
    QLineEdit* price_;
    QLineEdit* extra_;
    QLineEdit* total_;
    QLineEdit* payable_;
    QLineEdit* paid_;
    QPlainTextEdit* remark_;
    QRadioButton* ordinary_;
    QRadioButton* vip_;
    QComboBox* client_;
    QComboBox* source_;
    FinanceDao finance_;
    bool clearing_ = false;
};
