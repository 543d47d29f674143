#pragma once

#include "shell/ListingForm.h"

// An employee's month of attendance ("员工考勤查询"), with the month's worked,
// late and early counts under the grid. Only administrators choose the
// employee; anyone else sees his or her own month.
class TWorkTimeQryFrm : public ListingForm {
    Q_OBJECT
public:
    explicit TWorkTimeQryFrm(QWidget* parent = nullptr);
};
