#pragma once

#include "parties/PartyInfoEditFrm.h"

// The employee dialog ("增加客服信息" / "修改客服信息"): adds an employee, or
// changes the one of a row of the employee grid.
class TEmployeeInfoEditFrm : public PartyInfoEditFrm {
    Q_OBJECT
public:
    explicit TEmployeeInfoEditFrm(QWidget* parent = nullptr);

    // Opens the dialog modally: an empty row adds, a grid row changes that
    // employee. Returns the dialog's result.
    int ShowEmployeeEdit(const QSqlRecord& gridRow = QSqlRecord());

protected:
    qint64 Store(QString& error) override;
};
