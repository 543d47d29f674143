#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// vendalo-cli import: a CSV or XLSX file through the import engine.
class ImportCommand {
    Q_DECLARE_TR_FUNCTIONS(ImportCommand)
public:
    // The arguments after the program's name, the command's name left out;
    // returns the exit code (ExitCode.h).
    static int Run(const QStringList& arguments);
    // The command's --help text.
    static QString Help();
};
