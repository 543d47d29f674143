#pragma once

#include "statistics/YearChartForm.h"

// Sales profit per month of a year, as bars (a loss goes below the axis).
class TProfitByDateFrm : public YearChartForm {
    Q_OBJECT
public:
    explicit TProfitByDateFrm(QWidget* parent = nullptr);

protected:
    void Draw(int year, int month) override;
};
