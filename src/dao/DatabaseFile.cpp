#include "dao/DatabaseFile.h"
#include "dao/SqliteDialect.h"

#include "dao/AppPaths.h"
#include "dao/DbError.h"
#include "dao/SchemaObjects.h"
#include "dao/SchemaUpgrade.h"
#include "dao/SqlDialect.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <sqlite3.h>

namespace DatabaseFile {

namespace {

QString ResourceText(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(
            QCoreApplication::translate("DatabaseFile", "缺少数据库结构文件 %1").arg(name));
    return QString::fromUtf8(file.readAll());
}

// Runs a whole script through SQLite itself, which parses every statement.
void RunScript(sqlite3* db, const QString& script) {
    char* message = nullptr;
    if (sqlite3_exec(db, script.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const QString text = QString::fromUtf8(message ? message : sqlite3_errmsg(db));
        sqlite3_free(message);
        throw DbError(text);
    }
}

void BuildFile(const QString& path) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    try {
        if (rc != SQLITE_OK)
            throw DbError(QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory"));
        RunScript(db,
                  QStringLiteral("BEGIN;\n") + ResourceText(QStringLiteral(":/sql/schema.sql")) +
                      ResourceText(QStringLiteral(":/sql/seed.sql")) + QStringLiteral("\nCOMMIT;"));
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    if (sqlite3_close(db) != SQLITE_OK)
        throw DbError(QCoreApplication::translate("DatabaseFile", "无法关闭新建的数据库文件"));
}

// Mode bits as well as access(): the superuser may read anything, but a file
// nobody may read is not meant to be opened.
bool CanRead(const QFileInfo& info) {
    const auto readBits = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    return info.isReadable() && (info.permissions() & readBits);
}

bool HasSqliteHeader(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(16) == QByteArray("SQLite format 3\0", 16);
}

// What the file's first 100 bytes tell without SQLite.
struct Header {
    bool Sound = false; // a page size SQLite writes, whole pages, known formats
    bool Wal = false;   // the file is in WAL mode
};

Header ReadHeader(const QString& path) {
    QFile file(path);
    Header header;
    if (!file.open(QIODevice::ReadOnly))
        return header;
    const QByteArray bytes = file.read(100);
    if (bytes.size() < 100)
        return header;
    const auto byte = [&](int at) { return static_cast<unsigned char>(bytes.at(at)); };
    const int pageSize = byte(16) == 0 && byte(17) == 1 ? 65536 : byte(16) << 8 | byte(17);
    const bool powerOfTwo = pageSize >= 512 && (pageSize & (pageSize - 1)) == 0;
    const bool formats = byte(18) >= 1 && byte(18) <= 2 && byte(19) >= 1 && byte(19) <= 2;
    header.Sound = powerOfTwo && formats && file.size() % pageSize == 0;
    header.Wal = byte(18) == 2 && byte(19) == 2;
    return header;
}

// The columns of every table, as a new database has them.
const QHash<QString, QStringList>& SchemaColumns() {
    static const QHash<QString, QStringList> columns = [] {
        QHash<QString, QStringList> result;
        sqlite3* db = nullptr;
        sqlite3_open(":memory:", &db);
        RunScript(db, ResourceText(QStringLiteral(":/sql/schema.sql")));
        for (const QString& table : TableNames()) {
            sqlite3_stmt* statement = nullptr;
            const QByteArray sql = SqliteDialect::TableColumns(table).toUtf8();
            sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr);
            while (sqlite3_step(statement) == SQLITE_ROW)
                result[table] << QString::fromUtf8(
                    reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        return result;
    }();
    return columns;
}

// A table of a file of schema `version` that lacks a column of the schema
// (other than those later steps add), or empty.
QString ColumnProblem(QSqlDatabase& db, int version) {
    QSqlQuery query(db);
    const auto& expected = SchemaColumns();
    const QStringList later = SchemaUpgrade::ColumnsAddedFrom(version);
    for (const QString& table : SchemaUpgrade::TablesOf(version, TableNames())) {
        if (!query.exec(SqliteDialect::TableColumns(table)))
            return QCoreApplication::translate("DatabaseFile", "数据库文件已损坏或无法读取: %1")
                .arg(query.lastError().databaseText());
        QStringList found;
        while (query.next())
            found << query.value(1).toString();
        for (const QString& column : expected.value(table))
            if (!found.contains(column) && !later.contains(table + QLatin1Char('.') + column))
                return QCoreApplication::translate("DatabaseFile",
                                                   "数据库文件已损坏：数据表 %1 缺少列 %2")
                    .arg(table, column);
    }
    return {};
}

// SQLite's own check of every page; empty when the file is sound.
QString DamageProblem(QSqlDatabase& db) {
    QSqlQuery query(db);
    if (!query.exec(SqliteDialect::QuickCheck()))
        return QCoreApplication::translate("DatabaseFile", "数据库文件已损坏，无法读取: %1")
            .arg(query.lastError().databaseText());
    if (!query.next() || query.value(0).toString() != QStringLiteral("ok"))
        return QCoreApplication::translate("DatabaseFile", "数据库文件已损坏（完整性检查未通过）");
    return {};
}

// The reason a file of schema `version` cannot be used, or empty.
QString VersionProblem(int version) {
    if (version < 1)
        return QCoreApplication::translate("DatabaseFile", "该文件不是本系统可用的数据库文件");
    if (version > SchemaVersion)
        return QCoreApplication::translate("DatabaseFile",
                                           "该数据库文件由较新版本的程序写入（数据库结构版本 %1），"
                                           "本程序只能使用数据库结构版本 %2 及更早的文件。"
                                           "请用新版本的程序打开它。")
            .arg(version)
            .arg(SchemaVersion);
    return {};
}

// A table of `tables` the file lacks, or empty.
QString TablesProblem(QSqlDatabase& db, const QStringList& tables) {
    QSqlQuery query(db);
    QStringList present;
    if (!query.exec(SqliteDialect::ListTables()))
        return QCoreApplication::translate("DatabaseFile", "数据库文件已损坏或无法读取: %1")
            .arg(query.lastError().databaseText());
    while (query.next())
        present << query.value(0).toString();
    for (const QString& table : tables)
        if (!present.contains(table))
            return QCoreApplication::translate("DatabaseFile", "数据库文件缺少数据表 %1")
                .arg(table);
    return {};
}

// Objects of the file the program did not create. A file of the program's
// schema must match it; an older one (before its upgrade) may lack what later
// steps add, but never carries a trigger of its own: it would run during the
// upgrade.
QString ObjectsProblem(QSqlDatabase& db, int version) {
    try {
        const SchemaObjects::Comparison found = SchemaObjects::Compare(db);
        if (version >= SchemaVersion)
            return found.Refusal();
        SchemaObjects::Comparison foreign;
        foreign.ForeignTriggers = found.ForeignTriggers;
        return foreign.Refusal();
    } catch (const DbError& e) {
        return QCoreApplication::translate("DatabaseFile", "数据库文件已损坏或无法读取: %1")
            .arg(e.Text());
    }
}

// Checks the opened file before anything is written to it; returns the
// reason it is unusable, or empty. `version` gets the file's schema version.
// Without `pages`, SQLite's check of every page is left out.
QString Checks(QSqlDatabase& db, int& version, bool pages = true) {
    try {
        version = SchemaUpgrade::Version(db);
    } catch (const DbError& e) {
        return QCoreApplication::translate("DatabaseFile", "数据库文件已损坏或无法读取: %1")
            .arg(e.Text());
    }
    QString problem = VersionProblem(version);
    if (problem.isEmpty())
        problem = TablesProblem(db, SchemaUpgrade::TablesOf(version, TableNames()));
    if (problem.isEmpty() && pages)
        problem = DamageProblem(db);
    if (problem.isEmpty())
        problem = ColumnProblem(db, version);
    if (problem.isEmpty())
        problem = ObjectsProblem(db, version);
    return problem;
}

// Refuses a missing, unreadable or foreign file before SQLite sees it.
QString FileProblem(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return QCoreApplication::translate("DatabaseFile", "数据库文件不存在: %1").arg(path);
    if (!CanRead(info))
        return QCoreApplication::translate("DatabaseFile", "无权读取数据库文件: %1").arg(path);
    if (!HasSqliteHeader(path))
        return QCoreApplication::translate("DatabaseFile", "该文件不是本系统可用的数据库文件");
    return {};
}

// Copies the file before its upgrade; the copy is the owner's only.
void BackUpBeforeUpgrade(QSqlDatabase& db, const QString& path, int version) {
    const QString copy = UpgradeBackupPath(path, version, QDateTime::currentDateTime());
    SchemaUpgrade::Exec(db, SqlDialect::Sqlite().CopyInto(), {copy});
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
}

// Takes an older file to the program's schema under its lock, so no other
// program uses it meanwhile. Returns the reason it failed, or empty.
QString Upgrade(QSqlDatabase& db, const QString& path, UpgradeCopy copy) {
    try {
        const auto lock = Lock(path);
        SchemaUpgrade::Run(db, SchemaUpgrade::Steps(), [&](int from) {
            if (copy == UpgradeCopy::Keep)
                BackUpBeforeUpgrade(db, path, from);
        });
    } catch (const DbError& e) {
        return QCoreApplication::translate("DatabaseFile", "无法升级数据库文件：%1").arg(e.Text());
    }
    return {};
}

// A file nobody may write (or this user may not), or in a folder where the
// journal cannot be written: every save would fail, the first login too.
bool IsReadOnly(const QFileInfo& info) {
    // The mode bits, not only access(): the superuser may write anything.
    const auto writeBits = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return !info.isWritable() || !(info.permissions() & writeBits) ||
           !QFileInfo(info.absolutePath()).isWritable();
}

QString ApplyPragmas(QSqlDatabase& db) {
    QSqlQuery pragma(db);
    for (const QString& sql : SqliteDialect::RequiredFileSettings())
        if (!pragma.exec(sql))
            return QCoreApplication::translate("DatabaseFile", "无法打开数据库文件: %1")
                .arg(pragma.lastError().databaseText());
    for (const QString& sql : SqliteDialect::CacheSettings())
        pragma.exec(sql);
    return {};
}

// Checks, pragmas and (for an older file) the upgrade on an opened
// connection; returns the reason it is unusable, or empty.
QString Prepare(QSqlDatabase& db, const QString& path, UpgradeCopy copy, DamageCheck damage) {
    int version = 0;
    const Header header = ReadHeader(path);
    if (!header.Sound)
        return QCoreApplication::translate("DatabaseFile", "数据库文件已损坏（文件头无效）");
    const bool later = damage == DamageCheck::Later && header.Wal;
    QString problem = Checks(db, version, !later);
    // An upgrade writes: every page is checked before it.
    if (problem.isEmpty() && later && version < SchemaVersion)
        problem = DamageProblem(db);
    // Pragmas change the file, so they wait until it is known to be ours.
    if (problem.isEmpty())
        problem = ApplyPragmas(db);
    if (problem.isEmpty() && version < SchemaVersion) {
        problem = Upgrade(db, path, copy);
        if (problem.isEmpty())
            problem = Checks(db, version, !later);
    }
    return problem;
}

} // namespace

QString Problem(QSqlDatabase& db) {
    int version = 0;
    return Checks(db, version);
}

QString Notes(QSqlDatabase& db) {
    try {
        return SchemaObjects::Compare(db).Note();
    } catch (const DbError&) {
        return {};
    }
}

const QStringList& TableNames() {
    static const QStringList names = {QStringLiteral("ProductDefine"),
                                      QStringLiteral("PdtStyle"),
                                      QStringLiteral("StyleDefine"),
                                      QStringLiteral("AllStyle"),
                                      QStringLiteral("PdtStyleStringMap"),
                                      QStringLiteral("PdtCount"),
                                      QStringLiteral("PdtCost"),
                                      QStringLiteral("CashMonth"),
                                      QStringLiteral("TradeDoc"),
                                      QStringLiteral("TradeDocLine"),
                                      QStringLiteral("DocCounter"),
                                      QStringLiteral("PdtVariantSetting"),
                                      QStringLiteral("PdtIncRecord"),
                                      QStringLiteral("SupplierPdtReturn"),
                                      QStringLiteral("PdtDecRecord"),
                                      QStringLiteral("ClientPdtReturn"),
                                      QStringLiteral("PdtLoss"),
                                      QStringLiteral("PdtChange"),
                                      QStringLiteral("ShouldIncomeAmount"),
                                      QStringLiteral("ShouldIncomeHistory"),
                                      QStringLiteral("OtherIncome"),
                                      QStringLiteral("MonthInc"),
                                      QStringLiteral("ClientInfo"),
                                      QStringLiteral("SupplierInfo"),
                                      QStringLiteral("EmployeeInfo"),
                                      QStringLiteral("EmployeeWork"),
                                      QStringLiteral("WorkDays"),
                                      QStringLiteral("AuthGroup"),
                                      QStringLiteral("AdminUser"),
                                      QStringLiteral("SysUser"),
                                      QStringLiteral("LoginUser"),
                                      QStringLiteral("Codes"),
                                      QStringLiteral("SysSetting"),
                                      QStringLiteral("PdtCostAdjust"),
                                      QStringLiteral("PdtCountCorrect"),
                                      QStringLiteral("PdtMonthSum"),
                                      QStringLiteral("PartyMonthSum"),
                                      QStringLiteral("MonthSum"),
                                      QStringLiteral("OperationLog")};
    return names;
}

void Create(const QString& path) {
    if (QFileInfo::exists(path))
        throw DbError(
            QCoreApplication::translate("DatabaseFile", "数据库文件已存在: %1").arg(path));
    if (!AppPaths::MakePrivateDir(QFileInfo(path).absolutePath()))
        throw DbError(QCoreApplication::translate("DatabaseFile", "无法创建文件夹: %1")
                          .arg(QFileInfo(path).absolutePath()));
    const QString partial = path + QStringLiteral(".new");
    QFile::remove(partial);
    try {
        BuildFile(partial);
        // The business and the password hashes: the owner's only.
        if (!QFile::setPermissions(partial, QFile::ReadOwner | QFile::WriteOwner))
            throw DbError(
                QCoreApplication::translate("DatabaseFile", "无法设置数据库文件的权限: %1")
                    .arg(path));
    } catch (...) {
        QFile::remove(partial);
        throw;
    }
    if (!QFile::rename(partial, path)) {
        QFile::remove(partial);
        throw DbError(
            QCoreApplication::translate("DatabaseFile", "无法创建数据库文件: %1").arg(path));
    }
}

QSqlDatabase Open(const QString& path, const QString& connectionName, UpgradeCopy copy,
                  DamageCheck damage) {
    const QString unusable = FileProblem(path);
    if (!unusable.isEmpty())
        throw DbError(unusable);
    const QFileInfo info(path);
    if (IsReadOnly(info))
        throw DbError(QCoreApplication::translate(
                          "DatabaseFile", "数据库文件或其所在文件夹是只读的，无法保存任何信息。"
                                          "请检查文件和文件夹的写入权限"),
                      {}, SQLITE_READONLY);

    QString problem;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(info.absoluteFilePath());
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        problem = db.open() ? Prepare(db, path, copy, damage)
                            : QCoreApplication::translate("DatabaseFile", "无法打开数据库文件: %1")
                                  .arg(db.lastError().text());
        if (problem.isEmpty())
            return db;
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
    throw DbError(problem);
}

QString Inspect(const QString& path) {
    QString problem = FileProblem(path);
    if (!problem.isEmpty())
        return problem;
    const QString name = QStringLiteral("vendalo_inspect");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        // Immutable: no lock, no journal, no -wal or -shm beside the file.
        db.setDatabaseName(
            QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded) +
            QStringLiteral("?immutable=1"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
        problem = db.open() ? Problem(db)
                            : QCoreApplication::translate("DatabaseFile", "无法打开数据库文件: %1")
                                  .arg(db.lastError().text());
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return problem;
}

void Reopen(QSqlDatabase& db) {
    db.close();
    const QString path = db.databaseName();
    QString problem = FileProblem(path);
    if (problem.isEmpty() && !db.open())
        problem = QCoreApplication::translate("DatabaseFile", "无法打开数据库文件: %1")
                      .arg(db.lastError().text());
    if (problem.isEmpty())
        problem = Prepare(db, path, UpgradeCopy::Keep, DamageCheck::AtOpen);
    if (problem.isEmpty())
        return;
    db.close();
    throw DbError(problem);
}

QString UpgradeBackupPath(const QString& path, int version, const QDateTime& when) {
    const QFileInfo info(path);
    const QString stem = QStringLiteral("%1/%2-v%3-%4")
                             .arg(info.absolutePath(), info.completeBaseName())
                             .arg(version)
                             .arg(when.toString(QStringLiteral("yyyyMMdd-HHmmss")));
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString candidate = stem + suffix;
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = QStringLiteral("%1-%2%3").arg(stem).arg(n).arg(suffix);
    return candidate;
}

std::unique_ptr<QLockFile> Lock(const QString& path) {
    auto lock =
        std::make_unique<QLockFile>(QFileInfo(path).absoluteFilePath() + QStringLiteral(".lock"));
    // Only a dead holder makes a lock stale, never its age: a program may run for days.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0))
        return lock;
    if (lock->error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host, application;
        lock->getLockInfo(&pid, &host, &application);
        throw DbError(
            QCoreApplication::translate("DatabaseFile",
                                        "该数据库文件正在被另一个程序使用（进程号 %1，计算机 %2），"
                                        "同一数据库文件不能同时打开两次。请先关闭另一个程序。")
                .arg(pid)
                .arg(host),
            {}, DbError::InUse);
    }
    throw DbError(QCoreApplication::translate(
                      "DatabaseFile", "无法在数据库文件旁创建锁文件 %1，请检查文件夹的写入权限")
                      .arg(lock->fileName()),
                  {}, SQLITE_READONLY);
}

} // namespace DatabaseFile
