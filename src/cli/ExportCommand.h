#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// vendalo-cli export: a listing by its stable name, streamed to CSV or XLSX.
class ExportCommand {
    Q_DECLARE_TR_FUNCTIONS(ExportCommand)
public:
    // The arguments after the program's name, the command's name left out;
    // returns the exit code (ExitCode.h).
    static int Run(const QStringList& arguments);
    // The command's --help text.
    static QString Help();
};
