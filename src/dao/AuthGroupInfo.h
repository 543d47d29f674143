#pragma once

#include <QString>

// An authority group. Saved tells whether the name and permission string are
// the ones in the database; Id is -1 until the group is first stored.
struct AuthGroupInfo {
    qint64 Id = -1;
    qint64 AuthGroupId = -1; // -1: made by users; other: built in
    QString AuthGroupName;
    QString AuthString;
    bool Saved = true;

    bool IsBuiltIn() const { return AuthGroupId != -1; }
};
