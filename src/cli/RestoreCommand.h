#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// vendalo-cli restore: a backup put back in place of the database.
class RestoreCommand {
    Q_DECLARE_TR_FUNCTIONS(RestoreCommand)
public:
    // The arguments after the program's name, the command's name left out;
    // returns the exit code (ExitCode.h).
    static int Run(const QStringList& arguments);
    // The command's --help text.
    static QString Help();
};
