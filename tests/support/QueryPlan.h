#pragma once

#include "dao/SqlStatement.h"

#include <QStringList>

// The plan the engine would run `statement` with, one line per step in
// SQLite's words ("SCAN a", "SEARCH a USING INDEX PdtDecRecord_Date"), so a
// test of which tables are read whole holds on both engines. On the server
// the planner weighs tiny test tables by their statistics: whole-table reads
// are priced out there, so a "SCAN" left in its plan is a read that no index
// can serve. Names come back as the schema writes them.
QStringList QueryPlan(const SqlStatement& statement);
