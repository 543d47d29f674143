#pragma once

#include "statistics/YearChartForm.h"

// Counts sold per product in a year or one of its months, as a pie.
class TPdtSellByPdtCodeFrm : public YearChartForm {
    Q_OBJECT
public:
    explicit TPdtSellByPdtCodeFrm(QWidget* parent = nullptr);

protected:
    void Draw(int year, int month) override;
};
