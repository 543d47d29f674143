#pragma once

#include "inventory/StockMoveQryFrm.h"

// The stock losses of a date range ("库存损耗查询").
class TPdtLossQryFrm : public StockMoveQryFrm {
    Q_OBJECT
public:
    explicit TPdtLossQryFrm(QWidget* parent = nullptr);
};
