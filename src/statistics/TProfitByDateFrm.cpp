/*
 * Bars of the sales profit for each month of the chosen year; with no month list the month
 * argument goes unused.
 */
#include "statistics/TProfitByDateFrm.h"

#include "core/charts/ChartData.h"
#include "dao/StatisticsDao.h"
#include "statistics/ChartPanel.h"

TProfitByDateFrm::TProfitByDateFrm(QWidget* parent)
    : YearChartForm(tr("商品利润统计图"), MonthChoice::None, parent) {}

void TProfitByDateFrm::Draw(int year, int /*month*/) {
    StatisticsDao dao;
    Panel()->ShowMonthBars(
        tr("商品利润统计图"), tr("销售利润"),
        ChartData::MonthPoints(dao.OpenChart(StatisticsDao::GetProfitByMonthSql(year), true)),
        tr("元"));
}
