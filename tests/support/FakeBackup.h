#pragma once

#include <QString>

// A file named and marked as a backup the program wrote (a database header
// with the backup stamp), or only named like one; no tables inside.
void WriteFakeBackup(const QString& path, bool stamped = true);
