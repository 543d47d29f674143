#pragma once

#include "dao/OpeningCashInfo.h"

#include <QDate>
#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class TMyButton1;

// The finance settings of administrators ("财务设置"): the opening cash the
// balance sheet's money starts from, and the period close ("结账"): closing
// the books through a month end, and reopening months ("反结账"); and whether
// stock may go below 0 ("允许负库存"). Every change is logged by the data
// layer, which also refuses what only an administrator may do.
class TFinanceSettingFrm : public QDialog {
    Q_OBJECT
public:
    explicit TFinanceSettingFrm(QWidget* parent = nullptr);

    QLineEdit* OpeningCashBox() const { return cash_; }
    QDateEdit* OpeningDateEdit() const { return cashDate_; }
    QLabel* ClosedLabel() const { return closed_; }
    QComboBox* YearList() const { return year_; }
    QComboBox* MonthList() const { return month_; }
    QCheckBox* NegativeStockBox() const { return negative_; }

    void SaveCashClicked();
    void CloseClicked();
    void ReopenClicked();
    void SaveStockClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowSettings();
    // The first day of the chosen month.
    QDate ChosenMonth() const;
    static QString ClosedShown(const QDate& closedThrough);

    QLineEdit* cash_;
    QDateEdit* cashDate_;
    QLabel* closed_;
    QComboBox* year_;
    QComboBox* month_;
    QCheckBox* negative_;
    OpeningCashInfo seenCash_; // as read, so a save over another's is refused
};
