#pragma once

#include "dao/AuthGroupInfo.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class SysDao;

// The entries of the authority-group editor and their unsaved changes.
// Built-in groups (AuthGroupId other than -1) are never changed here.
class AuthGroupList {
    Q_DECLARE_TR_FUNCTIONS(AuthGroupList)

public:
    void Load(SysDao& dao);

    int Count() const { return static_cast<int>(entries_.size()); }
    const AuthGroupInfo& At(int index) const { return entries_.at(index); }

    // "0,3,16" from the ticked permission numbers, ascending; "" for none.
    static QString PermissionString(QList<int> ticked);
    // The numbers of a permission string; pieces are trimmed, those that are
    // not numbers are skipped.
    static QList<int> Permissions(const QString& authString);

    // Stores a new permission string when it differs; true when it did.
    bool SetPermissions(int index, const QString& authString);
    bool Rename(int index, const QString& name);
    // A new user-made group, not saved, with no permission; returns its index.
    int AddNew(const QString& name);
    // Deletes a group from the database (a stored user-made one) and the list.
    // A group still in use stays in both; the refusal propagates (DbError).
    void Remove(SysDao& dao, int index);

    struct SaveResult {
        QStringList Refused; // one message per entry left unsaved
        bool AnyWritten = false;
    };
    // Writes every unsaved entry in list order. A new entry takes the Id of
    // its row, so a later change updates that row. Database errors propagate;
    // entries not reached stay unsaved.
    SaveResult Save(SysDao& dao);

private:
    QList<AuthGroupInfo> entries_;
};
