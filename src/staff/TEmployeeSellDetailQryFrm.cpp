/*
 * Opens the monthly sales listing preset to one salesperson, year and month, and runs the query
 * only when a salesperson is picked.
 */
#include "staff/TEmployeeSellDetailQryFrm.h"

#include "shell/ComboFill.h"
#include "shell/ConditionRow.h"
#include "shell/Dialogs.h"
#include "shell/QueryGrid.h"

#include <QComboBox>

TEmployeeSellDetailQryFrm::TEmployeeSellDetailQryFrm(QWidget* parent)
    : ListingForm(Listings::Get(QStringLiteral("staff-sales-month")), parent) {}

void TEmployeeSellDetailQryFrm::ShowDetail(qint64 sysUserId, int year, int month) {
    Dialogs::Guard([&] {
        ResetConditions();
        ConditionRow* row = Conditions();
        SelectComboId(row->PickList(), sysUserId);
        const int yearIndex = row->YearList()->findData(year);
        if (yearIndex >= 0)
            row->YearList()->setCurrentIndex(yearIndex);
        // Month 3 selects index 2. A year missing from the list leaves the year at its reset
        // value.
        row->MonthList()->setCurrentIndex(month - 1);
        if (row->NothingPicked())
            Grid()->Close();
        else
            RunQuery();
    });
    ShowAsSet();
}
