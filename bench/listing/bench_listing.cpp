// Sales listings on the big shop (make_shop_db): the query grid against the
// same statements through the raw SQLite C API, interleaved run by run.
//
//   first screen  grid: open (total included) and the first rows painted;
//                 reference: the detail rows with LIMIT 50
//   to the end    grid: every row fetched as scrolling would;
//                 reference: every row of the detail statement stepped
//   memory        each side to the end in a process of its own: how far its
//                 resident set grew (the grid still open)
//
//     bench_listing DB [--runs R] [--no-mmap]      # R = 5
//
// --no-mmap turns SQLite's memory map off on both sides, so that the resident
// set shows the rows held rather than the database file's mapped pages.

#include "common/Measure.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "dao/SqlDialect.h"
#include "shell/QueryGrid.h"
#include "shell/QueryGridModel.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <vector>

namespace {

using bench::Kb;
using bench::Series;

struct Range {
    const char* Name;
    QDate From, To;
};

// The sales listing as a record query form builds it: rows, then the total.
SqlStatement Statement(const Range& listing) {
    const SqlStatement where(QStringLiteral(" where ") +
                                 SqlDialect::DateRange(QStringLiteral("a.DecDate")),
                             SqlDialect::DateRangeValues(listing.From, listing.To));
    return SqlStatement("select a.Id, a.PdtCode, d.Pdt_Name, a.DecDate, a.PdtCount, a.PdtPrice,"
                        " a.PdtCount * a.PdtPrice as Amount, a.PdtProfit, 0 as IsSum"
                        " from PdtDecRecord a join ProductDefine d on d.PdtCode = a.PdtCode") +
           where +
           SqlStatement(" union all select null, '合计', null, null, sum(a.PdtCount), null,"
                        " sum(a.PdtCount * a.PdtPrice), sum(a.PdtProfit), 1 from PdtDecRecord a") +
           where + SqlStatement(" order by IsSum, DecDate, Id");
}

// The detail rows alone, with the values inlined for the raw reference.
QByteArray RawRows(const Range& listing, const char* tail) {
    return QStringLiteral(
               "select a.Id, a.PdtCode, d.Pdt_Name, a.DecDate, a.PdtCount, a.PdtPrice,"
               " a.PdtCount * a.PdtPrice as Amount, a.PdtProfit, 0 as IsSum"
               " from PdtDecRecord a join ProductDefine d on d.PdtCode = a.PdtCode"
               " where a.DecDate >= '%1' and a.DecDate <= '%2' order by a.DecDate, a.Id%3")
        .arg(listing.From.toString(Qt::ISODate), listing.To.toString(Qt::ISODate),
             QString::fromLatin1(tail))
        .toUtf8();
}

// Steps every row, reading each column as a grid would; the rows read.
long long Step(sqlite3* db, const QByteArray& sql) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
    long long rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(stmt); ++c)
            sqlite3_column_value(stmt, c);
        ++rows;
    }
    sqlite3_finalize(stmt);
    return rows;
}

void Report(const char* what, const Series& grid, const Series& raw) {
    std::printf("  %-13s grid %9.1f ms [%.1f-%.1f]   raw %9.1f ms [%.1f-%.1f]   ratio %.2f\n", what,
                grid.Median(), grid.Min(), grid.Max(), raw.Median(), raw.Min(), raw.Max(),
                grid.Median() / raw.Median());
}

const Range* Find(const Range* listings, int count, const QString& name) {
    for (int i = 0; i < count; ++i)
        if (name == QLatin1String(listings[i].Name))
            return &listings[i];
    return nullptr;
}

// One side of the memory comparison in this process: how far the resident
// set grew (KB) by reading the listing to the end, the grid still open. What
// the start-up checks freed goes back to the system first, so that it is not
// counted as free room for either side.
long GrowthOf(const QString& side, const Range& listing, sqlite3* raw) {
    malloc_trim(0);
    const long base = Kb("VmRSS:");
    if (side == QLatin1String("grid")) {
        QueryGrid grid;
        grid.resize(1000, 700);
        grid.show();
        grid.Open(Statement(listing));
        grid.viewport()->grab();
        grid.FetchAll();
        grid.scrollToBottom();
        grid.viewport()->grab();
        return Kb("VmRSS:") - base;
    }
    Step(raw, RawRows(listing, ""));
    return Kb("VmRSS:") - base;
}

// The child's growth for one side, run as a process of its own.
long ChildGrowth(const QStringList& args, const QString& side, const char* listing) {
    QProcess child;
    QStringList childArgs = args.mid(1);
    childArgs << QStringLiteral("--growth") << side << QString::fromLatin1(listing);
    child.start(args.first(), childArgs);
    child.waitForFinished(-1);
    return QString::fromLatin1(child.readAllStandardOutput()).trimmed().toLong();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_listing DB [--runs R]\n");
        return 2;
    }
    const QString path = args.at(1);
    const qsizetype at = args.indexOf(QStringLiteral("--runs"));
    const int runs = at > 0 && at + 1 < args.size() ? args.at(at + 1).toInt() : 5;
    const bool mmap = !args.contains(QStringLiteral("--no-mmap"));
    const qsizetype growthAt = args.indexOf(QStringLiteral("--growth"));

    // The raw side of the memory comparison runs without the program's connection.
    const bool rawOnly = growthAt > 0 && args.value(growthAt + 1) == QLatin1String("raw");
    if (!rawOnly) {
        DatabaseFile::Open(path, QStringLiteral("bench"));
        DBMgr::Instance().SetConnection(QStringLiteral("bench"));
    }
    sqlite3* raw = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_exec(raw,
                 mmap ? "PRAGMA cache_size=-65536; PRAGMA mmap_size=1073741824"
                      : "PRAGMA cache_size=-65536; PRAGMA mmap_size=0",
                 nullptr, nullptr, nullptr);
    if (!mmap && !rawOnly)
        QSqlDatabase::database(QStringLiteral("bench")).exec(QStringLiteral("PRAGMA mmap_size=0"));

    QDate last;
    {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(raw, "select max(DecDate) from PdtDecRecord", -1, &stmt, nullptr);
        sqlite3_step(stmt);
        last = QDate::fromString(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))),
            Qt::ISODate);
        sqlite3_finalize(stmt);
    }
    const QDate month(last.year(), last.month(), 1);
    const Range listings[] = {{"one month", month, month.addMonths(1).addDays(-1)},
                              {"all time", QDate(1990, 1, 1), last}};
    if (growthAt > 0 && growthAt + 2 < args.size()) {
        const Range* listing = Find(listings, 2, args.at(growthAt + 2));
        std::printf("%ld\n", listing ? GrowthOf(args.at(growthAt + 1), *listing, raw) : 0L);
        sqlite3_close(raw);
        DBMgr::Destroy();
        return 0;
    }

    QueryGrid grid;
    grid.resize(1000, 700);
    grid.show();
    for (const Range& listing : listings) {
        Series firstGrid, firstRaw, endGrid, endRaw, painted;
        long rows = 0;
        long rssGrid = 0, rssRaw = 0;
        for (int run = 0; run < runs; ++run) {
            QElapsedTimer timer;
            timer.start();
            Step(raw, RawRows(listing, " limit 50"));
            firstRaw.Add(timer.nsecsElapsed() / 1e6);

            timer.restart();
            grid.Open(Statement(listing));
            firstGrid.Add(timer.nsecsElapsed() / 1e6);
            grid.viewport()->grab(); // the first screen painted
            painted.Add(timer.nsecsElapsed() / 1e6);

            timer.restart();
            grid.FetchAll();
            grid.scrollToBottom();
            grid.viewport()->grab();
            endGrid.Add(timer.nsecsElapsed() / 1e6);
            rows = grid.RowCount() - 1;
            rssGrid = Kb("VmRSS:");
            grid.Close();

            timer.restart();
            Step(raw, RawRows(listing, ""));
            endRaw.Add(timer.nsecsElapsed() / 1e6);
            rssRaw = Kb("VmRSS:");
        }
        std::printf("%s: %ld rows, %d runs (median [min-max])\n", listing.Name, rows, runs);
        Report("first screen", firstGrid, firstRaw);
        Report("  painted", painted, firstRaw);
        Report("to the end", endGrid, endRaw);
        std::printf("  resident set after the end: grid %ld KB, raw %ld KB\n", rssGrid, rssRaw);
    }
    std::printf("growth of the resident set, reading to the end in a process of its own"
                " (KB, median [min-max]), memory map %s:\n",
                mmap ? "on" : "off");
    for (const Range& listing : listings) {
        Series gridSide, rawSide;
        for (int run = 0; run < runs; ++run) {
            gridSide.Add(ChildGrowth(args, QStringLiteral("grid"), listing.Name));
            rawSide.Add(ChildGrowth(args, QStringLiteral("raw"), listing.Name));
        }
        std::printf("  %-10s grid %.0f [%.0f-%.0f]   raw %.0f [%.0f-%.0f]\n", listing.Name,
                    gridSide.Median(), gridSide.Min(), gridSide.Max(), rawSide.Median(),
                    rawSide.Min(), rawSide.Max());
    }
    std::printf("peak resident set (VmHWM): %ld KB\n", Kb("VmHWM:"));
    grid.Close();
    sqlite3_close(raw);
    DBMgr::Destroy();
    return 0;
}
