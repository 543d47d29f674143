#pragma once

#include "inventory/StockMoveForm.h"

// The transfer in ("库存导入"): units of a variant added at a typed unit
// cost, mainly the opening stock; the cost price is re-averaged. Without
// permission 29 the unit cost cannot be typed, so nothing can be saved.
class TPdtImportFrm : public StockMoveForm {
    Q_OBJECT
public:
    explicit TPdtImportFrm(QWidget* parent = nullptr);
};
