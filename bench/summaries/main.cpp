// Year-wide statements from the month summaries against the same statements
// summed from the records, on a copy of a shop file of the previous schema:
// opening it runs the upgrade step that sums its records into the
// summaries (timed). Then, interleaved, the profit table from the summaries
// and from the records, every row and column read. Prints the medians, the
// ratio per run (median and range) and the peak resident set.
//
//     bench_summaries FILE [--runs R] [--year Y] [--keep N]
//
// FILE is changed (upgraded): give it a copy. --keep N first deletes all but
// every N-th sale (raw SQLite, before the upgrade), for the cost at a tenth
// or a third of the sales.

#include "dao/BaseDao.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "dao/StatisticsDao.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sqlite3.h>
#include <sys/resource.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
const QString Connection = QStringLiteral("bench");

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

long PeakMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// Runs the statement and reads every column of every row; returns the time
// and a checksum of the figures, so both sides are seen to agree.
double Time(const SqlStatement& statement, double& checksum) {
    const auto start = Clock::now();
    BaseDao dao;
    QSqlQuery& query = dao.OpenSql(statement);
    checksum = 0;
    const int columns = query.record().count();
    while (query.next())
        for (int i = 0; i < columns; ++i)
            checksum += query.value(i).toDouble();
    query.finish();
    return Ms(Clock::now() - start);
}

void Exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, error ? error : "");
        std::exit(2);
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_summaries FILE [--runs R] [--year Y] [--keep N]\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    int runs = 7, year = 0, keep = 1;
    for (int i = 2; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--runs"))
            runs = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--year"))
            year = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--keep"))
            keep = std::atoi(argv[i + 1]);
    }

    if (keep > 1) {
        sqlite3* db = nullptr;
        if (sqlite3_open(argv[1], &db) != SQLITE_OK)
            return 2;
        const auto start = Clock::now();
        const QByteArray sql =
            QStringLiteral("delete from PdtDecRecord where Id % %1 <> 0").arg(keep).toUtf8();
        Exec(db, sql.constData());
        sqlite3_close(db);
        std::printf("kept every %d-th sale (%.1f s)\n", keep, Ms(Clock::now() - start) / 1000);
    }

    const auto opening = Clock::now();
    DatabaseFile::Open(path, Connection, DatabaseFile::UpgradeCopy::None);
    DBMgr::Instance().SetConnection(Connection);
    std::printf("open with upgrade (summaries summed from the records): %.1f s\n",
                Ms(Clock::now() - opening) / 1000);
    BaseDao dao;
    const long sales =
        dao.Scalar(SqlStatement(QStringLiteral("select count(*) from PdtDecRecord"))).toLongLong();
    if (year == 0)
        year = dao.Scalar(SqlStatement(QStringLiteral("select max(DecDate) from PdtDecRecord")))
                   .toString()
                   .left(4)
                   .toInt();
    std::printf("sales: %ld, year %d, runs %d\n", sales, year, runs);

    std::vector<double> summary, records, ratios;
    double summed = 0, counted = 0;
    for (int run = 0; run < runs; ++run) {
        // Interleaved, the order alternating, so neither side warms the other's cache alone.
        const bool summaryFirst = run % 2 == 0;
        double a = 0, b = 0;
        if (summaryFirst) {
            a = Time(StatisticsDao::GetProfitTblSql(year), summed);
            b = Time(StatisticsDao::GetProfitTblFromRecordsSql(year), counted);
        } else {
            b = Time(StatisticsDao::GetProfitTblFromRecordsSql(year), counted);
            a = Time(StatisticsDao::GetProfitTblSql(year), summed);
        }
        summary.push_back(a);
        records.push_back(b);
        ratios.push_back(a / b);
    }
    std::printf("profit table from the summaries: %.2f ms (median)\n", Median(summary));
    std::printf("profit table from the records:   %.1f ms (median)\n", Median(records));
    std::printf("ratio summaries/records: %.5f (range %.5f-%.5f)\n", Median(ratios),
                *std::min_element(ratios.begin(), ratios.end()),
                *std::max_element(ratios.begin(), ratios.end()));
    std::printf("figures agree: %s (checksums %.2f / %.2f)\n",
                std::abs(summed - counted) < 0.01 * 13 * 12 ? "yes" : "NO", summed, counted);
    std::printf("peak resident: %ld MB\n", PeakMb());
    DBMgr::Destroy();
    return 0;
}
