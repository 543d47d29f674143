#pragma once

#include <QString>

// The start-up steps before the first window: read the settings file, choose
// and open the database, remember it and register the connection.
struct StartupResult {
    bool Opened = false;
    bool Created = false; // a first start made a new database
    QString DataPath;     // the file that was tried
    QString Error;        // why it did not open
};

inline const QString MainConnectionName = QStringLiteral("vendalo");

// On a first start (no settings file) with no database at the default place a
// new database is created there. A file that does not open leaves the settings
// file as it was.
StartupResult OpenDatabaseAtStartup();
