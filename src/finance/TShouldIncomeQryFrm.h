#pragma once

#include "shell/ListingForm.h"

// The receivable query ("应收查询"), beside it what is open with each party.
class TShouldIncomeQryFrm : public ListingForm {
    Q_OBJECT
public:
    explicit TShouldIncomeQryFrm(QWidget* parent = nullptr);
};
