#pragma once

#include "statistics/YearChartForm.h"

// Sales amount per month of a year, as bars.
class TPdtSellByDateFrm : public YearChartForm {
    Q_OBJECT
public:
    explicit TPdtSellByDateFrm(QWidget* parent = nullptr);

protected:
    void Draw(int year, int month) override;
};
