#pragma once

#include "shell/ListingForm.h"

// The income query ("收入查询").
class TIncomeQryFrm : public ListingForm {
    Q_OBJECT
public:
    explicit TIncomeQryFrm(QWidget* parent = nullptr);
};
