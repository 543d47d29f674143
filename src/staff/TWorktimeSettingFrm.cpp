/*
 * Edits the shop's working hours and the planned working days of each month, with a grid of the
 * stored days by year and month below. Each programmatic show reloads the hours and remembers them
 * in seenHours_, resets year and month to today's, and reopens the grid. Saving hours validates
 * both times, saves against seenHours_ and re-reads it. Saving days checks the count against the
 * month's length, writes it and reopens the grid so the new figure shows.
 */
#include "staff/TWorktimeSettingFrm.h"

#include "core/messages/Messages.h"
#include "dao/SysDao.h"
#include "shell/Dialogs.h"
#include "shell/KeyFilterValidator.h"
#include "shell/QueryGrid.h"
#include "shell/TMyButton1.h"
#include "shell/YearList.h"
#include "staff/StaffLists.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// "9:00", "09:00" or "09:00:00"; invalid when none of them.
QTime ParseTime(const QString& text) {
    // "H" accepts one or two hour digits, so "9:00" and "09:00" both parse. The format with
    // seconds is tried first, and text matching neither format gives an invalid time.
    for (const char* format : {"H:mm:ss", "H:mm"}) {
        const QTime time = QTime::fromString(text.trimmed(), QString::fromLatin1(format));
        if (time.isValid())
            return time;
    }
    return {};
}

QString TimeText(QTime time) {
    // Seconds are shown only when set: 09:00:00 gives "09:00", while 09:00:30 gives "09:00:30".
    return time.toString(time.second() == 0 ? QStringLiteral("HH:mm") : QStringLiteral("HH:mm:ss"));
}

} // namespace

TWorktimeSettingFrm::TWorktimeSettingFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("工作时间设置"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);

    auto* hours = new QGroupBox(tr("工作时间设置"), this);
    auto* hoursRow = new QHBoxLayout(hours);
    // These default texts hold only until the first show replaces them with the stored hours.
    start_ = new QLineEdit(QStringLiteral("09:00"), hours);
    end_ = new QLineEdit(QStringLiteral("18:00"), hours);
    for (auto [label, box] :
         {std::pair<const char*, QLineEdit*>{QT_TR_NOOP("工作时间开始："), start_},
          {QT_TR_NOOP("工作时间结束："), end_}}) {
        box->setMaximumWidth(90);
        hoursRow->addWidget(new QLabel(tr(label), hours));
        hoursRow->addWidget(box);
        hoursRow->addSpacing(10);
    }
    auto* saveHours = new TMyButton1(0, hours, tr("确定"), [this] { SaveHoursClicked(); });
    hoursRow->addWidget(saveHours);
    hoursRow->addStretch(1);
    layout->addWidget(hours);

    auto* days = new QGroupBox(tr("考勤天数设置"), this);
    auto* daysRow = new QHBoxLayout(days);
    year_ = new QComboBox(days);
    month_ = new QComboBox(days);
    // 20 stays as the proposed count, because showing the dialog does not reload it.
    days_ = new QLineEdit(QStringLiteral("20"), days);
    days_->setMaximumWidth(50);
    SetKeyFilter(days_, KeyFilter::Digit);
    // This year fill is repeated with today's date on each show.
    FillYearCombo(year_);
    FillMonthCombo(month_, QDate::currentDate().month());
    daysRow->addWidget(new QLabel(tr("年份:"), days));
    daysRow->addWidget(year_);
    daysRow->addSpacing(10);
    daysRow->addWidget(new QLabel(tr("月份："), days));
    daysRow->addWidget(month_);
    daysRow->addSpacing(10);
    daysRow->addWidget(new QLabel(tr("考勤天数:"), days));
    daysRow->addWidget(days_);
    daysRow->addWidget(new QLabel(tr("天"), days));
    daysRow->addSpacing(10);
    auto* saveDays = new TMyButton1(0, days, tr("确定"), [this] { SaveDaysClicked(); });
    daysRow->addWidget(saveDays);
    daysRow->addStretch(1);
    layout->addWidget(days);

    grid_ = new QueryGrid(this);
    QList<ListingColumn> columns = {
        {QStringLiteral("YearText"), tr("年份"), 60, ColumnFormat::Year, {}}};
    // 52 px holds the Chinese month titles; a longer translation widens them all.
    const int monthWidth =
        std::max(52, grid_->fontMetrics().horizontalAdvance(tr("%1月").arg(12)) + 16);
    for (int month = 1; month <= 12; ++month)
        columns.append({QStringLiteral("Mon%1").arg(month),
                        tr("%1月").arg(month),
                        monthWidth,
                        ColumnFormat::Days,
                        {}});
    grid_->SetColumns(columns);
    layout->addWidget(grid_, 1);

    setTabOrder(start_, end_);
    setTabOrder(end_, saveHours);
    setTabOrder(saveHours, year_);
    setTabOrder(year_, month_);
    setTabOrder(month_, days_);
    setTabOrder(days_, saveDays);
    setTabOrder(saveDays, grid_);
    resize(760, 420);
}

void TWorktimeSettingFrm::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        Dialogs::Guard([this] {
            // The boxes show what is stored, so a save never resets the hours unseen.
            const EmployeeSettingInfo hours = SysDao().GetWorkTimeSetting();
            seenHours_ = hours;
            start_->setText(TimeText(hours.WorkTime));
            end_->setText(TimeText(hours.OffWorkTime));
            const QDate today = QDate::currentDate();
            FillYearCombo(year_, today);
            FillMonthCombo(month_, today.month());
            // Closed before opening so the grid rereads its rows.
            grid_->Close();
            grid_->Open(SysDao::WorkDaysSql());
            start_->setFocus();
        });
    }
    QDialog::showEvent(event);
}

void TWorktimeSettingFrm::SaveHoursClicked() {
    EmployeeSettingInfo hours;
    hours.WorkTime = ParseTime(start_->text());
    hours.OffWorkTime = ParseTime(end_->text());
    if (!hours.WorkTime.isValid() || !hours.OffWorkTime.isValid()) {
        Dialogs::Warn(tr("时间格式有误,请按 09:00 的格式输入!"));
        return;
    }
    // Equal times are refused too, such as 09:00 to 09:00, as is an end before the start, such as
    // 18:00 to 09:00.
    if (hours.WorkTime >= hours.OffWorkTime) {
        Dialogs::Warn(tr("工作时间开始必须早于工作时间结束!"));
        return;
    }
    SysDao dao;
    dao.SetWorkTimeSetting(hours, seenHours_);
    seenHours_ = dao.GetWorkTimeSetting();
    Dialogs::Info(Messages::Saved());
}

void TWorktimeSettingFrm::SaveDaysClicked() {
    const int year = SelectedYear(year_);
    const int month = SelectedMonth(month_);
    bool ok = false;
    const int days = days_->text().trimmed().toInt(&ok);
    // The accepted range is 0 to the month's length: for February 2024, 29 passes and 30 is
    // refused. Empty or non-digit text fails toInt.
    if (!ok || days < 0 || days > QDate(year, month, 1).daysInMonth()) {
        Dialogs::Warn(tr("考勤天数设置不正确!"));
        return;
    }
    SysDao().SetWorkDays(year, month, days);
    Dialogs::Info(Messages::Saved());
    // Reopened so the grid shows the count just written.
    grid_->Close();
    grid_->Open(SysDao::WorkDaysSql());
}
