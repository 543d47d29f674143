#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QueryGrid;
class Toolbar;

// The account history of one client or supplier ("客户信息查询" /
// "供应商信息查询"): every sale, return and settlement with the partner, by
// date, with the balance after each row.
class TFinanceHistoryFrm : public QDialog {
    Q_OBJECT
public:
    explicit TFinanceHistoryFrm(QWidget* parent = nullptr);

    // Lists the suppliers (true) or the clients (false), the first chosen,
    // shows the first one's history and the form modally.
    void ShowHistory(bool supplier);
    // The chosen partner's history; nothing when the list is empty.
    void RunQuery();
    void ExportClicked();

    bool ShowsSuppliers() const { return supplier_; }
    QLabel* Caption() const { return caption_; }
    QComboBox* Partners() const { return partners_; }
    QueryGrid* Grid() const { return grid_; }
    Toolbar* Pictures() const { return toolbar_; }

private:
    bool supplier_ = false;
    Toolbar* toolbar_;
    QLabel* caption_;
    QComboBox* partners_;
    QueryGrid* grid_;
};
