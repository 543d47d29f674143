#pragma once

#include <QStringList>

// SQLite's full check of the open database: every page, every index entry
// against its table, every constraint of the stored rows. Slower than the
// quick check run at open; reads only. A server database has no file to
// check here: it passes.
namespace IntegrityCheck {

// What the check finds on the shared connection (at most `limit` lines),
// empty when the file is sound. Throws DbError when the check cannot run.
QStringList Run(int limit = 100);

} // namespace IntegrityCheck
