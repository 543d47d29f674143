#pragma once

#include "parties/PartyInfoEditFrm.h"

// The supplier edit dialog ("增加供应商" / "修改供应商"), opened by the
// supplier list with an empty record or a row of its grid.
class TSupplierInfoEditFrm : public PartyInfoEditFrm {
    Q_OBJECT
public:
    explicit TSupplierInfoEditFrm(QWidget* parent = nullptr);

protected:
    qint64 Store(QString& error) override;
};
