#pragma once

#include "shell/ListingForm.h"

// The client returns ("客户退货查询"); the loss column needs permission 28.
class TClientReturnQryFrm : public ListingForm {
    Q_OBJECT
public:
    explicit TClientReturnQryFrm(QWidget* parent = nullptr);
};
