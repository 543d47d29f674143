#include "finance/TProfitTblFrm.h"

#include "dao/StatisticsDao.h"
#include "shell/Dialogs.h"
#include "shell/ExportGrid.h"
#include "shell/QueryGrid.h"
#include "shell/TMyButton1.h"
#include "shell/Toolbar.h"
#include "shell/YearList.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

TProfitTblFrm::TProfitTblFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("财务利润表"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(6);

    toolbar_ = new Toolbar(this);
    query_ = toolbar_->AddPicture(Toolbar::Query, QStringLiteral("查询"));
    export_ = toolbar_->AddPicture(Toolbar::Export, QStringLiteral("导出"));
    toolbar_->AddStretch();
    close_ = toolbar_->AddPicture(Toolbar::Close, QStringLiteral("关闭"));
    toolbar_->InitToolbar([this](QWidget* picture) {
        if (picture == query_)
            QueryClicked();
        else if (picture == export_)
            ExportGrid(this, grid_);
        else if (picture == close_)
            close();
    });
    layout->addWidget(toolbar_);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(10, 2, 10, 2);
    row->setSpacing(6);
    year_ = new QComboBox(this);
    FillYearCombo(year_);
    row->addWidget(new QLabel(QStringLiteral("年度："), this));
    row->addWidget(year_);
    row->addSpacing(10);
    auto* query = new TMyButton1(0, this, QStringLiteral("查询"), [this] { QueryClicked(); });
    query->SetDefault(true);
    row->addWidget(query);
    row->addStretch(1);
    layout->addLayout(row);

    grid_ = new QueryGrid(this);
    grid_->SetGridTitles({QStringLiteral("月份"), QStringLiteral("销售额(+)"),
                          QStringLiteral("销售成本(-)"), QStringLiteral("顾客退货金额(-)"),
                          QStringLiteral("退货回收成本(+)"), QStringLiteral("采购退货金额(+)"),
                          QStringLiteral("库存成本(-)"), QStringLiteral("其他收入(+)"),
                          QStringLiteral("其他支付(-)"), QStringLiteral("库存损耗(-)"),
                          QStringLiteral("总利润")},
                         {50, 80, 80, 100, 100, 100, 80, 80, 80, 80, 80});
    for (int column = 1; column <= 10; ++column)
        grid_->SetDisplayFormat(column, QStringLiteral("0.00"));
    auto* gridBox = new QHBoxLayout;
    gridBox->setContentsMargins(8, 0, 8, 0);
    gridBox->addWidget(grid_);
    layout->addLayout(gridBox, 1);

    setTabOrder(year_, query);
    setTabOrder(query, grid_);
    resize(1000, 460);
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
