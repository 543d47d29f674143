#pragma once

#include <QDialog>

class QComboBox;
class QueryGrid;
class Toolbar;

// The balance sheet ("财务资产负债表查询"): '期初' at the end of the month
// before the chosen one, '期末' at the end of the chosen month.
class TAssetsLiabilitiesTblFrm : public QDialog {
    Q_OBJECT
public:
    explicit TAssetsLiabilitiesTblFrm(QWidget* parent = nullptr);

    QComboBox* YearList() const { return year_; }
    QComboBox* MonthList() const { return month_; }
    QueryGrid* Grid() const { return grid_; }

    void QueryClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QComboBox* year_;
    QComboBox* month_;
    QueryGrid* grid_;
};
