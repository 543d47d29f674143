#pragma once

#include <QDialog>

class QComboBox;
class QueryGrid;
class Toolbar;

// "收入支出总查询": money paid out and taken in, payables and receivables of
// each month of the chosen year. Shown with the current year.
class TSumIncomeExpenseQryFrm : public QDialog {
    Q_OBJECT
public:
    explicit TSumIncomeExpenseQryFrm(QWidget* parent = nullptr);

    void RunQuery();
    void ExportClicked();

    QComboBox* Years() const { return years_; }
    QueryGrid* Grid() const { return grid_; }
    Toolbar* Pictures() const { return toolbar_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    Toolbar* toolbar_;
    QComboBox* years_;
    QueryGrid* grid_;
};
