#include "dao/ServerDatabase.h"

#include "dao/DbError.h"
#include "dao/PostgresSchema.h"
#include "dao/SchemaUpgrade.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// A value of a libpq connection option, quoted as libpq reads it.
QString OptionValue(const QString& value) {
    QString quoted = value;
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    quoted.replace(u'\'', QStringLiteral("\\'"));
    return u'\'' + quoted + u'\'';
}

QString TlsOptions(const ServerParams& params) {
    switch (params.Encryption) {
    case ServerParams::Tls::None:
        return QStringLiteral("sslmode=disable");
    case ServerParams::Tls::Required:
        return QStringLiteral("sslmode=require");
    case ServerParams::Tls::VerifyServer:
        return QStringLiteral("sslmode=verify-full;sslrootcert=") + OptionValue(params.CaFile);
    }
    return {};
}

// A database that holds any table is someone's: it is never written over.
void RefuseTables(QSqlDatabase& db) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT count(*) FROM information_schema.tables WHERE "
                                   "table_schema = current_schema()")) ||
        !query.next())
        throw DbError(query.lastError().text());
    if (query.value(0).toInt() > 0)
        throw DbError(QCoreApplication::translate(
            "ServerDatabase",
            "数据库服务器上的这个数据库已经有数据表，没有改动。请选择一个空的数据库。"));
}

void RunAll(QSqlDatabase& db, const QStringList& statements) {
    QSqlQuery query(db);
    for (const QString& statement : statements)
        if (!query.exec(statement))
            throw DbError(query.lastError().text(), statement);
}

} // namespace

QString ServerParams::Where() const {
    return QStringLiteral("%1:%2/%3").arg(Host).arg(Port).arg(Database);
}

QSqlDatabase ServerDatabase::Open(const ServerParams& params, const QString& connectionName) {
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        throw DbError(
            tr("本机没有安装PostgreSQL数据库驱动（libqt6sql6-psql），无法连接数据库服务器。"));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    db.setHostName(params.Host);
    db.setPort(params.Port);
    db.setDatabaseName(params.Database);
    db.setUserName(params.User);
    db.setPassword(params.Password);
    // A dead server is reported within seconds, not after the system's TCP timeout.
    // The parts of a union are never run side by side: a listing's records
    // stream in the order of its parts (sales, then returns, ...), and a grid
    // reads its first screen and the rest by two statements that must agree.
    db.setConnectOptions(TlsOptions(params) +
                         QStringLiteral(";connect_timeout=5;options=-cenable_parallel_append=off"));
    if (!db.open()) {
        // libpq breaks its message over lines with tabs: one line for the user.
        const QString reason = db.lastError().databaseText().simplified();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        throw DbError(tr("无法连接数据库服务器 %1（端口 %2）：%3")
                          .arg(params.Host)
                          .arg(params.Port)
                          .arg(reason));
    }
    return db;
}

void ServerDatabase::Create(QSqlDatabase& db) {
    RefuseTables(db);
    if (!db.transaction())
        throw DbError(db.lastError().text());
    try {
        RunAll(db, PostgresSchema::NewDatabase());
    } catch (...) {
        db.rollback();
        throw;
    }
    if (!db.commit()) {
        const QString text = db.lastError().text();
        db.rollback();
        throw DbError(text);
    }
}

void ServerDatabase::CreateInTransaction(QSqlDatabase& db) {
    RefuseTables(db);
    RunAll(db, PostgresSchema::NewDatabase());
}

void ServerDatabase::ContinueCounters(QSqlDatabase& db) {
    RunAll(db, PostgresSchema::Counters());
}

void ServerDatabase::BeginSnapshot(QSqlDatabase& db) {
    RunAll(db, {QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY")});
}

int ServerDatabase::Upgrade(QSqlDatabase& db) {
    return SchemaUpgrade::Run(db, SchemaUpgrade::Steps(), [](int) {});
}

int ServerDatabase::SchemaVersion(QSqlDatabase& db) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT to_regclass('vendaloschema') IS NOT NULL")) ||
        !query.next() || !query.value(0).toBool())
        return 0;
    if (!query.exec(QStringLiteral("SELECT Version FROM VendaloSchema")) || !query.next())
        return 0;
    return query.value(0).toInt();
}

bool ServerDatabase::MakeReady(QSqlDatabase& db) {
    if (SchemaVersion(db) == 0) {
        Create(db);
        return true;
    }
    Upgrade(db);
    return false;
}

int ServerDatabase::Probe(const ServerParams& params) {
    const QString name = QStringLiteral("vendalo-probe");
    int version = 0;
    {
        QSqlDatabase db = Open(params, name);
        version = SchemaVersion(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return version;
}
