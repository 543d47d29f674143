#pragma once

#include "finance/PeriodQryFrm.h"

// The payable query ("应付查询").
class TShouldPayQryFrm : public PeriodQryFrm {
    Q_OBJECT
public:
    explicit TShouldPayQryFrm(QWidget* parent = nullptr);
};
