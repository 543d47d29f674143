// Chart statements on a large shop: each of the five chart statements run
// through StatisticsDao (Qt SQL, rows read as the chart reads them) and the
// same text with the same values through the raw sqlite3 C API on the same
// connection, interleaved. Prints per statement the median time of both,
// the median and range of the ratio over the runs, the query plan, and the
// peak resident set of the process.
//
//     bench_statistics [--sales N] [--runs R] [--statements]
//
// With --statements: 300 000 purchases and 50 000 other-income rows besides
// the sales, and the year's profit table and its twelve month-end balance
// sheets instead of the charts (every column read on the dao side).

#include "../booking/ShopData.h"

#include "dao/BaseDao.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "dao/PdtDefineInfo.h"
#include "dao/StatisticsDao.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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
    bool allColumns = false;
};

// The dao side of a financial statement: every column of every row.
qsizetype ReadAll(const SqlStatement& statement) {
    BaseDao dao;
    QSqlQuery& query = dao.OpenSql(statement);
    qsizetype rows = 0;
    double sink = 0;
    while (query.next()) {
        for (int i = 1; i < query.record().count(); ++i)
            sink += query.value(i).toDouble();
        ++rows;
    }
    return sink < -1e300 ? -rows : rows;
}

// Other income and expenses of three years, a tenth of them settlements.
void AddOtherIncome(sqlite3* db, int count, int firstYear) {
    sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db,
                       "insert into OtherIncome (IncomeDate, IncomeType, IncomeAmount, ClientId) "
                       "values (?, ?, ?, ?)",
                       -1, &stmt, nullptr);
    static const int types[] = {41, 44, 1, 2, 10, 42, 41, 3, 9, 39};
    for (int i = 0; i < count; ++i) {
        const QByteArray date =
            QDate(firstYear, 1, 1).addDays(i % (3 * 365)).toString(Qt::ISODate).toUtf8();
        const int type = types[i % 10];
        sqlite3_bind_text(stmt, 1, date.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(stmt, 2, type);
        sqlite3_bind_double(stmt, 3,
                            (type == 41 || type == 44 || type == 42 ? 1 : -1) * (10 + i % 500));
        sqlite3_bind_int(stmt, 4, type == 42 || type == 39 ? 1 + i % 100 : -1);
        sqlite3_step(stmt);
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
}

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
    const bool statements = QCoreApplication::arguments().contains(QStringLiteral("--statements"));
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QStringLiteral("--sales"))
            sales = args[i + 1].toInt();
        else if (args[i] == QStringLiteral("--runs"))
            runs = args[i + 1].toInt();
    }

    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/Vendalo.data");
    ShopSize size;
    size.Sales = sales;
    if (statements)
        size.Purchases = 300000;
    ShopData shop(size);
    DatabaseFile::Create(path);
    DatabaseFile::Open(path, Connection);
    DBMgr::Instance().SetConnection(Connection);
    shop.Write(Handle());
    if (statements)
        AddOtherIncome(Handle(), 50000, QDate::currentDate().year() - 2);
    DBMgr::Destroy();
    // As the program starts: the file opened anew.
    DatabaseFile::Open(path, Connection);
    DBMgr::Instance().SetConnection(Connection);

    // The last whole year of the three years of trade, and June of it.
    const int year = QDate::currentDate().year() - 1;
    std::vector<Chart> charts = {
        {"sales by product, year", StatisticsDao::GetSellByPdtSql(year, 0), true},
        {"sales by month", StatisticsDao::GetSellByMonthSql(year), true},
        {"sales by source, month", StatisticsDao::GetSellByClientFromSql(year, 6), true},
        {"profit by month", StatisticsDao::GetProfitByMonthSql(year), true},
        {"stock by count, whole catalogue",
         StatisticsDao::GetPdtCountDistSql(true, PdtDefineInfo::Root(), {}), false},
    };
    if (statements) {
        charts = {{"profit table, year", StatisticsDao::GetProfitTblSql(year), true, true}};
        for (int month = 1; month <= 12; ++month) {
            static QByteArray names[12];
            names[month - 1] = QStringLiteral("balance sheet, %1-%2").arg(year).arg(month).toUtf8();
            const QDate closing(year, month, 1);
            const QDate opening = closing.addMonths(-1);
            charts.push_back({names[month - 1].constData(),
                              StatisticsDao::GetAssetsLiabilitiesSql(
                                  opening.year(), opening.month(), closing.year(), month),
                              true, true});
        }
    }
    std::printf("%d sale records, %d products, year %d, %d runs\n", sales,
                int(shop.Products().size()), year, runs);

    sqlite3* db = Handle();
    for (const Chart& chart : charts) {
        StatisticsDao dao;
        // One warm-up of each, so both read from a warm page cache.
        const qsizetype warm = chart.allColumns
                                   ? ReadAll(chart.statement)
                                   : dao.OpenChart(chart.statement, chart.money).size();
        RunRaw(db, chart.statement);
        std::vector<double> daoMs, rawMs, ratios;
        for (int run = 0; run < runs; ++run) {
            auto start = Clock::now();
            const qsizetype rows = chart.allColumns
                                       ? ReadAll(chart.statement)
                                       : dao.OpenChart(chart.statement, chart.money).size();
            const double d = Ms(Clock::now() - start);
            start = Clock::now();
            const int rawRows = RunRaw(db, chart.statement);
            const double r = Ms(Clock::now() - start);
            if (std::abs(rawRows) != rows) // the sign carries the sink only
                std::printf("  row counts differ: %d raw, %lld dao\n", rawRows,
                            static_cast<long long>(rows));
            daoMs.push_back(d);
            rawMs.push_back(r);
            ratios.push_back(d / r);
        }
        std::printf("%-32s %4lld rows  dao %8.1f ms  raw %8.1f ms  ratio median %.3f "
                    "(range %.3f-%.3f)\n",
                    chart.name, static_cast<long long>(warm), Median(daoMs), Median(rawMs),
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
