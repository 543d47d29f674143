#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// vendalo-cli init: a new, empty database where the program would make one on
// its first start (or where --db says), e.g. after installing the package.
class InitCommand {
    Q_DECLARE_TR_FUNCTIONS(InitCommand)
public:
    static int Run(const QStringList& arguments);
    static QString Help();
};
