#pragma once

#include "shell/ListingForm.h"

// A salesperson's month ("员工业绩明细查询"), per day or per sale, with the
// month's total. Only administrators choose the salesperson.
class TEmployeeSellDetailQryFrm : public ListingForm {
    Q_OBJECT
public:
    explicit TEmployeeSellDetailQryFrm(QWidget* parent = nullptr);

    // Opens the form modally on a salesperson's month (from the yearly view).
    void ShowDetail(qint64 sysUserId, int year, int month);
};
