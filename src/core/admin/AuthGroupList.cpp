/*
 * Holds the authority-group editor's list in memory and writes its changes back. Load replaces the
 * list with the DAO's groups. Rename and SetPermissions change an entry only when the value
 * differs, marking it unsaved. Save inserts or updates each unsaved entry in turn. An Id of -1
 * marks an entry never stored, and Remove deletes a stored entry from the database before dropping
 * it from the list.
 */
#include "core/admin/AuthGroupList.h"

#include "dao/SysDao.h"

#include <algorithm>

void AuthGroupList::Load(SysDao& dao) {
    entries_ = dao.GetAuthGroups();
}

QString AuthGroupList::PermissionString(QList<int> ticked) {
    // Sorting makes the same ticks give the same string: {16,0,3} gives "0,3,16"; duplicates are
    // kept.
    std::sort(ticked.begin(), ticked.end());
    QStringList pieces;
    for (int n : ticked)
        pieces << QString::number(n);
    return pieces.join(QLatin1Char(','));
}

QList<int> AuthGroupList::Permissions(const QString& authString) {
    QList<int> numbers;
    // An empty string splits into one empty piece that fails toInt, so it yields an empty list.
    for (const QString& piece : authString.split(QLatin1Char(','))) {
        bool ok = false;
        const int n = piece.trimmed().toInt(&ok);
        if (ok)
            numbers << n;
    }
    return numbers;
}

bool AuthGroupList::SetPermissions(int index, const QString& authString) {
    // The index is not checked here; the caller must pass one in range.
    AuthGroupInfo& entry = entries_[index];
    if (entry.AuthString == authString)
        return false;
    entry.AuthString = authString;
    entry.Saved = false;
    return true;
}

bool AuthGroupList::Rename(int index, const QString& name) {
    AuthGroupInfo& entry = entries_[index];
    if (entry.AuthGroupName == name)
        return false;
    entry.AuthGroupName = name;
    entry.Saved = false;
    return true;
}

int AuthGroupList::AddNew(const QString& name) {
    // A new entry starts unsaved with an empty permission string and -1 ids, so Save inserts it.
    entries_.append({-1, -1, name, QString(), false});
    return Count() - 1;
}

void AuthGroupList::Remove(SysDao& dao, int index) {
    // The database delete comes first; if it throws, removeAt is not reached and the entry stays
    // in the list.
    if (entries_.at(index).Id != -1)
        dao.DeleteAuthGroup(entries_.at(index).Id);
    entries_.removeAt(index);
}

AuthGroupList::SaveResult AuthGroupList::Save(SysDao& dao) {
    SaveResult result;
    for (int i = 0; i < Count(); ++i) {
        AuthGroupInfo& entry = entries_[i];
        if (entry.Saved)
            continue;
        if (entry.AuthGroupName.trimmed().isEmpty()) {
            // %1 is the zero-based position i in the list.
            result.Refused << tr("第%1组权限组名称不能为空,此组保存失败!").arg(i);
            continue;
        }
        if (entry.Id == -1)
            entry.Id = dao.InsertAuthGroup(entry.AuthGroupName, entry.AuthString);
        else
            dao.UpdateAuthGroup(entry.Id, entry.AuthGroupName, entry.AuthString);
        entry.Saved = true;
        result.AnyWritten = true;
    }
    return result;
}
