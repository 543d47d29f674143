#pragma once

#include "shell/ListingForm.h"

// The balance sheet ("财务资产负债表查询"): '期初' at the end of the month
// before the chosen one, '期末' at the end of the chosen month.
class TAssetsLiabilitiesTblFrm : public ListingForm {
    Q_OBJECT
public:
    explicit TAssetsLiabilitiesTblFrm(QWidget* parent = nullptr);
};
