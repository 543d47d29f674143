#pragma once

#include "shell/ListingForm.h"

// "收入支出总查询": money paid out and taken in, payables and receivables of
// each month of the chosen year. Shown with the current year.
class TSumIncomeExpenseQryFrm : public ListingForm {
    Q_OBJECT
public:
    explicit TSumIncomeExpenseQryFrm(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};
