#include "finance/TProfitTblFrm.h"

#include "dao/StatisticsDao.h"
#include "shell/Dialogs.h"
#include "shell/QueryFormFrame.h"
#include "shell/QueryGrid.h"
#include "shell/YearList.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

TProfitTblFrm::TProfitTblFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("财务利润表"));
    year_ = new QComboBox(this);
    FillYearCombo(year_);
    grid_ = new QueryGrid(this);
    QueryFormFrame frame(this, grid_, [this] { QueryClicked(); });
    frame.AddCondition(QStringLiteral("年度："), year_);
    frame.Finish();
    grid_->SetGridTitles({QStringLiteral("月份"), QStringLiteral("销售额(+)"),
                          QStringLiteral("销售成本(-)"), QStringLiteral("顾客退货金额(-)"),
                          QStringLiteral("退货回收成本(+)"), QStringLiteral("采购退货金额(+)"),
                          QStringLiteral("库存成本(-)"), QStringLiteral("其他收入(+)"),
                          QStringLiteral("其他支付(-)"), QStringLiteral("库存损耗(-)"),
                          QStringLiteral("成本调整(±)"), QStringLiteral("盘点差异(±)"),
                          QStringLiteral("总利润")},
                         {50, 80, 80, 100, 100, 100, 80, 80, 80, 80, 80, 80, 80});
    for (int column = 1; column <= 12; ++column)
        grid_->SetDisplayFormat(column, QStringLiteral("0.00"));
    resize(1160, 460);
}

void TProfitTblFrm::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        Dialogs::Guard([this] {
            FillYearCombo(year_);
            QueryClicked();
        });
    }
    QDialog::showEvent(event);
}

void TProfitTblFrm::QueryClicked() {
    grid_->Close();
    grid_->Open(StatisticsDao::GetProfitTblSql(SelectedYear(year_)));
}
