#include "staff/StaffLists.h"

#include "core/settings/CommonInfo.h"
#include "dao/EmployeeDao.h"
#include "dao/SysDao.h"
#include "shell/ComboFill.h"

#include <QComboBox>

namespace {

// Fills the list with (name, id) pairs under the administrator rule.
template <class Rows, class Own>
void FillChoice(QComboBox* combo, const Rows& rows, qint64 ownId, Own idAndName) {
    const bool administrator = IsAdministrator();
    const qint64 chosen = ComboId(combo);
    combo->clear();
    for (const auto& row : rows) {
        const auto [id, name] = idAndName(row);
        if (administrator || id == ownId)
            combo->addItem(name, id);
    }
    if (!administrator || !SelectComboId(combo, chosen))
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
    combo->setEnabled(administrator);
}

} // namespace

bool IsAdministrator() {
    return CommonInfo::Instance().Login().AuthGroupId == SysDao::AdminGroup;
}

void FillEmployeeChoice(QComboBox* combo) {
    FillChoice(combo, EmployeeDao().GetEmployeeList(), CommonInfo::Instance().Login().UserIdInGroup,
               [](const EmployeeInfo& row) {
                   return std::pair<qint64, QString>{row.Id, row.EmployeeName};
               });
}

void FillSalesmanChoice(QComboBox* combo) {
    FillChoice(combo, SysDao().GetSysUsers(), CommonInfo::Instance().Login().UserId,
               [](const SysUserInfo& row) {
                   return std::pair<qint64, QString>{row.Id, row.UserName};
               });
}

void FillMonthCombo(QComboBox* combo, int month) {
    combo->clear();
    for (int m = 1; m <= 12; ++m)
        combo->addItem(QStringLiteral("%1月").arg(m), m);
    combo->setCurrentIndex(month >= 1 && month <= 12 ? month - 1 : 0);
}

int SelectedMonth(const QComboBox* combo) {
    const QVariant month = combo->currentData();
    return month.isValid() ? month.toInt() : 1;
}
