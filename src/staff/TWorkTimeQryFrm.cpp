#include "staff/TWorkTimeQryFrm.h"

#include "dao/EmployeeDao.h"
#include "shell/ComboFill.h"
#include "shell/Dialogs.h"
#include "shell/QueryFormFrame.h"
#include "shell/QueryGrid.h"
#include "shell/YearList.h"
#include "staff/StaffLists.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

TWorkTimeQryFrm::TWorkTimeQryFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("员工考勤查询"));
    employee_ = new QComboBox(this);
    employee_->setMinimumWidth(120);
    year_ = new QComboBox(this);
    month_ = new QComboBox(this);
    FillYearCombo(year_);
    FillMonthCombo(month_, QDate::currentDate().month());
    grid_ = new QueryGrid(this);
    QueryFormFrame frame(this, grid_, [this] { QueryClicked(); });
    frame.AddCondition(QStringLiteral("员工名称："), employee_);
    frame.AddCondition(QStringLiteral("查询年份:"), year_);
    frame.AddCondition(QStringLiteral("查询月份:"), month_);
    frame.Finish();
    grid_->SetGridTitles({QStringLiteral("日期"), QStringLiteral("上班时间"),
                          QStringLiteral("下班时间"), QStringLiteral("考勤状态")},
                         {90, 110, 110, 150});

    counts_ = new QLabel(this);
    counts_->setContentsMargins(10, 0, 10, 0);
    layout()->addWidget(counts_);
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
