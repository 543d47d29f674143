#include "finance/TAssetsLiabilitiesTblFrm.h"

#include "dao/BooksDao.h"
#include "dao/StatisticsDao.h"
#include "shell/Dialogs.h"
#include "shell/QueryFormFrame.h"
#include "shell/QueryGrid.h"
#include "shell/YearList.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

TAssetsLiabilitiesTblFrm::TAssetsLiabilitiesTblFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("财务资产负债表查询"));
    year_ = new QComboBox(this);
    FillYearCombo(year_);
    month_ = new QComboBox(this);
    for (int month = 1; month <= 12; ++month)
        month_->addItem(QStringLiteral("%1月").arg(month), month);
    grid_ = new QueryGrid(this);
    QueryFormFrame frame(this, grid_, [this] { QueryClicked(); });
    frame.AddCondition(QStringLiteral("年份:"), year_);
    frame.AddCondition(QStringLiteral("月份："), month_);
    frame.Finish();
    grid_->SetGridTitles({QStringLiteral(" "), QStringLiteral("总净收入"), QStringLiteral("总应收"),
                          QStringLiteral("总库存成本"), QStringLiteral("资产总额"),
                          QStringLiteral("总应付(负债)"), QStringLiteral("所有者权益"),
                          QStringLiteral("负债及所有者权益合计")},
                         {50, 80, 80, 80, 80, 80, 80, 140});
    for (int column = 1; column <= 7; ++column)
        grid_->SetDisplayFormat(column, QStringLiteral("0.00"));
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
    // The money column is the cash held at each month's end.
    grid_->Open(StatisticsDao::GetAssetsLiabilitiesSql(opening.year(), opening.month(),
                                                       closing.year(), closing.month(),
                                                       BooksDao().GetOpeningCash()));
}
