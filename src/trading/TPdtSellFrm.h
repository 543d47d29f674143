#pragma once

#include "trading/TradeMoney.h"

#include "dao/VariantSettingDao.h"
#include "shell/StockEntryForm.h"

class QPlainTextEdit;
class QRadioButton;

// The daily sales entry ("销售数据录入"): one sale of a product variant per
// save, booked by PdtStockDao::AddPdtDecRecord. Income, unit profit and the
// receivable follow the typing; by default the whole income counts as
// received, and a sale on credit needs a registered ("Vip客户") client.
// Permission 28 shows the unit profit, 29 the cost price. Choosing a variant
// puts its retail price in the price box (still editable) and shows beside it
// the price of the last sale of that variant to the chosen Vip client.
class TPdtSellFrm : public StockEntryForm {
    Q_OBJECT
public:
    explicit TPdtSellFrm(QWidget* parent = nullptr);

    QLineEdit* CountBox() const { return count_; }
    QLineEdit* PriceBox() const { return price_; }
    QLineEdit* LastPriceBox() const { return lastPrice_; }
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
    // The chosen variant's retail price into the price box, unless the user
    // typed a price of their own there; then the last price to the client.
    void OfferPrice();
    void ShowLastPrice();
    bool VariantChosen() const;

    EntryPanel* sale_;
    QLineEdit* count_;
    QLineEdit* price_;
    QLineEdit* lastPrice_;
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
    QString offered_; // the retail price text last put in the price box
    VariantSettingDao variants_;
};
