#pragma once

#include "finance/PeriodQryFrm.h"

// The expense query ("支出查询").
class TExpensesQryFrm : public PeriodQryFrm {
    Q_OBJECT
public:
    explicit TExpensesQryFrm(QWidget* parent = nullptr);
};
