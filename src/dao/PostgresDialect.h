/*
 * Answers the SqlDialect questions for one PostgreSQL server that several workstations share. The
 * inline overrides give fixed answers: it is a server, transaction control is not prepared, reads
 * are not row by row, and rows are skipped with a bound " offset ?". The remaining overrides build
 * the transaction starts, schema statements, identity continuation, append-only triggers and
 * connection checks.
 */
#pragma once

#include "dao/SqlDialect.h"

// A PostgreSQL server that several workstations share.
class PostgresDialect final : public SqlDialect {
public:
    bool IsServer() const override { return true; }
    QStringList BeginWrite() const override;
    QStringList BeginSnapshot() const override;
    bool PreparesTransactionControl() const override { return false; }
    bool ReadsRowByRow() const override { return false; }
    QString RowsFrom() const override { return QStringLiteral(" offset ?"); }
    QString WithoutIndex(const QString& column) const override;
    QString SchemaVersionQuery() const override;
    QString SetSchemaVersion(int version) const override;
    QStringList SchemaStatements(const QString& statement) const override;
    QString ContinueIds(const QString& table) const override;
    QString AutoIdColumn() const override;
    QStringList AppendOnlyTriggers(const QString& table, const QString& message) const override;
    QString CopyInto() const override { return {}; }
    QString IntegrityCheck(int) const override { return {}; }
    QString CheckpointLog() const override { return {}; }
    bool ConnectionBroken(const QSqlDatabase& db) const override;

    // The advisory lock every writing transaction takes ("Vend").
    static constexpr qint64 WriterLock = 0x56656E64;
};
