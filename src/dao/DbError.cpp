#include "dao/DbError.h"

DbError::DbError(const QString& text, const QString& sql)
    : std::runtime_error((sql.isEmpty() ? text : text + QStringLiteral("\n") + sql).toStdString()),
      text_(text), sql_(sql) {}
