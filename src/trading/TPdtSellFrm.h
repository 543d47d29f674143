#pragma once

#include "trading/TradeMoney.h"

#include "shell/StockEntryForm.h"

class QPlainTextEdit;
class QRadioButton;

// The daily sales entry ("销售数据录入"): one sale of a product variant per
// save, booked by PdtStockDao::AddPdtDecRecord. Income, unit profit and the
// receivable follow the typing; by default the whole income counts as
// received, and a sale on credit needs a registered ("Vip客户") client.
// Permission 28 shows the unit profit, 29 the cost price.
class TPdtSellFrm : public StockEntryForm {
    Q_OBJECT
public:
    explicit TPdtSellFrm(QWidget* parent = nullptr);

    QLineEdit* CountBox() const { return count_; }
    QLineEdit* PriceBox() const { return price_; }
    QLineEdit* ExtraBox() const { return extra_; }
    QLineEdit* IncomeBox() const { return income_; }
    QLineEdit* ProfitBox() const { return profit_; }
    QLineEdit* ReceivableBox() const { return receivable_; }
    QLineEdit* ReceivedBox() const { return received_; }
    QPlainTextEdit* RemarkBox() const { return remark_; }
    QRadioButton* OrdinaryButton() const { return ordinary_; }
    QRadioButton* VipButton() const { return vip_; }
    QComboBox* ClientList() const { return client_; }
    QComboBox* SourceList() const { return source_; }
    TMyButton1* EditClientsButton() const { return editClients_; }

protected:
    void ResetEntry() override;
    void Save() override;
    void ProductChosen() override;
    void StyleChanged() override;

private:
    EntryPanel* BuildClientPanel();
    // Empties the sale's figures and the remark; the extra cost becomes "0".
    TradeMoney::Boxes Money() const;
    void ClearSale(bool withPrice);
    void Compute();
    void ReceivedChanged();

    EntryPanel* sale_;
    QLineEdit* count_;
    QLineEdit* price_;
    QLineEdit* extra_;
    QLineEdit* income_;
    QLineEdit* profit_;
    QLineEdit* receivable_;
    QLineEdit* received_;
    QPlainTextEdit* remark_;
    QRadioButton* ordinary_;
    QRadioButton* vip_;
    QComboBox* client_;
    QComboBox* source_;
    TMyButton1* editClients_;
    bool clearing_ = false;
};
