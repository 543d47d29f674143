// Moves a shop file (make_shop_db writes one) into a new database on a
// PostgreSQL server and back into a new file, and prints the time, the rows
// per second and the peak memory of each direction. Memory stays flat in
// the number of rows: compare two shop sizes.
//
//     bench_shop_copy FILE --host H --port P --user U      # password: $PGPASSWORD

#include "core/server/ShopCopy.h"
#include "dao/DatabaseFile.h"
#include "dao/DbError.h"
#include "dao/ServerDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <chrono>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace {

long PeakKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

QString Option(const QStringList& args, const QString& name, const QString& fallback = {}) {
    const qsizetype at = args.indexOf(name);
    return at > 0 && at + 1 < args.size() ? args.at(at + 1) : fallback;
}

// A new, empty database on the server; its name.
QString NewDatabase(ServerParams params) {
    const QString name = QStringLiteral("bench_copy_%1").arg(getpid());
    params.Database = QStringLiteral("postgres");
    {
        QSqlDatabase admin = ServerDatabase::Open(params, QStringLiteral("admin"));
        QSqlQuery query(admin);
        // The name is made here, not read from input.
        if (!query.exec(QStringLiteral("CREATE DATABASE %1").arg(name)))
            throw DbError(query.lastError().text());
        admin.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("admin"));
    return name;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.at(1).startsWith(QStringLiteral("--"))) {
        std::fprintf(stderr, "usage: bench_shop_copy FILE --host H --port P --user U\n");
        return 2;
    }
    ServerParams server;
    server.Host = Option(args, QStringLiteral("--host"), QStringLiteral("localhost"));
    server.Port = Option(args, QStringLiteral("--port"), QStringLiteral("5432")).toInt();
    server.User = Option(args, QStringLiteral("--user"), qEnvironmentVariable("USER"));
    server.Password = qEnvironmentVariable("PGPASSWORD");
    server.Encryption = ServerParams::Tls::None;
    try {
        server.Database = NewDatabase(server);
        DatabaseFile::Open(args.at(1), QStringLiteral("file"));
        ServerDatabase::Open(server, QStringLiteral("server"));
        const long before = PeakKb();
        auto start = std::chrono::steady_clock::now();
        const ShopCopy::Result moved =
            ShopCopy::ToServer(QStringLiteral("file"), QStringLiteral("server"));
        const double toServer = Seconds(start);
        const long afterMove = PeakKb();
        std::printf("to the server: %lld rows in %.1f s (%.0f rows/s), peak memory %ld MB -> %ld MB"
                    "%s\n",
                    moved.Rows, toServer, double(moved.Rows) / toServer, before / 1024,
                    afterMove / 1024,
                    moved.LedgerUnchecked.isEmpty() ? "" : " (ledger check could not run)");

        const QString copy = args.at(1) + QStringLiteral(".from-server");
        QFile::remove(copy);
        start = std::chrono::steady_clock::now();
        const ShopCopy::Result written = ShopCopy::ToFile(QStringLiteral("server"), copy);
        const double toFile = Seconds(start);
        std::printf("to a file: %lld rows in %.1f s (%.0f rows/s), peak memory %ld MB\n",
                    written.Rows, toFile, double(written.Rows) / toFile, PeakKb() / 1024);
        QFile::remove(copy);
    } catch (const DbError& e) {
        std::fprintf(stderr, "failed: %s\n", qPrintable(e.Text()));
        return 1;
    }
    std::printf("server database %s left for inspection\n", qPrintable(server.Database));
    return 0;
}
