#pragma once

#include <QString>

// The start-up steps before the first window: read the settings file, choose
// and open the database, remember it and register the connection.
struct StartupResult {
    bool Opened = false;
    bool Created = false;  // a first start made a new database
    bool OnServer = false; // the settings name a database server
    QString DataPath;      // the file that was tried; on a server "host:port/database"
    QString Error;         // why it did not open
    bool InUse = false;    // another program holds the file
    QString Notes;         // what to tell once about a file that did open
};

inline const QString MainConnectionName = QStringLiteral("vendalo");

// On a first start (no settings file) with no database at the default place a
// new database is created there. A file that does not open leaves the settings
// file as it was. When the settings choose a database server, the program
// works on it instead (OpenMainServer).
StartupResult OpenDatabaseAtStartup();

// Opens `path` as the program's database: checks the file, takes its lock
// (a second program on the same file is refused) and registers the
// connection. The check of every page of the file goes on in a worker
// (DBMgr::PendingFileCheck) after this returns. Throws DbError with a Chinese reason; nothing is
// changed then. Returns what the user should be told once about the file (objects the program did
// not create), or empty.
QString OpenMainDatabase(const QString& path);

struct ServerParams;

// Connects to the database server as the program's database: makes the
// schema in an empty database or upgrades an older one, then registers the
// connection (no lock: several workstations share a server). Throws DbError
// naming the server; nothing is registered then. Returns whether the schema
// was made.
bool OpenMainServer(const ServerParams& params);
