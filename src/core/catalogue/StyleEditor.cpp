/*
 * Checks and writes the catalogue's style groups and their items, each method returning an empty
 * string on success or a message to show otherwise. Names are trimmed before the check that they
 * are non-empty and not yet taken. Group changes call StylesChanged afterwards; item changes do
 * not.
 */
#include "core/catalogue/StyleEditor.h"

#include "dao/PdtStyleDao.h"
#include "dao/Transaction.h"

QString StyleEditor::CheckGroupName(const QString& name) {
    if (name.isEmpty())
        return tr("规格组名称不能为空!");
    if (PdtStyleDao().StyleNameExists(name))
        return tr("此规格组名称已经存在!");
    return {};
}

QString StyleEditor::CheckItemName(qint64 groupId, const QString& name) {
    if (name.isEmpty())
        return tr("规格名称不能为空!");
    if (PdtStyleDao().StyleItemExists(groupId, name))
        return tr("此规格名称已经存在!");
    return {};
}

QString StyleEditor::AddGroup(const QString& name) {
    const QString trimmed = name.trimmed();
    const QString message = CheckGroupName(trimmed);
    if (!message.isEmpty())
        return message;
    PdtStyleDao().InsertStyle(QString(), trimmed);
    StylesChanged();
    return {};
}

QString StyleEditor::RenameGroup(qint64 groupId, const QString& name) {
    const QString trimmed = name.trimmed();
    // No group id is given to the check, so the group's own current name is not excluded.
    const QString message = CheckGroupName(trimmed);
    if (!message.isEmpty())
        return message;
    PdtStyleDao().UpdateStyle(groupId, QString(), trimmed);
    StylesChanged();
    return {};
}

QString StyleEditor::DeleteGroup(qint64 groupId) {
    PdtStyleDao dao;
    // Bound products list the group in their specification strings; without
    // it their stored stock and trade rows could no longer be chosen.
    if (dao.IsStyleBound(groupId))
        return tr("此规格组已经绑定到商品,请先在商品树编辑中移除绑定后再删除!");
    // Items and group are deleted in one transaction, items first, so a failure between the two
    // deletes leaves both in place.
    Transaction transaction;
    dao.DeleteStyleItems(groupId);
    dao.DeleteStyle(groupId);
    transaction.Commit();
    StylesChanged();
    return {};
}

QString StyleEditor::AddItem(qint64 groupId, const QString& name) {
    const QString trimmed = name.trimmed();
    const QString message = CheckItemName(groupId, trimmed);
    if (!message.isEmpty())
        return message;
    PdtStyleDao().InsertStyleItem(groupId, trimmed);
    return {};
}

QString StyleEditor::RenameItem(qint64 groupId, qint64 itemId, const QString& name) {
    const QString trimmed = name.trimmed();
    // No item id is given to the check, so the item's own current name is not excluded.
    const QString message = CheckItemName(groupId, trimmed);
    if (!message.isEmpty())
        return message;
    PdtStyleDao().UpdateStyleItem(itemId, trimmed);
    return {};
}

QString StyleEditor::DeleteItem(qint64 itemId) {
    PdtStyleDao().DeleteStyleItem(itemId);
    return {};
}
