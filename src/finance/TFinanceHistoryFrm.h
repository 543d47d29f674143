#pragma once

#include "shell/ListingForm.h"

// The account history of one client or supplier ("客户信息查询" /
// "供应商信息查询"): every sale, return and settlement with the partner, by
// date, with the balance after each row.
class TFinanceHistoryFrm : public ListingForm {
    Q_OBJECT
public:
    explicit TFinanceHistoryFrm(QWidget* parent = nullptr);

    // Lists the suppliers (true) or the clients (false), the first chosen,
    // shows the first one's history and the form modally.
    void ShowHistory(bool supplier);
    bool ShowsSuppliers() const;
};
