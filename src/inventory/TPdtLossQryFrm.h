#pragma once

#include "shell/ListingForm.h"

// The stock losses of a date range ("库存损耗查询").
class TPdtLossQryFrm : public ListingForm {
    Q_OBJECT
public:
    explicit TPdtLossQryFrm(QWidget* parent = nullptr);
};
