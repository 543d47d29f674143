#pragma once

#include "inventory/StockMoveForm.h"

// The stock loss ("库存损耗"): units of a variant written off at the current
// cost price.
class TPdtLossFrm : public StockMoveForm {
    Q_OBJECT
public:
    explicit TPdtLossFrm(QWidget* parent = nullptr);
};
