// Chart statements on a large shop: each of the five chart statements run
// through StatisticsDao (Qt SQL, rows read as the chart reads them) and the
// same text with the same values through the raw sqlite3 C API on the same
// connection, interleaved. Prints per statement the median time of both,
// the median and range of the ratio over the runs, the query plan, and the
// peak resident set of the process.
//
//     bench_statistics [--sales N] [--runs R]

#include "../booking/ShopData.h"

#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "dao/PdtDefineInfo.h"
#include "dao/StatisticsDao.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/resource.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
const QString Connection = QStringLiteral("bench");

sqlite3* Handle() {
    const QVariant handle = QSqlDatabase::database(Connection).driver()->handle();
    return *static_cast<sqlite3* const*>(handle.constData());
}

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Chart {
    const char* name;
    SqlStatement statement;
    bool money;
};

// The reference: prepare, bind, step through every row reading both
// columns, finalize. Returns the row count.
int RunRaw(sqlite3* db, const SqlStatement& statement) {
    const QByteArray text = statement.Text.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    for (int i = 0; i < statement.Values.size(); ++i) {
        const QVariant& value = statement.Values[i];
        if (value.typeId() == QMetaType::QString) {
            const QByteArray utf8 = value.toString().toUtf8();
            sqlite3_bind_text(stmt, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        } else if (value.typeId() == QMetaType::Double) {
            sqlite3_bind_double(stmt, i + 1, value.toDouble());
        } else {
            sqlite3_bind_int64(stmt, i + 1, value.toLongLong());
        }
    }
    int rows = 0;
    double sink = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        sink += sqlite3_column_bytes(stmt, 0) + sqlite3_column_double(stmt, 1);
        ++rows;
    }
    sqlite3_finalize(stmt);
    return sink < 0 ? -rows : rows;
}

void PrintPlan(sqlite3* db, const SqlStatement& statement) {
    const QByteArray text = ("explain query plan " + statement.Text).toUtf8();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, text.constData(), -1, &stmt, nullptr) != SQLITE_OK)
        return;
    for (int i = 0; i < statement.Values.size(); ++i) {
        const QByteArray utf8 = statement.Values[i].toString().toUtf8();
        sqlite3_bind_text(stmt, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    while (sqlite3_step(stmt) == SQLITE_ROW)
        std::printf("      %s\n", reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3)));
    sqlite3_finalize(stmt);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int sales = 1000000, runs = 7;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QStringLiteral("--sales"))
            sales = args[i + 1].toInt();
        else if (args[i] == QStringLiteral("--runs"))
            runs = args[i + 1].toInt();
    }

    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/Vendalo.data");
    ShopSize size;
    size.Sales = sales;
    ShopData shop(size);
    DatabaseFile::Create(path);
    DatabaseFile::Open(path, Connection);
    DBMgr::Instance().SetConnection(Connection);
    shop.Write(Handle());
    DBMgr::Destroy();
    // As the program starts: the file opened anew.
    DatabaseFile::Open(path, Connection);
    DBMgr::Instance().SetConnection(Connection);

    // The last whole year of the three years of trade, and June of it.
    const int year = QDate::currentDate().year() - 1;
    const std::vector<Chart> charts = {
        {"sales by product, year", StatisticsDao::GetSellByPdtSql(year, 0), true},
        {"sales by month", StatisticsDao::GetSellByMonthSql(year), true},
        {"sales by source, month", StatisticsDao::GetSellByClientFromSql(year, 6), true},
        {"profit by month", StatisticsDao::GetProfitByMonthSql(year), true},
        {"stock by count, whole catalogue",
         StatisticsDao::GetPdtCountDistSql(true, PdtDefineInfo::Root(), {}), false},
    };
    std::printf("%d sale records, %d products, year %d, %d runs\n", sales,
                int(shop.Products().size()), year, runs);

    sqlite3* db = Handle();
    for (const Chart& chart : charts) {
        StatisticsDao dao;
        // One warm-up of each, so both read from a warm page cache.
        const auto warm = dao.OpenChart(chart.statement, chart.money);
        RunRaw(db, chart.statement);
        std::vector<double> daoMs, rawMs, ratios;
        for (int run = 0; run < runs; ++run) {
            auto start = Clock::now();
            const auto rows = dao.OpenChart(chart.statement, chart.money);
            const double d = Ms(Clock::now() - start);
            start = Clock::now();
            const int rawRows = RunRaw(db, chart.statement);
            const double r = Ms(Clock::now() - start);
            if (rawRows != rows.size())
                std::printf("  row counts differ: %d raw, %lld dao\n", rawRows,
                            static_cast<long long>(rows.size()));
            daoMs.push_back(d);
            rawMs.push_back(r);
            ratios.push_back(d / r);
        }
        std::printf("%-32s %4lld rows  dao %8.1f ms  raw %8.1f ms  ratio median %.3f "
                    "(range %.3f-%.3f)\n",
                    chart.name, static_cast<long long>(warm.size()), Median(daoMs), Median(rawMs),
                    Median(ratios), *std::min_element(ratios.begin(), ratios.end()),
                    *std::max_element(ratios.begin(), ratios.end()));
        PrintPlan(db, chart.statement);
    }
    DBMgr::Destroy();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak RSS %.1f MB\n", usage.ru_maxrss / 1024.0);
    return 0;
}
