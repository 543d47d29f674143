#pragma once

#include <QDialog>

class QComboBox;
class QRadioButton;
class QueryGrid;
class Toolbar;

// A salesperson's month ("员工业绩明细查询"), per day or per sale, with the
// month's total. Only administrators choose the salesperson.
class TEmployeeSellDetailQryFrm : public QDialog {
    Q_OBJECT
public:
    explicit TEmployeeSellDetailQryFrm(QWidget* parent = nullptr);

    // Opens the form modally on a salesperson's month (from the yearly view).
    void ShowDetail(qint64 sysUserId, int year, int month);

    QComboBox* SalesmanList() const { return salesman_; }
    QComboBox* YearList() const { return year_; }
    QComboBox* MonthList() const { return month_; }
    QRadioButton* ByDayButton() const { return byDay_; }
    QRadioButton* BySaleButton() const { return bySale_; }
    QueryGrid* Grid() const { return grid_; }

    void QueryClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The lists as a showing from the navigation finds them.
    void Reset();
    QComboBox* salesman_;
    QComboBox* year_;
    QComboBox* month_;
    QRadioButton* byDay_;
    QRadioButton* bySale_;
    QueryGrid* grid_;
    bool opened_ = false; // ShowDetail set the lists already
};
