/*
 * Appends one operation-log entry per import, titled with the kind's command-line name and the
 * file, and holding the report's summary.
 */
#include "core/import/ImportAudit.h"

#include "core/import/ImportKind.h"
#include "dao/OperationLogDao.h"

namespace ImportAudit {

void Record(const ImportReport& report, qint64 operatorId) {
    OperationLogDao().Append(
        operatorId, OperationLogDao::DataImport(),
        QStringLiteral("%1: %2").arg(ImportKinds::Name(report.Kind), report.File),
        report.Summary());
}

} // namespace ImportAudit
