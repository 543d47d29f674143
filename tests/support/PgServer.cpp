/*
 * Provides the PostgreSQL server that server-engine tests connect to. The constructor either
 * adopts a cluster named by an environment variable or creates and starts a private one in a
 * temporary folder, and the destructor stops only a private one. Run sends every external program
 * through one place: it runs the server's own programs as the postgres user when the process is
 * root, and it records any failure in problem_. NewDatabase and Connect then hand out uniquely
 * named databases and Qt connections on whichever server is in use, using the socket folder and
 * port the constructor fixed.
 */
#include "support/PgServer.h"

#include "dao/DatabaseFile.h"
#include "dao/TableCopy.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <unistd.h>

namespace {

// Folder of initdb and pg_ctl; Run checks program paths against this prefix to decide whether to
// switch user.
const QString Bin = QStringLiteral("/usr/lib/postgresql/15/bin/");

bool IsRoot() {
    return geteuid() == 0;
}

} // namespace

PgServer::PgServer() {
    // Under ctest the cluster of the whole run (tests/support/pg-cluster),
    // else one of this program's own.
    QString shared = qEnvironmentVariable("VENDALO_TEST_PG");
    // VENDALO_TEST_PG wins over VENDALO_PG_CLUSTER, and the program starts its own cluster only
    // when both are empty or unset.
    if (shared.isEmpty())
        shared = qEnvironmentVariable("VENDALO_PG_CLUSTER");
    if (!shared.isEmpty()) {
        UseCluster(shared);
        return;
    }
    // A port of its own per test program, so programs run side by side.
    port_ = 20000 + int(getpid() % 20000);
    data_ = dir_.filePath(QStringLiteral("data"));
    // As root, this first checks that the postgres user can reach initdb at all; if it cannot, the
    // machine is marked unavailable so tests skip instead of failing. Otherwise the folder is
    // handed to postgres so it can write the cluster.
    if (IsRoot()) {
        QProcess probe;
        probe.start(QStringLiteral("runuser"),
                    {QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"),
                     QStringLiteral("test"), QStringLiteral("-x"), Bin + QStringLiteral("initdb")});
        if (!probe.waitForFinished(30000) || probe.exitCode() != 0) {
            unavailable_ = QStringLiteral("the postgres user cannot run %1initdb here").arg(Bin);
            problem_ = unavailable_;
            return;
        }
        if (!Run(QStringLiteral("chown"), {QStringLiteral("postgres"), dir_.path()}))
            return;
    }
    QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Trust authentication for the single user from User() means connections need no password, and
    // UTF8 with the C.UTF-8 locale fixes encoding and collation for every database made later.
    if (!Run(Bin + QStringLiteral("initdb"),
             {QStringLiteral("-D"), data_, QStringLiteral("-U"), User(), QStringLiteral("-A"),
              QStringLiteral("trust"), QStringLiteral("-E"), QStringLiteral("UTF8"),
              QStringLiteral("--locale=C.UTF-8"), QStringLiteral("--no-sync")}))
        return;
    // -k puts the Unix socket in the temporary folder, which Connect passes as the host name.
    const QString options = QStringLiteral("-k %1 -p %2 -c listen_addresses=127.0.0.1 -c fsync=off")
                                .arg(dir_.path())
                                .arg(port_);
    // -w waits until the server accepts connections, so the first NewDatabase does not race the
    // start-up.
    Run(Bin + QStringLiteral("pg_ctl"),
        {QStringLiteral("-D"), data_, QStringLiteral("-o"), options, QStringLiteral("-w"),
         QStringLiteral("-l"), dir_.filePath(QStringLiteral("server.log")),
         QStringLiteral("start")});
}

void PgServer::UseCluster(const QString& folder) {
    // A borrowed cluster is never stopped by the destructor, and SocketFolder returns this folder
    // instead of the temporary one.
    owned_ = false;
    socketFolder_ = folder;
    QFile env(folder + QStringLiteral("/cluster.env"));
    if (!env.open(QIODevice::ReadOnly)) {
        problem_ = QStringLiteral("no test cluster in %1 (run: pg-cluster start %1)").arg(folder);
        return;
    }
    const QString line = QString::fromUtf8(env.readAll()).trimmed();
    // The file holds one line: either the reason after the 12-character prefix, or a port number
    // after its first five characters.
    if (line.startsWith(QStringLiteral("unavailable="))) {
        unavailable_ = line.mid(12);
        problem_ = unavailable_;
    } else {
        port_ = line.mid(5).toInt();
    }
}

PgServer::~PgServer() {
    if (owned_ && problem_.isEmpty())
        Run(Bin + QStringLiteral("pg_ctl"), {QStringLiteral("-D"), data_, QStringLiteral("-m"),
                                             QStringLiteral("immediate"), QStringLiteral("stop")});
}

bool PgServer::Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    // The server's programs refuse to run as root.
    if (IsRoot() && program.startsWith(Bin))
        process.start(QStringLiteral("runuser"),
                      QStringList{QStringLiteral("-u"), QStringLiteral("postgres"),
                                  QStringLiteral("--"), program} +
                          arguments);
    else
        process.start(program, arguments);
    // A timeout, a crash and a non-zero exit all count as failure; the message keeps the program
    // and both output streams.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        problem_ = program + QStringLiteral(" failed: ") +
                   QString::fromLocal8Bit(process.readAllStandardError() +
                                          process.readAllStandardOutput());
        return false;
    }
    return true;
}

QString PgServer::NewDatabase() {
    // Programs of one run share the cluster: the process names its databases.
    const QString name = QStringLiteral("shop_%1_%2").arg(getpid()).arg(++databases_);
    const QString admin = QStringLiteral("pg-admin-%1").arg(databases_);
    {
        Connect(admin, QStringLiteral("postgres"));
        QSqlQuery query(QSqlDatabase::database(admin));
        // The name comes from this code, not from input.
        if (!query.exec(QStringLiteral("CREATE DATABASE %1").arg(name)))
            problem_ = query.lastError().text();
    }
    QSqlDatabase::removeDatabase(admin);
    return name;
}

void PgServer::Connect(const QString& connection, const QString& name) const {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
    // libpq reads a host name that is a folder path as the Unix socket's directory.
    db.setHostName(SocketFolder());
    db.setPort(port_);
    db.setUserName(User());
    db.setDatabaseName(name);
    db.open();
}

PgServer& PgServer::Shared() {
    // Constructed on the first call and destroyed, stopping an owned cluster, at program exit.
    static PgServer server;
    return server;
}

QStringList TableRowCounts(const QString& connection) {
    QSqlDatabase db = QSqlDatabase::database(connection);
    QStringList counts;
    for (const QString& table : DatabaseFile::TableNames())
        counts << table + u'=' + QString::number(TableCopy::Count(db, table));
    return counts;
}
