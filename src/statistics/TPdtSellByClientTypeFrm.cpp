/*
 * Pie of counts sold per client source for the chosen year and month; the form's month list has no
 * whole-year entry.
 */
#include "statistics/TPdtSellByClientTypeFrm.h"

#include "core/charts/ChartData.h"
#include "dao/StatisticsDao.h"
#include "statistics/ChartPanel.h"

TPdtSellByClientTypeFrm::TPdtSellByClientTypeFrm(QWidget* parent)
    : YearChartForm(tr("商品销量来源统计分布图"), MonthChoice::Month, parent) {}

void TPdtSellByClientTypeFrm::Draw(int year, int month) {
    StatisticsDao dao;
    // The rows pass through PieSlices; the query flag is true and the OpenChart flag false.
    Panel()->ShowPie(tr("商品销量来源统计分布图   (单位：件)"),
                     ChartData::PieSlices(dao.OpenChart(
                         StatisticsDao::GetSellByClientFromSql(year, month, true), false)));
}
