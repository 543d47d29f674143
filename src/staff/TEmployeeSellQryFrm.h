#pragma once

#include "shell/ListingForm.h"

// A salesperson's year ("员工业绩查询"): pieces and amount of each month and
// the year's total; a month's row opens its detail ("明细" or a double
// click). Only administrators choose the salesperson; anyone else sees his or
// her own figures.
class TEmployeeSellQryFrm : public ListingForm {
    Q_OBJECT
public:
    explicit TEmployeeSellQryFrm(QWidget* parent = nullptr);

    void DetailClicked();
};
