#include "dao/DatabaseFile.h"

#include "dao/AppPaths.h"
#include "dao/DbError.h"
#include "dao/SchemaObjects.h"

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
        throw DbError(QStringLiteral("缺少数据库结构文件 %1").arg(name));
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
        throw DbError(QStringLiteral("无法关闭新建的数据库文件"));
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

// The columns of every table, as a new database has them.
const QHash<QString, QStringList>& SchemaColumns() {
    static const QHash<QString, QStringList> columns = [] {
        QHash<QString, QStringList> result;
        sqlite3* db = nullptr;
        sqlite3_open(":memory:", &db);
        RunScript(db, ResourceText(QStringLiteral(":/sql/schema.sql")));
        for (const QString& table : TableNames()) {
            sqlite3_stmt* statement = nullptr;
            const QByteArray sql = "PRAGMA table_info(" + table.toUtf8() + ")";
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

// A table whose columns differ from the schema's, or empty.
QString ColumnProblem(QSqlDatabase& db) {
    QSqlQuery query(db);
    const auto& expected = SchemaColumns();
    for (const QString& table : TableNames()) {
        if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
            return QStringLiteral("数据库文件已损坏或无法读取: ") +
                   query.lastError().databaseText();
        QStringList found;
        while (query.next())
            found << query.value(1).toString();
        for (const QString& column : expected.value(table))
            if (!found.contains(column))
                return QStringLiteral("数据库文件已损坏：数据表 %1 缺少列 %2").arg(table, column);
    }
    return {};
}

// SQLite's own check of every page; empty when the file is sound.
QString DamageProblem(QSqlDatabase& db) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA quick_check")))
        return QStringLiteral("数据库文件已损坏，无法读取: ") + query.lastError().databaseText();
    if (!query.next() || query.value(0).toString() != QStringLiteral("ok"))
        return QStringLiteral("数据库文件已损坏（完整性检查未通过）");
    return {};
}

QString Checks(QSqlDatabase& db) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return QStringLiteral("数据库文件已损坏或无法读取: ") + query.lastError().databaseText();
    if (query.value(0).toInt() != SchemaVersion)
        return QStringLiteral("该文件不是本系统可用的数据库文件");
    QStringList present;
    if (!query.exec(QStringLiteral("select name from sqlite_master where type = 'table'")))
        return QStringLiteral("数据库文件已损坏或无法读取: ") + query.lastError().databaseText();
    while (query.next())
        present << query.value(0).toString();
    for (const QString& table : TableNames())
        if (!present.contains(table))
            return QStringLiteral("数据库文件缺少数据表 %1").arg(table);
    const QString damage = DamageProblem(db);
    if (!damage.isEmpty())
        return damage;
    const QString columns = ColumnProblem(db);
    if (!columns.isEmpty())
        return columns;
    try {
        return SchemaObjects::Compare(db).Refusal();
    } catch (const DbError& e) {
        return QStringLiteral("数据库文件已损坏或无法读取: ") + e.Text();
    }
}

// Refuses a missing, unreadable or foreign file before SQLite sees it.
QString FileProblem(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return QStringLiteral("数据库文件不存在: %1").arg(path);
    if (!CanRead(info))
        return QStringLiteral("无权读取数据库文件: %1").arg(path);
    if (!HasSqliteHeader(path))
        return QStringLiteral("该文件不是本系统可用的数据库文件");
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
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"})
        if (!pragma.exec(QString::fromLatin1(sql)))
            return QStringLiteral("无法打开数据库文件: ") + pragma.lastError().databaseText();
    // Listings over years of records: a 64 MB page cache and up to 1 GB read
    // through the memory map fit a desktop; both are only upper bounds.
    pragma.exec(QStringLiteral("PRAGMA cache_size=-65536"));
    pragma.exec(QStringLiteral("PRAGMA mmap_size=1073741824"));
    return {};
}

} // namespace

QString Problem(QSqlDatabase& db) {
    return Checks(db);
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
                                      QStringLiteral("SysSetting")};
    return names;
}

void Create(const QString& path) {
    if (QFileInfo::exists(path))
        throw DbError(QStringLiteral("数据库文件已存在: %1").arg(path));
    if (!AppPaths::MakePrivateDir(QFileInfo(path).absolutePath()))
        throw DbError(QStringLiteral("无法创建文件夹: %1").arg(QFileInfo(path).absolutePath()));
    const QString partial = path + QStringLiteral(".new");
    QFile::remove(partial);
    try {
        BuildFile(partial);
        // The business and the password hashes: the owner's only.
        if (!QFile::setPermissions(partial, QFile::ReadOwner | QFile::WriteOwner))
            throw DbError(QStringLiteral("无法设置数据库文件的权限: %1").arg(path));
    } catch (...) {
        QFile::remove(partial);
        throw;
    }
    if (!QFile::rename(partial, path)) {
        QFile::remove(partial);
        throw DbError(QStringLiteral("无法创建数据库文件: %1").arg(path));
    }
}

QSqlDatabase Open(const QString& path, const QString& connectionName) {
    const QString unusable = FileProblem(path);
    if (!unusable.isEmpty())
        throw DbError(unusable);
    const QFileInfo info(path);
    if (IsReadOnly(info))
        throw DbError(QStringLiteral("数据库文件或其所在文件夹是只读的，无法保存任何信息。"
                                     "请检查文件和文件夹的写入权限"),
                      {}, SQLITE_READONLY);

    QString problem;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(info.absoluteFilePath());
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open())
            problem = QStringLiteral("无法打开数据库文件: ") + db.lastError().text();
        if (problem.isEmpty())
            problem = Checks(db);
        // Pragmas change the file, so they wait until it is known to be ours.
        if (problem.isEmpty())
            problem = ApplyPragmas(db);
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
        problem =
            db.open() ? Checks(db) : QStringLiteral("无法打开数据库文件: ") + db.lastError().text();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return problem;
}

void Reopen(QSqlDatabase& db) {
    db.close();
    QString problem = FileProblem(db.databaseName());
    if (problem.isEmpty() && !db.open())
        problem = QStringLiteral("无法打开数据库文件: ") + db.lastError().text();
    if (problem.isEmpty())
        problem = Checks(db);
    if (problem.isEmpty())
        problem = ApplyPragmas(db);
    if (problem.isEmpty())
        return;
    db.close();
    throw DbError(problem);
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
        throw DbError(QStringLiteral("该数据库文件正在被另一个程序使用（进程号 %1，计算机 %2），"
                                     "同一数据库文件不能同时打开两次。请先关闭另一个程序。")
                          .arg(pid)
                          .arg(host),
                      {}, DbError::InUse);
    }
    throw DbError(QStringLiteral("无法在数据库文件旁创建锁文件 %1，请检查文件夹的写入权限")
                      .arg(lock->fileName()),
                  {}, SQLITE_READONLY);
}

} // namespace DatabaseFile
