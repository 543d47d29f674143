/*
 * Pie of counts sold per product in the chosen year, or one month of it when a month is picked.
 */
#include "statistics/TPdtSellByPdtCodeFrm.h"

#include "core/charts/ChartData.h"
#include "dao/StatisticsDao.h"
#include "statistics/ChartPanel.h"

TPdtSellByPdtCodeFrm::TPdtSellByPdtCodeFrm(QWidget* parent)
    : YearChartForm(tr("商品销售统计分布图"), MonthChoice::AllOrMonth, parent) {}

void TPdtSellByPdtCodeFrm::Draw(int year, int month) {
    StatisticsDao dao;
    // Unlike the other pies, the rows pass through TopPieSlices rather than PieSlices.
    Panel()->ShowPie(tr("商品销量统计分布图   (单位：件)"),
                     ChartData::TopPieSlices(
                         dao.OpenChart(StatisticsDao::GetSellByPdtSql(year, month, true), false)));
}
