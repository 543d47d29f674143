#pragma once

#include <QDialog>

class QComboBox;
class QueryGrid;
class Toolbar;

// A salesperson's year ("员工业绩查询"): pieces and amount of each month and
// the year's total; a month's row opens its detail. Only administrators
// choose the salesperson; anyone else sees his or her own figures.
class TEmployeeSellQryFrm : public QDialog {
    Q_OBJECT
public:
    explicit TEmployeeSellQryFrm(QWidget* parent = nullptr);

    QComboBox* SalesmanList() const { return salesman_; }
    QComboBox* YearList() const { return year_; }
    QueryGrid* Grid() const { return grid_; }

    void QueryClicked();
    void DetailClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QComboBox* salesman_;
    QComboBox* year_;
    QueryGrid* grid_;
};
