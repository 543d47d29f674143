#pragma once

#include "finance/PeriodQryFrm.h"

// The receivable query ("应收查询").
class TShouldIncomeQryFrm : public PeriodQryFrm {
    Q_OBJECT
public:
    explicit TShouldIncomeQryFrm(QWidget* parent = nullptr);
};
