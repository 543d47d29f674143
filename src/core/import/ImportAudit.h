#pragma once

#include "core/import/ImportReport.h"

// The operation-log entry of an import: one entry for the whole import, not
// one per row.
namespace ImportAudit {

// Called inside the import's transaction once every row is written, before
// the commit, so the entry and the rows are stored together or not at all.
void Record(const ImportReport& report, qint64 operatorId);

} // namespace ImportAudit
