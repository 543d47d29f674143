#pragma once

#include "finance/PeriodQryFrm.h"

// The income query ("收入查询").
class TIncomeQryFrm : public PeriodQryFrm {
    Q_OBJECT
public:
    explicit TIncomeQryFrm(QWidget* parent = nullptr);
};
