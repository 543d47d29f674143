#pragma once

#include "shell/ListingForm.h"

// The payable query ("应付查询"), beside it what is open with each party.
class TShouldPayQryFrm : public ListingForm {
    Q_OBJECT
public:
    explicit TShouldPayQryFrm(QWidget* parent = nullptr);
};
