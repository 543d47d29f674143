#pragma once

#include "shell/ListingForm.h"

// The purchase records ("采购明细查询"); price, total cost, paid and payable need
// permission 29 (the extra cost stays in sight).
class TPdtBuyDetailFrm : public ListingForm {
    Q_OBJECT
public:
    explicit TPdtBuyDetailFrm(QWidget* parent = nullptr);
};
