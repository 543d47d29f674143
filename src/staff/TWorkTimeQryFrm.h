#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QueryGrid;
class Toolbar;

// An employee's month of attendance ("员工考勤查询"), with the month's worked,
// late and early counts under the grid. Only administrators choose the
// employee; anyone else sees his or her own month.
class TWorkTimeQryFrm : public QDialog {
    Q_OBJECT
public:
    explicit TWorkTimeQryFrm(QWidget* parent = nullptr);

    QComboBox* EmployeeList() const { return employee_; }
    QComboBox* YearList() const { return year_; }
    QComboBox* MonthList() const { return month_; }
    QueryGrid* Grid() const { return grid_; }
    QLabel* CountsLabel() const { return counts_; }

    void QueryClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QComboBox* employee_;
    QComboBox* year_;
    QComboBox* month_;
    QueryGrid* grid_;
    QLabel* counts_;
};
