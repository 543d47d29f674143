#pragma once

#include "dao/SqlDialect.h"

// The embedded engine: one shop file, one writer at a time.
class SqliteDialect final : public SqlDialect {
public:
    bool IsServer() const override { return false; }
    QStringList BeginWrite() const override;
    bool PreparesTransactionControl() const override { return true; }
    bool ReadsRowByRow() const override { return true; }
    QString WithoutIndex(const QString& column) const override;
    QString SchemaVersionQuery() const override;
    QString SetSchemaVersion(int version) const override;
    QString AutoIdColumn() const override;
    QStringList AppendOnlyTriggers(const QString& table, const QString& message) const override;
    QString CopyInto() const override;
    QString CheckpointLog() const override;
    bool ConnectionBroken(const QSqlDatabase&) const override { return false; }

    // --- the file's own maintenance, which only this engine has
    static QString QuickCheck();
    static QString IntegrityCheck();
    static QString ForeignKeyCheck();
};
