#pragma once

#include "inventory/StockMoveQryFrm.h"

// The transfers out of a date range ("库存转出查询"), as positive quantities and values.
class TPdtExportQryFrm : public StockMoveQryFrm {
    Q_OBJECT
public:
    explicit TPdtExportQryFrm(QWidget* parent = nullptr);
};
