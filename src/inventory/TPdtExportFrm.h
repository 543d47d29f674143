#pragma once

#include "inventory/StockMoveForm.h"

// The transfer out ("库存转出"): units of a variant moved out at the current
// cost price, to a partner or another system of the shop; not limited by
// the stock.
class TPdtExportFrm : public StockMoveForm {
    Q_OBJECT
public:
    explicit TPdtExportFrm(QWidget* parent = nullptr);
};
