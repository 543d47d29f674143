#pragma once

#include "parties/PartyInfoEditFrm.h"

// The client edit dialog ("新增客户信息" / "修改客户信息"), opened by the
// client list with an empty record or a row of its grid.
class TClientInfoEditFrm : public PartyInfoEditFrm {
    Q_OBJECT
public:
    explicit TClientInfoEditFrm(QWidget* parent = nullptr);

protected:
    qint64 Store(QString& error) override;
};
