/*
 * Copies a shop between the file engine and the server engine. ToServer and ToFile each check the
 * source's schema version, hold a read view of the source and a write transaction on the target,
 * and hand both to CopyTables, which clears and copies each table, checks row counts, then runs
 * LedgerCheck on both sides and compares them. Any exception unwinds the nested try blocks so the
 * target is rolled back and the source's transaction released; ToFile also deletes its partial
 * file. Meter passes progress on to the caller's callback and turns a false answer into Cancelled.
 */
#include "core/server/ShopCopy.h"

#include "core/messages/Messages.h"
#include "core/settings/ServerSettings.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "dao/DbError.h"
#include "dao/LedgerCheck.h"
#include "dao/SchemaUpgrade.h"
#include "dao/SqlDialect.h"
#include "dao/TableCopy.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>

#include <optional>
#include <utility>

namespace {

const QString TargetConnection = QStringLiteral("vendalo-copy-target");

// Reports to the progress callback at most every few thousand rows.
class Meter {
public:
    // Holds the callback by reference, so a Meter must not outlive the Progress it was given; here
    // it lives only inside CopyTables.
    Meter(const ShopCopy::Progress& progress, qint64 total) : progress_(progress), total_(total) {}

    void Tell(qint64 done) {
        // An empty callback is never called; otherwise a false answer throws Cancelled, which
        // unwinds through the callers' rollbacks.
        if (progress_ && !progress_(done, total_))
            throw ShopCopy::Cancelled();
    }
    qint64 Total() const { return total_; }

private:
    const ShopCopy::Progress& progress_;
    qint64 total_;
};

// LedgerCheck's findings on `connection`, inside its open transaction; a
// savepoint keeps the transaction usable when the check cannot run there.
std::optional<QStringList> LedgerTexts(QSqlDatabase& db, const QString& connection, QString& why) {
    QStringList texts;
    // InSavepoint gives a non-empty reason when the check failed; rolling back to the savepoint
    // undoes only the check's own work, so the copy's transaction stays open.
    const QString failed = TableCopy::InSavepoint(db, [&] {
        DBMgr::Instance().RunOn(connection,
                                [&] { texts = LedgerCheck::Texts(LedgerCheck().Run()); });
    });
    if (!failed.isEmpty()) {
        why = failed;
        return std::nullopt;
    }
    // Sorted so the two sides' findings compare equal whatever order each check reported them in.
    texts.sort();
    return texts;
}

// Copies every table from `from` into `to` (inside both sides' open
// transactions) and compares what both hold. The target's fixed rows of a
// new database give way to the source's.
ShopCopy::Result CopyTables(QSqlDatabase& from, const QString& fromName, QSqlDatabase& to,
                            const QString& toName, const ShopCopy::Progress& progress) {
    // Every table is counted before any is copied, so progress is reported against a known total.
    const QStringList& tables = DatabaseFile::TableNames();
    QList<qint64> counts;
    qint64 total = 0;
    for (const QString& table : tables) {
        counts << TableCopy::Count(from, table);
        total += counts.last();
    }
    Meter meter(progress, total);
    // A first report before any row lets the caller show the total and cancel at once.
    meter.Tell(0);
    ShopCopy::Result result;
    for (qsizetype i = 0; i < tables.size(); ++i) {
        const QString& table = tables.at(i);
        const qint64 before = result.Rows;
        // Cleared first, so the rows a new target database already holds give way to the source's
        // instead of colliding or being counted too.
        TableCopy::Clear(to, table);
        const qint64 copied =
            TableCopy::Copy(from, to, table, [&](qint64 rows) { meter.Tell(before + rows); });
        const qint64 found = TableCopy::Count(to, table);
        // Both the copy's own count and a recount of the target must equal the source's count:
        // source 100, copied 100, found 99 throws naming the table, 100 and 99.
        if (copied != counts.at(i) || found != counts.at(i))
            throw DbError(ShopCopy::tr("数据表 %1 复制后行数不同：原有 %2 行，复制后 %3 行")
                              .arg(table)
                              .arg(counts.at(i))
                              .arg(found));
        result.Rows += copied;
        ++result.Tables;
    }
    // Runs only for a server target, once every table is filled.
    if (SqlDialect::Of(to).IsServer())
        ServerDatabase::ContinueCounters(to);

    QString why;
    const std::optional<QStringList> source = LedgerTexts(from, fromName, why);
    // Both calls share `why`: when both checks fail, the target's reason overwrites the source's,
    // and when either fails no comparison is made.
    const std::optional<QStringList> target = LedgerTexts(to, toName, why);
    if (source && target && *source != *target) {
        QStringList differing;
        // Target-only findings are listed first, then source-only ones; the message shows at most
        // five.
        for (const QString& text : *target)
            if (!source->contains(text))
                differing << text;
        for (const QString& text : *source)
            if (!target->contains(text))
                differing << text;
        throw DbError(ShopCopy::tr("复制后的帐目核对结果与原数据库不同：%1")
                          .arg(differing.mid(0, 5).join(QStringLiteral("; "))));
    }
    // When the source could not be checked, LedgerFindings stays empty.
    result.LedgerFindings = source.value_or(QStringList());
    result.LedgerUnchecked = why;
    // A cancel here still throws before the caller commits, so nothing is kept even at the last
    // step.
    meter.Tell(total);
    return result;
}

// Only a database of this program's schema is copied: the tables must match.
void RequireCurrentSchema(QSqlDatabase& db) {
    // The server and the file read their schema version in different ways, but both must equal
    // DatabaseFile's.
    const int version = SqlDialect::Of(db).IsServer() ? ServerDatabase::SchemaVersion(db)
                                                      : SchemaUpgrade::Version(db);
    if (version != DatabaseFile::SchemaVersion)
        throw DbError(ShopCopy::tr("数据库结构版本为 %1，本程序使用版本 %2，无法复制")
                          .arg(version)
                          .arg(DatabaseFile::SchemaVersion));
}

// Qt's removeDatabase expects no QSqlDatabase handle to the connection to remain, so the handle is
// closed and dropped in its own scope first.
void CloseConnection(const QString& name) {
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace

ShopCopy::Result ShopCopy::ToServer(const QString& fileConnection, const QString& serverConnection,
                                    const Progress& progress) {
    // false fetches the connection without opening it: both connections must already be open.
    QSqlDatabase file = QSqlDatabase::database(fileConnection, false);
    QSqlDatabase target = QSqlDatabase::database(serverConnection, false);
    RequireCurrentSchema(file);
    Result result;
    // One read transaction: the file as it stood at the start.
    TableCopy::BeginRead(file);
    try {
        TableCopy::BeginWrite(target);
        try {
            // The schema is created inside the same write transaction, so a failed copy rolls the
            // new tables back too.
            ServerDatabase::CreateInTransaction(target);
            result = CopyTables(file, fileConnection, target, serverConnection, progress);
            TableCopy::Commit(target);
        } catch (...) {
            TableCopy::Rollback(target);
            throw;
        }
    } catch (...) {
        TableCopy::Rollback(file);
        throw;
    }
    // The file was only read: its transaction ends by rollback on success as on failure.
    TableCopy::Rollback(file);
    return result;
}

ShopCopy::Result ShopCopy::ToFile(const QString& serverConnection, const QString& path,
                                  const Progress& progress) {
    // Checked before any work, so an existing file is never overwritten.
    if (QFileInfo::exists(path))
        throw DbError(tr("文件已经存在，没有改动：%1").arg(path));
    QSqlDatabase server = QSqlDatabase::database(serverConnection, false);
    RequireCurrentSchema(server);
    // Built under another name and renamed at the end: a failure leaves no
    // file that looks like a backup.
    const QString partial = path + QStringLiteral(".partial");
    const auto removePartial = [&] {
        // Removes the partial file and its write-ahead-log, shared-memory and journal side files
        // alike.
        for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"),
                                      QStringLiteral("-journal")})
            QFile::remove(partial + suffix);
    };
    // Clears whatever a failed earlier run left under the partial name before creating it anew.
    removePartial();
    Result result;
    try {
        DatabaseFile::Create(partial);
        QSqlDatabase target = DatabaseFile::Open(partial, TargetConnection);
        try {
            // A snapshot of the server keeps every table read as of one moment across the whole
            // copy.
            ServerDatabase::BeginSnapshot(server);
            try {
                TableCopy::BeginWrite(target);
                try {
                    result =
                        CopyTables(server, serverConnection, target, TargetConnection, progress);
                    TableCopy::Commit(target);
                } catch (...) {
                    TableCopy::Rollback(target);
                    throw;
                }
            } catch (...) {
                TableCopy::Rollback(server);
                throw;
            }
            // The server was only read: its snapshot ends by rollback on success as on failure.
            TableCopy::Rollback(server);
        } catch (...) {
            // The handle is dropped before the connection is removed, so the partial file can then
            // be deleted by removePartial.
            target = QSqlDatabase();
            CloseConnection(TargetConnection);
            throw;
        }
        target = QSqlDatabase();
        // Closing folds the write-ahead log into the file: the file alone is whole.
        CloseConnection(TargetConnection);
        QFile finished(partial);
        // QFile::rename does not overwrite, so a file that appeared at `path` during the copy
        // makes this fail and the partial file is removed.
        if (!finished.rename(path))
            throw DbError(Messages::CannotWriteFile(path, finished.errorString()));
    } catch (...) {
        removePartial();
        throw;
    }
    return result;
}

QString ShopCopy::UncheckedNote(const Result& result) {
    if (result.LedgerUnchecked.isEmpty())
        return {};
    // Only the first line of the reason is shown.
    return tr("注意：帐目核对无法进行，只比较了每个数据表的行数：%1")
        .arg(result.LedgerUnchecked.section(u'\n', 0, 0));
}

void ShopCopy::UseServer(const ServerParams& server) {
    // Only the setting is written; the running session keeps its present connection.
    ServerSettings::Write(ServerSettings::Engine::Server, server);
}
