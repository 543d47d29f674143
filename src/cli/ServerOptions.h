#pragma once

#include "dao/ServerDatabase.h"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QList>
#include <QString>

#include <optional>

class CommandLine;

// The options that name a database server (--host, --port, --database,
// --user, --tls, --ca). What is not given comes from the settings file when
// this workstation already uses a server. The password is never an argument:
// it comes from $VENDALO_SERVER_PASSWORD, else from the settings (sealed
// there), else it is asked on the terminal without echo.
class ServerOptions {
    Q_DECLARE_TR_FUNCTIONS(ServerOptions)
public:
    static QList<QCommandLineOption> Options();
    static QString Help();
    // The server the parsed options name; nullopt after telling a usage error.
    static std::optional<ServerParams> Read(CommandLine& line);
};
