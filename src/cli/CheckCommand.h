#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// vendalo-cli check: integrity, columns, the ledger and the books.
class CheckCommand {
    Q_DECLARE_TR_FUNCTIONS(CheckCommand)
public:
    // The arguments after the program's name, the command's name left out;
    // returns the exit code (ExitCode.h).
    static int Run(const QStringList& arguments);
    // The command's --help text.
    static QString Help();
};
