#include "statistics/TProfitByDateFrm.h"

#include "core/charts/ChartData.h"
#include "dao/StatisticsDao.h"
#include "statistics/ChartPanel.h"

TProfitByDateFrm::TProfitByDateFrm(QWidget* parent)
    : YearChartForm(QStringLiteral("商品利润统计图"), MonthChoice::None, parent) {}

void TProfitByDateFrm::Draw(int year, int /*month*/) {
    StatisticsDao dao;
    Panel()->ShowMonthBars(
        QStringLiteral("商品利润统计图"), QStringLiteral("销售利润"),
        ChartData::MonthPoints(dao.OpenChart(StatisticsDao::GetProfitByMonthSql(year), true)),
        QStringLiteral("元"));
}
