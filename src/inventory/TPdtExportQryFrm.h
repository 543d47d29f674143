#pragma once

#include "shell/ListingForm.h"

// The transfers out of stock of a date range ("库存导出查询").
class TPdtExportQryFrm : public ListingForm {
    Q_OBJECT
public:
    explicit TPdtExportQryFrm(QWidget* parent = nullptr);
};
