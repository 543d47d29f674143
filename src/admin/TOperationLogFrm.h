#pragma once

#include "shell/ListingForm.h"

// The operation log ("操作日志"): what administrators did, by dates, user and kind.
class TOperationLogFrm : public ListingForm {
    Q_OBJECT
public:
    explicit TOperationLogFrm(QWidget* parent = nullptr);
};
