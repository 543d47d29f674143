#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A throwaway PostgreSQL server for the tests of the server engine: the
// cluster ctest started for the run (VENDALO_TEST_PG names its folder), or a new
// cluster in a temporary folder, reached through a Unix socket in that
// folder and a port on 127.0.0.1 only, stopped and deleted with the object.
// Run as root, the server runs as the system's "postgres" user, which
// PostgreSQL requires.
class PgServer {
public:
    PgServer();
    ~PgServer();
    PgServer(const PgServer&) = delete;
    PgServer& operator=(const PgServer&) = delete;

    // Empty when the server runs, else what went wrong.
    const QString& Problem() const { return problem_; }
    // Why this machine cannot run a server for the tests at all (run as
    // root, the "postgres" user must reach the server's programs; a chroot
    // whose root folder only root may enter does not let it); empty when it can.
    const QString& Unavailable() const { return unavailable_; }
    QString SocketFolder() const { return owned_ ? dir_.path() : socketFolder_; }
    int Port() const { return port_; }
    QString User() const { return QStringLiteral("vendalo"); }

    // A new, empty database on the server; its name.
    QString NewDatabase();
    // Adds a QPSQL connection named `connection` to database `name`.
    void Connect(const QString& connection, const QString& name) const;

    // One server for the whole test program, started at first use.
    static PgServer& Shared();

private:
    bool Run(const QString& program, const QStringList& arguments);
    // Takes the running cluster that tests/support/pg-cluster started in `folder`.
    void UseCluster(const QString& folder);

    bool owned_ = true;
    QString socketFolder_;
    QTemporaryDir dir_;
    QString data_;
    int port_ = 0;
    int databases_ = 0;
    QString problem_;
    QString unavailable_;
};

// Every table of the program's schema with its row count, "Table=n", on the
// Qt connection `connection`: two databases that hold the same shop agree.
QStringList TableRowCounts(const QString& connection);

// First in a server test (or its fixture's SetUp): skips where this machine
// cannot run a server, and fails where it should have but did not start.
#define REQUIRE_TEST_SERVER()                                                                      \
    do {                                                                                           \
        if (!PgServer::Shared().Unavailable().isEmpty())                                           \
            GTEST_SKIP() << PgServer::Shared().Unavailable().toStdString();                        \
        ASSERT_TRUE(PgServer::Shared().Problem().isEmpty())                                        \
            << PgServer::Shared().Problem().toStdString();                                         \
    } while (false)
