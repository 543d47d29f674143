#pragma once

#include "shell/ListingForm.h"

// The sales records ("销售明细查询"); the profit column needs permission 28.
class TPdtSellDetailFrm : public ListingForm {
    Q_OBJECT
public:
    explicit TPdtSellDetailFrm(QWidget* parent = nullptr);
};
