#pragma once

#include "dao/DBMgr.h"
#include "support/LedgerFixture.h"

#include <QJsonObject>
#include <QLockFile>
#include <QString>
#include <QStringList>

#include <memory>

// What a run of vendalo-cli gave: its exit code and its two outputs.
struct CliRun {
    int Code = -1;
    QString Out;
    QString Err;
    // Standard output read as one JSON document (empty when it is none).
    QJsonObject Json() const;
};

// Runs vendalo-cli as a process in the fixture's $VENDALO_HOME.
CliRun RunCli(const QStringList& arguments);

// A small shop in the database the program finds through the settings of a
// temporary $VENDALO_HOME: products, clients, suppliers, a transfer in, a
// sale on credit and a purchase in March 2026.
class CliFixture : public LedgerFixture {
protected:
    void SetUp() override;

    // Holds the database's lock as the desktop program does while it runs.
    std::unique_ptr<QLockFile> HoldLikeTheProgram();
    // Runs `sql` on the fixture's own connection.
    static void Exec(const QString& sql);
    // Writes `rows` as a UTF-8 CSV file in the home folder; returns its path.
    QString Csv(const QList<QStringList>& rows);
    QString BakDir() const;
};
