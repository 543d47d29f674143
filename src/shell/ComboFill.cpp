#include "shell/ComboFill.h"

#include "dao/SysDao.h"
#include "shell/CommonInfo.h"

#include <QComboBox>

void FillUserCombo(QComboBox* combo) {
    combo->clear();
    CommonInfo& info = CommonInfo::Instance();
    for (const SysUserInfo& user : info.SysUsers())
        combo->addItem(user.UserName, user.Id);
    if (!SelectComboId(combo, info.Login().UserId))
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

void FillCodeCombo(QComboBox* combo, const QString& code, bool offerAny) {
    combo->clear();
    if (offerAny)
        combo->addItem(QStringLiteral("不限"));
    for (const CodeInfo& row : SysDao().GetCodes(code)) {
        combo->addItem(row.FullName, row.Id);
        combo->setItemData(combo->count() - 1, row.ShortName, ComboFill::ShortNameRole);
    }
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

qint64 ComboId(const QComboBox* combo) {
    const QVariant id = combo->currentData(ComboFill::IdRole);
    return id.isValid() ? id.toLongLong() : -1;
}

QString ComboShortName(const QComboBox* combo) {
    return combo->currentData(ComboFill::ShortNameRole).toString();
}

bool SelectComboId(QComboBox* combo, qint64 id) {
    const int index = combo->findData(id, ComboFill::IdRole);
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    return true;
}
