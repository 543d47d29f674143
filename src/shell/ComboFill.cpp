/*
 * Fills combo boxes whose items carry an id in IdRole, plus a code's short name in ShortNameRole,
 * and reads or selects items by that id. After each fill the first item is selected, or none when
 * the list is empty, except where an id can be kept.
 */
#include "shell/ComboFill.h"

#include "core/settings/CommonInfo.h"
#include "dao/SysDao.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QListView>
#include <QStandardItemModel>

void FillUserCombo(QComboBox* combo) {
    combo->clear();
    CommonInfo& info = CommonInfo::Instance();
    for (const SysUserInfo& user : info.SysUsers())
        combo->addItem(user.UserName, user.Id);
    // When the logged-in user's id is not among the items, the first item is selected instead.
    if (!SelectComboId(combo, info.Login().UserId))
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

void FillCodeCombo(QComboBox* combo, const QString& code, bool offerAny) {
    combo->clear();
    if (offerAny)
        combo->addItem(QCoreApplication::translate("ComboFill", "不限"));
    for (const CodeInfo& row : SysDao().GetCodes(code)) {
        combo->addItem(row.FullName, row.Id);
        // count() - 1 is the index of the row just added.
        combo->setItemData(combo->count() - 1, row.ShortName, ComboFill::ShortNameRole);
    }
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

void FillComboItems(QComboBox* combo, const QList<std::pair<QString, qint64>>& items) {
    // The combo becomes the model's parent, and the whole column is appended at once so the view
    // is told once instead of once per row.
    auto* model = new QStandardItemModel(combo);
    QList<QStandardItem*> rows;
    rows.reserve(items.size());
    for (const auto& [text, id] : items) {
        auto* item = new QStandardItem(text);
        item->setData(id, ComboFill::IdRole);
        rows << item;
    }
    model->appendColumn(rows);
    // Sizing to the longest of thousands of entries measures every one of
    // them at each layout: the list takes a typical name's width instead.
    if (combo->sizeAdjustPolicy() != QComboBox::AdjustToMinimumContentsLengthWithIcon) {
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // The width is set to 12 characters only when no minimum was set, so a width chosen by the
        // caller stays.
        if (combo->minimumContentsLength() == 0)
            combo->setMinimumContentsLength(12);
    }
    // The list that drops down lays out its rows without measuring each.
    if (auto* list = qobject_cast<QListView*>(combo->view()))
        list->setUniformItemSizes(true);
    // The combo deletes the model it owned before.
    combo->setModel(model);
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

void FillChoice(QComboBox* combo, const ChoiceList& choices) {
    // The id is read before clear() because clear() drops the selection.
    const qint64 chosen = ComboId(combo);
    combo->clear();
    for (const auto& [name, id] : choices.Items)
        combo->addItem(name, id);
    // For example, a chosen id 5 that is still in an open list stays selected; if it is no longer
    // offered, or the list is closed, the first item is selected.
    if (!choices.Open || !SelectComboId(combo, chosen))
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
    combo->setEnabled(choices.Open);
}

qint64 ComboId(const QComboBox* combo) {
    const QVariant id = combo->currentData(ComboFill::IdRole);
    // Returns -1 when nothing is selected or the selected item has no id.
    return id.isValid() ? id.toLongLong() : -1;
}

QString ComboShortName(const QComboBox* combo) {
    return combo->currentData(ComboFill::ShortNameRole).toString();
}

bool SelectComboId(QComboBox* combo, qint64 id) {
    // findData returns -1 when no item carries the id, and the selection is then left as it was.
    const int index = combo->findData(id, ComboFill::IdRole);
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    return true;
}
