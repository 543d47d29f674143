#pragma once

#include "dao/BaseDao.h"

// Recomputes every month summary from the records in one transaction, on the
// program's connection: the repair when the ledger check finds a summary that
// differs from its records. Throws DbError (nothing changed).
class SummaryRebuild : public BaseDao {
public:
    void Run();
};
