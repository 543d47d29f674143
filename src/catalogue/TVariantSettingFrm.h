#pragma once

#include "dao/VariantSettingDao.h"
#include "shell/StockEntryForm.h"

// "零售价与库存预警设置": per variant the retail price the sale entry offers,
// the minimum count below which "库存预警" lists it and the count to reorder.
// An empty box means not set; emptying all three removes the setting.
class TVariantSettingFrm : public StockEntryForm {
    Q_OBJECT
public:
    explicit TVariantSettingFrm(QWidget* parent = nullptr);

    QLineEdit* RetailPriceBox() const { return price_; }
    QLineEdit* MinCountBox() const { return minimum_; }
    QLineEdit* ReorderBox() const { return reorder_; }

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

    VariantSettingDao dao_;
    QLineEdit* price_;
    QLineEdit* minimum_;
    QLineEdit* reorder_;
};
