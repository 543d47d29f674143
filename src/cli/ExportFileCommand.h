#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// vendalo-cli export-file --from-server: a complete shop file written from a
// server database (the backup a shop can keep).
class ExportFileCommand {
    Q_DECLARE_TR_FUNCTIONS(ExportFileCommand)
public:
    static int Run(const QStringList& arguments);
    static QString Help();
};
