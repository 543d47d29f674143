/*
 * Shows the yearly sales listing and opens the monthly detail form for the current row, from the
 * toolbar's detail button or a double click. It passes on the salesperson and year from the
 * listing's conditions.
 */
#include "staff/TEmployeeSellQryFrm.h"

#include "shell/AppForms.h"
#include "shell/Dialogs.h"
#include "shell/QueryGrid.h"
#include "staff/TEmployeeSellDetailQryFrm.h"

TEmployeeSellQryFrm::TEmployeeSellQryFrm(QWidget* parent)
    : ListingForm(Listings::Get(QStringLiteral("staff-sales-year")), parent,
                  {{ToolKind::Detail, tr("明细"), [this] { DetailClicked(); }}}) {
    connect(Grid(), &QueryGrid::doubleClicked, this,
            [this] { Dialogs::Guard([this] { DetailClicked(); }); });
}

void TEmployeeSellQryFrm::DetailClicked() {
    const QSqlRecord row = Grid()->CurrentRecord();
    // The total row carries month 0.
    const int month = row.isEmpty() ? 0 : row.value(QStringLiteral("Mon")).toInt();
    if (month < 1 || month > 12) {
        Dialogs::Warn(tr("请先选择要查看明细的月份!"));
        return;
    }
    const ListingChoice choice = Choice();
    // Nothing opens when the detail form cannot be reached.
    if (auto* detail = AppForms::Instance().Reach<TEmployeeSellDetailQryFrm>())
        detail->ShowDetail(choice.Picked, choice.Year, month);
}
