#pragma once

#include "dao/EmployeeSettingInfo.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

// The shop-wide commission settings ("客服提成设置"): the method and its rate
// (percent of the sales amount) or amount per piece.
class TSalarySettingFrm : public QDialog {
    Q_OBJECT
public:
    explicit TSalarySettingFrm(QWidget* parent = nullptr);

    QComboBox* MethodList() const { return method_; }
    QLineEdit* RateBox() const { return rate_; }
    QLineEdit* AmountBox() const { return amount_; }

    void OkClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Only the field the chosen method uses is switched on.
    void MethodChanged();

    QComboBox* method_;
    QLineEdit* rate_;
    QLineEdit* amount_;
    EmployeeSettingInfo seen_; // as read, so a save over another's is refused
};
