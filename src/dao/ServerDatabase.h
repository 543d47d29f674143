#pragma once

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>

// Where the books are kept when several workstations share them: a database
// on a PostgreSQL server.
struct ServerParams {
    enum class Tls { None, Required, VerifyServer };

    QString Host;
    int Port = 5432;
    QString Database;
    QString User;
    QString Password; // plain only in memory; sealed wherever it is stored
    Tls Encryption = Tls::Required;
    QString CaFile; // the certificate authority VerifyServer checks the server against

    // "host:port/database" for messages (never the password).
    QString Where() const;
};

class ServerDatabase {
    Q_DECLARE_TR_FUNCTIONS(ServerDatabase)
public:
    // Opens a connection named `connectionName`; throws DbError with a message
    // naming the host and port when the server cannot be reached or refuses
    // the login. The password travels in the connection only, never in a
    // command line or a log.
    static QSqlDatabase Open(const ServerParams& params, const QString& connectionName);
    // Makes the program's tables and fixed rows in the open, empty database,
    // all or nothing. Throws DbError when the database already holds tables.
    static void Create(QSqlDatabase& db);
    // The same inside the caller's open transaction, which its rollback undoes.
    static void CreateInTransaction(QSqlDatabase& db);
    // Sets every identity counter to go on after the highest key its table
    // holds, after rows were written with their own keys.
    static void ContinueCounters(QSqlDatabase& db);
    // Begins a transaction that only reads and sees the whole database as it
    // stood at its first statement, however long it reads while others write.
    static void BeginSnapshot(QSqlDatabase& db);
    // Takes a database of an older schema version to the program's, step by
    // step (SchemaUpgrade), each step all or nothing; returns the version it
    // had. No copy is made first: the server's backups are its
    // administrator's. Throws DbError naming the step that failed, or when
    // the database is newer than the program.
    static int Upgrade(QSqlDatabase& db);
    // The schema version the database holds; 0 when it holds none.
    static int SchemaVersion(QSqlDatabase& db);
    // Readies the open database for this program: makes the schema in an
    // empty one, takes an older one through the upgrade steps. Throws DbError
    // (a database of a newer program, a non-empty one without the schema, a
    // failed step). Returns whether the schema was made.
    static bool MakeReady(QSqlDatabase& db);
    // Connects on a connection of its own and lets go of it again: the
    // schema version the database holds (0: empty). Throws DbError as Open.
    static int Probe(const ServerParams& params);
};
