#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// vendalo-cli migrate --to-server: the shop file into an empty database on a
// server, then the settings use the server.
class MigrateCommand {
    Q_DECLARE_TR_FUNCTIONS(MigrateCommand)
public:
    static int Run(const QStringList& arguments);
    static QString Help();
};
