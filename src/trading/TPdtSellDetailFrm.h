#pragma once

#include "trading/TradeQryForm.h"

// The sales records ("销售明细查询"); the profit column needs permission 28.
class TPdtSellDetailFrm : public TradeQryForm {
    Q_OBJECT
public:
    explicit TPdtSellDetailFrm(QWidget* parent = nullptr);
};
