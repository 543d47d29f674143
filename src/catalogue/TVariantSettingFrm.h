#pragma once

#include "dao/VariantSettingDao.h"
#include "shell/StockEntryForm.h"

class QPushButton;

// "零售价与库存预警设置": per variant the retail price the sale entry offers,
// the minimum count below which "库存预警" lists it, the count to reorder
// and the barcode. An empty box means not set; emptying all four removes the
// setting. "生成店内条码" gives every variant without a barcode an in-store one.
class TVariantSettingFrm : public StockEntryForm {
    Q_OBJECT
public:
    explicit TVariantSettingFrm(QWidget* parent = nullptr);

    QLineEdit* RetailPriceBox() const { return price_; }
    QLineEdit* MinCountBox() const { return minimum_; }
    QLineEdit* ReorderBox() const { return reorder_; }
    QLineEdit* BarcodeBox() const { return barcode_; }
    QPushButton* InStoreButton() const { return inStore_; }

protected:
    void ResetEntry() override;
    void Save() override;
    void ProductChosen() override { ShowSetting(); }
    void StyleChanged() override { ShowSetting(); }

private:
    // The chosen variant's stored values; empty boxes while none is chosen.
    void ShowSetting();
    // The box's number, or none when it is empty; false (after the message)
    // when it holds something else.
    bool Optional(const QLineEdit* box, const QString& name, std::optional<double>& value);

    void AssignInStoreBarcodes();

    VariantSettingDao dao_;
    QLineEdit* price_;
    QLineEdit* minimum_;
    QLineEdit* reorder_;
    QLineEdit* barcode_;
    QPushButton* inStore_;
};
