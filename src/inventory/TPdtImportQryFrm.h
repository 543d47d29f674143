#pragma once

#include "shell/ListingForm.h"

// The transfers into stock of a date range ("库存导入查询").
class TPdtImportQryFrm : public ListingForm {
    Q_OBJECT
public:
    explicit TPdtImportQryFrm(QWidget* parent = nullptr);
};
