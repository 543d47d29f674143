#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// vendalo-cli backup: online backup into the backup folder, then the program's pruning.
class BackupCommand {
    Q_DECLARE_TR_FUNCTIONS(BackupCommand)
public:
    // The arguments after the program's name, the command's name left out;
    // returns the exit code (ExitCode.h).
    static int Run(const QStringList& arguments);
    // The command's --help text.
    static QString Help();
};
