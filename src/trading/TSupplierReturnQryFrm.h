#pragma once

#include "shell/ListingForm.h"

// The returns to suppliers ("供应商退货查询"); the profit column needs permission 28.
class TSupplierReturnQryFrm : public ListingForm {
    Q_OBJECT
public:
    explicit TSupplierReturnQryFrm(QWidget* parent = nullptr);
};
