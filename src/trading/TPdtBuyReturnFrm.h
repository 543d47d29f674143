#pragma once

#include "trading/TradeMoney.h"

#include "shell/StockEntryForm.h"

class QPlainTextEdit;

// The return to a supplier ("采购退货数据录入"): goods sent back, booked by
// PdtStockDao::AddSupplierPdtReturn, which takes them out of stock at the
// current cost price and puts any amount not yet received on the supplier's
// balance. By default the whole amount counts as received. Returning more
// than the stock is asked about first. Permission 29 shows the cost price.
class TPdtBuyReturnFrm : public StockEntryForm {
    Q_OBJECT
public:
    explicit TPdtBuyReturnFrm(QWidget* parent = nullptr);

    QLineEdit* CountBox() const { return count_; }
    QLineEdit* PriceBox() const { return price_; }
    QLineEdit* ExtraBox() const { return extra_; }
    QLineEdit* TotalBox() const { return total_; }
    QLineEdit* ReceivableBox() const { return receivable_; }
    QLineEdit* ReceivedBox() const { return received_; }
    QPlainTextEdit* RemarkBox() const { return remark_; }
    QComboBox* SupplierList() const { return supplier_; }

protected:
    void ResetEntry() override;
    void Save() override;
    void ProductChosen() override;
    void StyleChanged() override;

private:
    // Empties the return's figures and the remark; the extra cost becomes "0".
    TradeMoney::Boxes Money() const;
    void ClearReturn(bool withPrice);
    void Compute();
    void ReceivedChanged();
    // The return as typed, once every check passed; none (the user told why) otherwise.
    std::optional<PdtStockDao::SupplierReturn> Collect();

    QLineEdit* count_;
    QLineEdit* price_;
    QLineEdit* extra_;
    QLineEdit* total_;
    QLineEdit* receivable_;
    QLineEdit* received_;
    QPlainTextEdit* remark_;
    QComboBox* supplier_;
    bool clearing_ = false;
};
