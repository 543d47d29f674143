/*
 * Bars of the sales amount for each month of the chosen year; the form offers no month list, so
 * the month argument is ignored.
 */
#include "statistics/TPdtSellByDateFrm.h"

#include "core/charts/ChartData.h"
#include "dao/StatisticsDao.h"
#include "statistics/ChartPanel.h"

TPdtSellByDateFrm::TPdtSellByDateFrm(QWidget* parent)
    : YearChartForm(tr("销售量统计图"), MonthChoice::None, parent) {}

void TPdtSellByDateFrm::Draw(int year, int /*month*/) {
    StatisticsDao dao;
    Panel()->ShowMonthBars(
        tr("商品销售金额统计图"), tr("销售金额"),
        ChartData::MonthPoints(dao.OpenChart(StatisticsDao::GetSellByMonthSql(year), true)),
        tr("元"));
}
