#pragma once

#include <QDialog>

class QComboBox;
class QueryGrid;
class Toolbar;

// The profit table of a year ("财务利润表"): one row per month with the
// profit's components and their sum.
class TProfitTblFrm : public QDialog {
    Q_OBJECT
public:
    explicit TProfitTblFrm(QWidget* parent = nullptr);

    QComboBox* YearList() const { return year_; }
    QueryGrid* Grid() const { return grid_; }

    void QueryClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QComboBox* year_;
    QueryGrid* grid_;
};
