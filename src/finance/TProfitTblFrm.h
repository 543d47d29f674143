#pragma once

#include "shell/ListingForm.h"

// The profit table of a year ("财务利润表"): one row per month with the
// profit's components and their sum.
class TProfitTblFrm : public ListingForm {
    Q_OBJECT
public:
    explicit TProfitTblFrm(QWidget* parent = nullptr);
};
