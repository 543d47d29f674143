#include "dao/DatabaseFile.h"

#include "dao/DbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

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

bool HasSqliteHeader(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(16) == QByteArray("SQLite format 3\0", 16);
}

// Checks the opened file; returns the reason it is unusable, or empty.
QString Problem(QSqlDatabase& db) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return QStringLiteral("无法读取数据库文件: ") + query.lastError().databaseText();
    if (query.value(0).toInt() != SchemaVersion)
        return QStringLiteral("该文件不是本系统可用的数据库文件");
    QStringList present;
    if (!query.exec(QStringLiteral("select name from sqlite_master where type = 'table'")))
        return QStringLiteral("无法读取数据库文件: ") + query.lastError().databaseText();
    while (query.next())
        present << query.value(0).toString();
    for (const QString& table : TableNames())
        if (!present.contains(table))
            return QStringLiteral("数据库文件缺少数据表 %1").arg(table);
    return {};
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
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw DbError(QStringLiteral("无法创建文件夹: %1").arg(QFileInfo(path).absolutePath()));
    const QString partial = path + QStringLiteral(".new");
    QFile::remove(partial);
    try {
        BuildFile(partial);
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
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        throw DbError(QStringLiteral("数据库文件不存在: %1").arg(path));
    if (!HasSqliteHeader(path))
        throw DbError(QStringLiteral("该文件不是本系统可用的数据库文件"));

    QString problem;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(info.absoluteFilePath());
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open())
            problem = QStringLiteral("无法打开数据库文件: ") + db.lastError().text();
        if (problem.isEmpty())
            problem = Problem(db);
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

} // namespace DatabaseFile
