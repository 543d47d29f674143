#pragma once

#include <QString>

// A row of a code list in Codes.
struct CodeInfo {
    qint64 Id = -1;
    QString Code;
    QString ShortName;
    QString FullName;
};
