#pragma once

#include "dao/ServerDatabase.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

// Moves a shop between the two engines: every table of a shop file into an
// empty server database, or every table of a server database into a new shop
// file (the server's backup a shop can keep). Each copy is all or nothing:
// the target is written in one transaction, committed only after every
// table's rows were counted on both sides and LedgerCheck found the same on
// both (a check that cannot run at all is reported, not taken for a
// difference); any failure leaves the server database empty or no file behind.
class ShopCopy {
    Q_DECLARE_TR_FUNCTIONS(ShopCopy)
public:
    // Rows copied so far and in all; false stops the copy (nothing is kept).
    using Progress = std::function<bool(qint64 done, qint64 total)>;

    struct Result {
        qint64 Rows = 0;
        int Tables = 0;
        // What LedgerCheck found on both sides alike (a file's own old
        // faults travel with it; the copy adds none).
        QStringList LedgerFindings;
        // Why LedgerCheck could not run on one side (a statement the engine
        // refused); empty when both sides were checked. The copy then rests
        // on the row counts alone, and the caller tells the user so.
        QString LedgerUnchecked;
    };

    // Thrown when the progress callback stopped the copy.
    struct Cancelled : std::runtime_error {
        Cancelled() : std::runtime_error("copy cancelled") {}
    };

    // Copies the shop file open as the Qt connection `fileConnection` into
    // the empty server database open as `serverConnection`. Throws DbError
    // with the reason (a database that holds tables is refused and left as it
    // was) or Cancelled.
    static Result ToServer(const QString& fileConnection, const QString& serverConnection,
                           const Progress& progress = {});
    // Writes the server database open as `serverConnection` into a new shop
    // file at `path` (refused when it exists). Throws DbError or Cancelled.
    static Result ToFile(const QString& serverConnection, const QString& path,
                         const Progress& progress = {});

    // What to tell the user when LedgerCheck could not compare the two
    // sides; empty when it did.
    static QString UncheckedNote(const Result& result);

    // Makes this workstation keep its books on `server` from its next start.
    static void UseServer(const ServerParams& server);
};
