#pragma once

#include "trading/TradeMoney.h"

#include "shell/StockEntryForm.h"

class QPlainTextEdit;

// The purchase entry ("采购数据录入"): one purchase of a product variant per
// save, booked by PdtStockDao::AddPdtIncRecord, which re-averages the cost
// price and puts any unpaid rest on the supplier's balance. By default the
// purchase counts as fully paid. Permission 29 shows the cost price.
class TPdtBuyFrm : public StockEntryForm {
    Q_OBJECT
public:
    explicit TPdtBuyFrm(QWidget* parent = nullptr);

    QLineEdit* CountBox() const { return count_; }
    QLineEdit* PriceBox() const { return price_; }
    QLineEdit* ExtraBox() const { return extra_; }
    QLineEdit* TotalBox() const { return total_; }
    QLineEdit* PayableBox() const { return payable_; }
    QLineEdit* PaidBox() const { return paid_; }
    QPlainTextEdit* RemarkBox() const { return remark_; }
    QComboBox* SupplierList() const { return supplier_; }
    TMyButton1* EditSuppliersButton() const { return editSuppliers_; }

protected:
    void ResetEntry() override;
    void Save() override;
    void ProductChosen() override;
    void StyleChanged() override;

private:
    // Empties the purchase's figures and the remark; the extra cost becomes "0".
    TradeMoney::Boxes Money() const;
    void ClearPurchase(bool withPrice);
    void Compute();
    void PaidChanged();

    QLineEdit* count_;
    QLineEdit* price_;
    QLineEdit* extra_;
    QLineEdit* total_;
    QLineEdit* payable_;
    QLineEdit* paid_;
    QPlainTextEdit* remark_;
    QComboBox* supplier_;
    TMyButton1* editSuppliers_;
    bool clearing_ = false;
};
