#pragma once

#include "inventory/StockMoveQryFrm.h"

// The transfers in of a date range ("库存导入查询").
class TPdtImportQryFrm : public StockMoveQryFrm {
    Q_OBJECT
public:
    explicit TPdtImportQryFrm(QWidget* parent = nullptr);
};
