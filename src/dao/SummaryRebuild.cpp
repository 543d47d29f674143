/*
 * Runs the month summary rebuild inside one committed transaction.
 */
#include "dao/SummaryRebuild.h"

#include "dao/MonthSummary.h"
#include "dao/Transaction.h"

void SummaryRebuild::Run() {
    Transaction transaction;
    MonthSummary::Rebuild(Connection);
    transaction.Commit();
}
