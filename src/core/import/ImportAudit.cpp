#include "core/import/ImportAudit.h"

namespace ImportAudit {

void Record(const ImportReport& /*report*/, qint64 /*operatorId*/) {
    // Intentionally empty until the operation log exists (see the header).
}

} // namespace ImportAudit
