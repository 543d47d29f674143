#include "dao/SqliteDialect.h"

QStringList SqliteDialect::BeginWrite() const {
    // Takes the file's write lock at once: a transaction that read first and
    // then wanted to write could find another writer in between.
    return {QStringLiteral("BEGIN IMMEDIATE")};
}

QStringList SqliteDialect::BeginSnapshot() const {
    // A deferred transaction takes no write lock: other programs keep
    // writing. Its snapshot is fixed by the first read of the file.
    return {QStringLiteral("BEGIN DEFERRED"), QStringLiteral("select count(*) from sqlite_master")};
}

QString SqliteDialect::WithoutIndex(const QString& column) const {
    // A unary plus keeps SQLite's planner off the column's index.
    return u'+' + column;
}

QString SqliteDialect::SchemaVersionQuery() const {
    return QStringLiteral("PRAGMA user_version");
}

QString SqliteDialect::SetSchemaVersion(int version) const {
    // A pragma takes no bound values; the number comes from code.
    return QStringLiteral("PRAGMA user_version = %1").arg(version);
}

QString SqliteDialect::AutoIdColumn() const {
    return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
}

QStringList SqliteDialect::AppendOnlyTriggers(const QString& table, const QString& message) const {
    // The message is text from code, written into the trigger as a literal.
    QString literal = message;
    literal.replace(QLatin1Char('\''), QStringLiteral("''"));
    const QString trigger = QStringLiteral("CREATE TRIGGER %1_No%2 BEFORE %3 ON %1 "
                                           "BEGIN SELECT RAISE(ABORT, '%4'); END");
    return {trigger.arg(table, QStringLiteral("Update"), QStringLiteral("UPDATE"), literal),
            trigger.arg(table, QStringLiteral("Delete"), QStringLiteral("DELETE"), literal)};
}

QString SqliteDialect::CopyInto() const {
    return QStringLiteral("VACUUM INTO ?");
}

QString SqliteDialect::IntegrityCheck(int limit) const {
    return QStringLiteral("PRAGMA integrity_check(%1)").arg(qMax(limit, 1));
}

QString SqliteDialect::CheckpointLog() const {
    // Only the main file: the temp schema answers "locked" right after an open.
    return QStringLiteral("PRAGMA main.wal_checkpoint(TRUNCATE)");
}

QStringList SqliteDialect::RequiredFileSettings() {
    return {QStringLiteral("PRAGMA journal_mode=WAL"), QStringLiteral("PRAGMA synchronous=NORMAL")};
}

QStringList SqliteDialect::CacheSettings() {
    // Listings over years of records: a 64 MB page cache. No memory map:
    // every page read through it (a backup reads the whole file) stays
    // resident in the program, which a big shop would see as a gigabyte.
    return {QStringLiteral("PRAGMA cache_size=-65536"), QStringLiteral("PRAGMA mmap_size=0")};
}

QString SqliteDialect::OnePassSettings() {
    return QStringLiteral("PRAGMA mmap_size=0; PRAGMA cache_size=-2048");
}

QString SqliteDialect::PlainJournal() {
    return QStringLiteral("PRAGMA journal_mode=DELETE");
}

QString SqliteDialect::SetFileStamp(int id) {
    // A pragma takes no bound values; the number comes from code.
    return QStringLiteral("PRAGMA application_id = %1").arg(id);
}

QString SqliteDialect::TableColumns(const QString& table) {
    // Table names come from the program's own schema.
    return QStringLiteral("PRAGMA table_info(%1)").arg(table);
}

QString SqliteDialect::QuickCheck() {
    return QStringLiteral("PRAGMA quick_check");
}

QString SqliteDialect::ListTables() {
    return QStringLiteral("select name from sqlite_master where type = 'table'");
}

QString SqliteDialect::ListSchemaObjects() {
    return QStringLiteral("select type, name, coalesce(sql, '') from sqlite_master");
}

QString SqliteDialect::CountSchemaObjects() {
    return QStringLiteral("select count(*) from sqlite_master");
}
