#pragma once

#include "dao/SqlDialect.h"

// The embedded engine: one shop file, one writer at a time.
class SqliteDialect final : public SqlDialect {
public:
    bool IsServer() const override { return false; }
    QStringList BeginWrite() const override;
    QStringList BeginSnapshot() const override;
    bool PreparesTransactionControl() const override { return true; }
    bool ReadsRowByRow() const override { return true; }
    QString RowsFrom() const override { return QStringLiteral(" limit -1 offset ?"); }
    QString WithoutIndex(const QString& column) const override;
    QString SchemaVersionQuery() const override;
    QString SetSchemaVersion(int version) const override;
    QStringList SchemaStatements(const QString& statement) const override { return {statement}; }
    QString ContinueIds(const QString&) const override { return {}; }
    QString AutoIdColumn() const override;
    QStringList AppendOnlyTriggers(const QString& table, const QString& message) const override;
    QString CopyInto() const override;
    QString IntegrityCheck(int limit) const override;
    QString CheckpointLog() const override;
    bool ConnectionBroken(const QSqlDatabase&) const override { return false; }

    // --- the file's own settings and checks, which only this engine has

    // Settings every open file needs (the write-ahead log, its sync level).
    static QStringList RequiredFileSettings();
    // Cache and memory-map sizes: upper bounds that speed up long listings.
    static QStringList CacheSettings();
    // A reading connection of its own that passes through the file once
    // (a check of every page): a small cache, no memory map.
    static QString OnePassSettings();
    // A plain rollback journal (a copy that stands alone).
    static QString PlainJournal();
    // The stamp in the file's header that marks it as the program's (a backup).
    static QString SetFileStamp(int id);
    static QString TableColumns(const QString& table);
    static QString QuickCheck();
    static QString ListTables();
    static QString ListSchemaObjects();
    static QString CountSchemaObjects();
};
