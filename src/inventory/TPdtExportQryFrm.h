#pragma once

#include "shell/ListingForm.h"

// The transfers out of stock of a date range ("库存转出查询"), as positive
// quantities and values.
class TPdtExportQryFrm : public ListingForm {
    Q_OBJECT
public:
    explicit TPdtExportQryFrm(QWidget* parent = nullptr);
};
