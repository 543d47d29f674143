#pragma once

#include "shell/ListingForm.h"

// The expense query ("支出查询").
class TExpensesQryFrm : public ListingForm {
    Q_OBJECT
public:
    explicit TExpensesQryFrm(QWidget* parent = nullptr);
};
