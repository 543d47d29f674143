#pragma once

#include "statistics/YearChartForm.h"

// Counts sold per client source in a month, as a pie.
class TPdtSellByClientTypeFrm : public YearChartForm {
    Q_OBJECT
public:
    explicit TPdtSellByClientTypeFrm(QWidget* parent = nullptr);

protected:
    void Draw(int year, int month) override;
};
