#pragma once

#include "dao/EmployeeSettingInfo.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QueryGrid;

// The shop's working hours and the planned working days of each month
// ("工作时间设置").
class TWorktimeSettingFrm : public QDialog {
    Q_OBJECT
public:
    explicit TWorktimeSettingFrm(QWidget* parent = nullptr);

    QLineEdit* StartBox() const { return start_; }
    QLineEdit* EndBox() const { return end_; }
    QComboBox* YearList() const { return year_; }
    QComboBox* MonthList() const { return month_; }
    QLineEdit* DaysBox() const { return days_; }
    QueryGrid* Grid() const { return grid_; }

    void SaveHoursClicked();
    void SaveDaysClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* start_;
    QLineEdit* end_;
    QComboBox* year_;
    QComboBox* month_;
    QLineEdit* days_;
    QueryGrid* grid_;
    EmployeeSettingInfo seenHours_; // as read, so a save over another's is refused
};
