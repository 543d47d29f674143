#include "staff/TWorkTimeQryFrm.h"

#include "dao/EmployeeDao.h"
#include "shell/ComboFill.h"
#include "shell/Dialogs.h"
#include "shell/ExportGrid.h"
#include "shell/QueryGrid.h"
#include "shell/TMyButton1.h"
#include "shell/Toolbar.h"
#include "shell/YearList.h"
#include "staff/StaffLists.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

TWorkTimeQryFrm::TWorkTimeQryFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("员工考勤查询"));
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
    employee_ = new QComboBox(this);
    employee_->setMinimumWidth(120);
    year_ = new QComboBox(this);
    month_ = new QComboBox(this);
    FillYearCombo(year_);
    FillMonthCombo(month_, QDate::currentDate().month());
    for (auto [label, list] : {std::pair<const char*, QComboBox*>{"员工名称：", employee_},
                               {"查询年份:", year_},
                               {"查询月份:", month_}}) {
        auto* caption = new QLabel(QString::fromUtf8(label), this);
        caption->setBuddy(list);
        row->addWidget(caption);
        row->addWidget(list);
        row->addSpacing(10);
    }
    auto* query = new TMyButton1(0, this, QStringLiteral("查询"), [this] { QueryClicked(); });
    query->SetDefault(true);
    row->addWidget(query);
    row->addStretch(1);
    layout->addLayout(row);

    grid_ = new QueryGrid(this);
    grid_->SetGridTitles({QStringLiteral("日期"), QStringLiteral("上班时间"),
                          QStringLiteral("下班时间"), QStringLiteral("考勤状态")},
                         {90, 110, 110, 150});
    auto* gridBox = new QHBoxLayout;
    gridBox->setContentsMargins(8, 0, 8, 0);
    gridBox->addWidget(grid_);
    layout->addLayout(gridBox, 1);

    counts_ = new QLabel(this);
    counts_->setContentsMargins(10, 0, 10, 0);
    layout->addWidget(counts_);

    setTabOrder(employee_, year_);
    setTabOrder(year_, month_);
    setTabOrder(month_, query);
    setTabOrder(query, grid_);
    resize(620, 520);
}

void TWorkTimeQryFrm::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        Dialogs::Guard([this] {
            FillEmployeeChoice(employee_);
            const QDate today = QDate::currentDate();
            FillYearCombo(year_, today);
            FillMonthCombo(month_, today.month());
            grid_->Close();
            counts_->clear();
            if (employee_->currentIndex() >= 0)
                QueryClicked();
        });
    }
    QDialog::showEvent(event);
}

void TWorkTimeQryFrm::QueryClicked() {
    const qint64 employee = ComboId(employee_);
    if (employee == -1) {
        Dialogs::Warn(QStringLiteral("请先选择查询员工"));
        return;
    }
    const int year = SelectedYear(year_);
    const int month = SelectedMonth(month_);
    grid_->Close();
    grid_->Open(EmployeeDao::GetWorkTimeQrySql(employee, year, month));
    const EmployeeDao::WorkCount count = EmployeeDao().GetEmployeeWorkCount(employee, year, month);
    counts_->setText(QStringLiteral("本月出勤：%1 天    迟到：%2 次    早退：%3 次")
                         .arg(count.WorkDays)
                         .arg(count.LateCount)
                         .arg(count.EarlyCount));
}
