#include "statistics/YearChartForm.h"

#include "shell/Dialogs.h"
#include "shell/TMyButton1.h"
#include "shell/Toolbar.h"
#include "shell/YearList.h"
#include "statistics/ChartPanel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QVBoxLayout>

YearChartForm::YearChartForm(const QString& caption, MonthChoice monthChoice, QWidget* parent)
    : QDialog(parent), monthChoice_(monthChoice), today_([] { return QDate::currentDate(); }) {
    setWindowTitle(caption);
    // A chart is worth a larger window.
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    toolbar_ = new Toolbar(this);
    toolbar_->Add(ToolKind::Save, tr("保存图片"), [this] { SaveImage(); });
    toolbar_->Add(ToolKind::Close, tr("关闭"), [this] { close(); });

    auto* choices = new QHBoxLayout;
    choices->setContentsMargins(10, 6, 10, 6);
    choices->addWidget(new QLabel(QStringLiteral("统计年份："), this));
    year_ = new QComboBox(this);
    year_->setMinimumContentsLength(6);
    choices->addWidget(year_);
    if (monthChoice != MonthChoice::None) {
        choices->addSpacing(16);
        choices->addWidget(new QLabel(QStringLiteral("统计月份："), this));
        month_ = new QComboBox(this);
        if (monthChoice == MonthChoice::AllOrMonth)
            month_->addItem(QStringLiteral("所有月份"), 0);
        for (int month = 1; month <= 12; ++month)
            month_->addItem(QStringLiteral("%1月").arg(month), month);
        choices->addWidget(month_);
    }
    choices->addSpacing(16);
    redraw_ = new TMyButton1(0, this, QStringLiteral("重新生成"), [this] { Redraw(); });
    redraw_->SetDefault(true);
    choices->addWidget(redraw_);
    choices->addStretch();

    panel_ = new ChartPanel(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(toolbar_);
    column->addLayout(choices);
    column->addWidget(panel_, 1);
    resize(1000, 660);

    for (QComboBox* list : {year_, month_}) {
        if (!list)
            continue;
        connect(list, &QComboBox::currentIndexChanged, this, [this] {
            if (!choosing_)
                Dialogs::Guard([this] { Redraw(); });
        });
    }
}

void YearChartForm::ChooseToday() {
    QScopedValueRollback<bool> choosing(choosing_, true);
    const QDate today = today_();
    FillYearCombo(year_, today);
    if (month_)
        month_->setCurrentIndex(month_->findData(today.month()));
}

void YearChartForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) // back from minimised: keep the user's choices
        return;
    ChooseToday();
    Dialogs::Guard([this] { Redraw(); });
}

void YearChartForm::Redraw() {
    const int month = month_ ? month_->currentData().toInt() : 0;
    Draw(SelectedYear(year_), month);
}

void YearChartForm::SaveImage() {
    panel_->AskAndSaveImage(windowTitle());
}
