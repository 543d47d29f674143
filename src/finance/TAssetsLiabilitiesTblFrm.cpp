#include "finance/TAssetsLiabilitiesTblFrm.h"

#include "dao/StatisticsDao.h"
#include "shell/Dialogs.h"
#include "shell/ExportGrid.h"
#include "shell/QueryGrid.h"
#include "shell/TMyButton1.h"
#include "shell/Toolbar.h"
#include "shell/YearList.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

TAssetsLiabilitiesTblFrm::TAssetsLiabilitiesTblFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("财务资产负债表查询"));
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
    month_ = new QComboBox(this);
    for (int month = 1; month <= 12; ++month)
        month_->addItem(QStringLiteral("%1月").arg(month), month);
    row->addWidget(new QLabel(QStringLiteral("年份:"), this));
    row->addWidget(year_);
    row->addSpacing(10);
    row->addWidget(new QLabel(QStringLiteral("月份："), this));
    row->addWidget(month_);
    row->addSpacing(10);
    auto* query = new TMyButton1(0, this, QStringLiteral("查询"), [this] { QueryClicked(); });
    query->SetDefault(true);
    row->addWidget(query);
    row->addStretch(1);
    layout->addLayout(row);

    grid_ = new QueryGrid(this);
    grid_->SetGridTitles({QStringLiteral(" "), QStringLiteral("总净收入"), QStringLiteral("总应收"),
                          QStringLiteral("总库存成本"), QStringLiteral("资产总额"),
                          QStringLiteral("总应付(负债)"), QStringLiteral("所有者权益"),
                          QStringLiteral("负债及所有者权益合计")},
                         {50, 80, 80, 80, 80, 80, 80, 140});
    for (int column = 1; column <= 7; ++column)
        grid_->SetDisplayFormat(column, QStringLiteral("0.00"));
    auto* gridBox = new QHBoxLayout;
    gridBox->setContentsMargins(8, 0, 8, 0);
    gridBox->addWidget(grid_);
    layout->addLayout(gridBox, 1);

    setTabOrder(year_, month_);
    setTabOrder(month_, query);
    setTabOrder(query, grid_);
    resize(760, 260);
}

void TAssetsLiabilitiesTblFrm::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        Dialogs::Guard([this] {
            FillYearCombo(year_);
            month_->setCurrentIndex(QDate::currentDate().month() - 1);
            QueryClicked();
        });
    }
    QDialog::showEvent(event);
}

void TAssetsLiabilitiesTblFrm::QueryClicked() {
    const QDate closing(SelectedYear(year_), month_->currentIndex() + 1, 1);
    const QDate opening = closing.addMonths(-1);
    grid_->Close();
    grid_->Open(StatisticsDao::GetAssetsLiabilitiesSql(opening.year(), opening.month(),
                                                       closing.year(), closing.month()));
}
