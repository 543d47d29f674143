// The finance listings on a large shop: income, expenses, receivables and
// payables of one year by month, and the twelve-month summary of that year,
// each read to its last row through the program's data layer and through the
// raw SQLite C API with the same statement and values, interleaved. Prints
// the median and range of both, their ratio, the peak RSS and the plan of
// every statement.
//
//     bench_finance [--sales N] [--purchases N] [--others N] [--runs R] [--keep 1]

#include "ShopData.h"

#include "dao/BaseDao.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "dao/FinanceDao.h"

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
#include <random>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
// Qt connection name used for both DatabaseFile::Open calls and DBMgr::SetConnection; Handle looks
// the connection up by this same name to reach its sqlite3 handle.
const QString Connection = QStringLiteral("bench");

struct Options {
    int sales = 1000000;
    int purchases = 300000;
    int others = 50000;
    int runs = 5;
    bool keep = false; // leave the database file for a look with sqlite3
};

// Reads the arguments in flag/value pairs, starting after the program name. An unknown flag still
// consumes the next argument as its value, and a flag with no following value is ignored. A value
// that is not a number becomes 0 through toInt. For example, "--runs 3 --keep 1" gives runs 3 and
// keep true.
Options Parse(const QStringList& args) {
    Options options;
    for (int i = 1; i + 1 < args.size(); i += 2) {
        const int value = args[i + 1].toInt();
        if (args[i] == QStringLiteral("--sales"))
            options.sales = value;
        else if (args[i] == QStringLiteral("--purchases"))
            options.purchases = value;
        else if (args[i] == QStringLiteral("--others"))
            options.others = value;
        else if (args[i] == QStringLiteral("--runs"))
            options.runs = value;
        else if (args[i] == QStringLiteral("--keep"))
            options.keep = value != 0;
    }
    return options;
}

// Takes the sqlite3 pointer out of the QVariant that the Qt SQLite driver returns as its handle,
// so the named connection must already be open.
sqlite3* Handle() {
    const QVariant handle = QSqlDatabase::database(Connection).driver()->handle();
    return *static_cast<sqlite3* const*>(handle.constData());
}

// Counts SQLITE_DONE and SQLITE_ROW as success as well as SQLITE_OK, so the same check can wrap
// exec, prepare and step. Any other code throws with the connection's own error message.
void Check(sqlite3* db, int rc) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db));
}

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Takes its argument by value so that sorting leaves the caller's vector untouched. An odd count
// returns the middle value; an even count averages the two middle ones, so {1, 3, 5, 7} gives 4.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// On Linux ru_maxrss is in kilobytes, so dividing by 1024 gives whole megabytes, rounded down. It
// is the peak of the whole process, including the time spent writing the data.
long PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// Other income and expenses over the three years of the shop: free kinds,
// wages and settlements with clients and suppliers.
void AddOtherIncome(sqlite3* db, int rows, int clients, int suppliers) {
    // The fixed seed gives the same rows on every invocation. pick(n) returns 0 to n-1.
    std::mt19937 random(42);
    const auto pick = [&random](int n) { return static_cast<int>(random() % n); };
    // Dates run from three years before last month up to last month. Passing days + 1 to pick
    // includes the last day.
    const QDate last = QDate::currentDate().addMonths(-1);
    const QDate first = last.addYears(-3);
    const int days = static_cast<int>(first.daysTo(last));
    // All inserts share one transaction and one prepared statement, which is reset after each
    // step.
    Check(db, sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr));
    sqlite3_stmt* insert = nullptr;
    Check(db, sqlite3_prepare_v2(db,
                                 "insert into OtherIncome (IncomeDate, IncomeType, IncomeAmount, "
                                 "ClientId, SupplierId, EmployeeId, OperatorId, Rem) "
                                 "values (?, ?, ?, ?, ?, -1, 1, '')",
                                 -1, &insert, nullptr));
    // There are 14 kinds, matching pick(14). Kinds 41 and above get a positive amount and all
    // others a negative one. The size ranges from 10 + 0 to 10 + 199999 / 100, that is 10 to
    // 2009.99.
    static const int kinds[] = {1, 2, 3, 4, 5, 9, 10, 39, 40, 41, 42, 43, 44, 45};
    for (int i = 0; i < rows; ++i) {
        const int kind = kinds[pick(14)];
        const bool income = kind >= 41;
        const double amount = (10 + pick(200000) / 100.0) * (income ? 1 : -1);
        // The date bytes are bound with SQLITE_TRANSIENT, so SQLite copies them before the
        // QByteArray goes out of scope at the end of the iteration.
        const QByteArray date = first.addDays(pick(days + 1)).toString(Qt::ISODate).toLatin1();
        sqlite3_bind_text(insert, 1, date.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 2, kind);
        sqlite3_bind_double(insert, 3, amount);
        // Only kinds 39 and 42 get a client id, in the range 1 to clients, and only kinds 40 and
        // 43 get a supplier id. Every other row stores -1 in both.
        sqlite3_bind_int(insert, 4, kind == 39 || kind == 42 ? 1 + pick(clients) : -1);
        sqlite3_bind_int(insert, 5, kind == 40 || kind == 43 ? 1 + pick(suppliers) : -1);
        Check(db, sqlite3_step(insert));
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    Check(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr));
}

// Reads every row and every column, as a grid does. Returns the rows read.
int ReadThroughProgram(const SqlStatement& statement) {
    // Runs the statement through BaseDao::OpenSql on DBMgr's connection. Forward-only mode stops
    // QSqlQuery from keeping the rows it has passed. Each value is fetched and discarded, so the
    // conversion cost is part of the timing.
    QSqlQuery query(DBMgr::Instance().GetConnection());
    query.setForwardOnly(true);
    BaseDao().OpenSql(query, statement);
    int rows = 0;
    const int columns = query.record().count();
    while (query.next()) {
        for (int c = 0; c < columns; ++c)
            query.value(c);
        ++rows;
    }
    return rows;
}

// Binds the same values as the program path, using 1-based parameter indexes. QString values are
// bound as UTF-8 text; every other value is bound as an integer through toLongLong. Text columns
// are read as text and all others as double.
int ReadRaw(sqlite3* db, const SqlStatement& statement) {
    const QByteArray sql = statement.Text.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    Check(db, sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr));
    int index = 0;
    for (const QVariant& value : statement.Values) {
        ++index;
        if (value.typeId() == QMetaType::QString) {
            const QByteArray text = value.toString().toUtf8();
            sqlite3_bind_text(stmt, index, text.constData(), static_cast<int>(text.size()),
                              SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_int64(stmt, index, value.toLongLong());
        }
    }
    int rows = 0;
    const int columns = sqlite3_column_count(stmt);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c)
            if (sqlite3_column_type(stmt, c) == SQLITE_TEXT)
                sqlite3_column_text(stmt, c);
            else
                sqlite3_column_double(stmt, c);
        ++rows;
    }
    sqlite3_finalize(stmt);
    return rows;
}

// Prepends EXPLAIN QUERY PLAN to the statement and prints column 3 of each row, the plan's detail
// text. The statement's values are not bound here.
void PrintPlan(sqlite3* db, const SqlStatement& statement) {
    const QByteArray sql = (QStringLiteral("EXPLAIN QUERY PLAN ") + statement.Text).toUtf8();
    sqlite3_stmt* plan = nullptr;
    Check(db, sqlite3_prepare_v2(db, sql.constData(), -1, &plan, nullptr));
    while (sqlite3_step(plan) == SQLITE_ROW)
        std::printf("      %s\n", reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)));
    sqlite3_finalize(plan);
}

struct Case {
    const char* name;
    SqlStatement statement;
};

// Each run times both readers once, and the order alternates: on even runs the program path goes
// first. The ratio is taken per run, so its median need not equal the ratio of the two medians.
// The row count must be the same for every reader in every run, or the measurement throws.
void Measure(sqlite3* raw, const Case& c, int runs) {
    std::vector<double> program, reference, ratios;
    int rows = 0;
    for (int run = 0; run < runs; ++run) {
        // Alternate which goes first so neither always finds the cache warm.
        double p = 0, r = 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool programTurn = (run + turn) % 2 == 0;
            const auto start = Clock::now();
            const int n = programTurn ? ReadThroughProgram(c.statement) : ReadRaw(raw, c.statement);
            (programTurn ? p : r) = Ms(Clock::now() - start);
            if (rows && n != rows)
                throw std::runtime_error("row counts differ");
            rows = n;
        }
        program.push_back(p);
        reference.push_back(r);
        ratios.push_back(p / r);
    }
    const auto [pMin, pMax] = std::minmax_element(program.begin(), program.end());
    const auto [rMin, rMax] = std::minmax_element(reference.begin(), reference.end());
    const auto [qMin, qMax] = std::minmax_element(ratios.begin(), ratios.end());
    std::printf("%-28s %6d rows  program %8.1f ms (%.1f-%.1f)  raw %8.1f ms (%.1f-%.1f)  "
                "ratio %.2f (%.2f-%.2f)  peak RSS %ld MB\n",
                c.name, rows, Median(program), *pMin, *pMax, Median(reference), *rMin, *rMax,
                Median(ratios), *qMin, *qMax, PeakRssMb());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const Options options = Parse(app.arguments());
    QTemporaryDir dir;
    // The temporary directory deletes the database file on exit unless --keep 1 is given.
    dir.setAutoRemove(!options.keep);
    const QString path = dir.path() + QStringLiteral("/Vendalo.data");
    if (options.keep)
        std::printf("database: %s\n", qPrintable(path));

    // Only the sales and purchases counts come from the options. Clients and Suppliers keep
    // ShopSize's own values and are passed on to AddOtherIncome.
    ShopSize size;
    size.Sales = options.sales;
    size.Purchases = options.purchases;
    ShopData shop(size);
    {
        // The data is written through the program's connection using its raw handle. DBMgr is then
        // destroyed and the connection reopened below, so every case is measured on a connection
        // opened after writing.
        const auto start = Clock::now();
        DatabaseFile::Create(path);
        DatabaseFile::Open(path, Connection);
        DBMgr::Instance().SetConnection(Connection);
        shop.Write(Handle());
        AddOtherIncome(Handle(), options.others, size.Clients, size.Suppliers);
        DBMgr::Destroy();
        std::printf("shop written in %.1f s: %d sales, %d purchases, %d other income rows, "
                    "%d clients, %d suppliers\n",
                    Ms(Clock::now() - start) / 1000, size.Sales, size.Purchases, options.others,
                    size.Clients, size.Suppliers);
    }

    DatabaseFile::Open(path, Connection);
    DBMgr::Instance().SetConnection(Connection);
    // A second, independent read-only connection to the same file serves as the raw reference. If
    // it cannot open, the program exits with 1.
    sqlite3* raw = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK)
        return 1;

    // The last whole year of the three.
    const int year = QDate::currentDate().addMonths(-1).year() - 1;
    const QDate from(year, 1, 1), to(year, 12, 31);
    // Each by-month query gets the year's first and last day and the same third argument, 2. The
    // summary and its three parts take only the year.
    const std::vector<Case> cases = {
        {"income by month", FinanceDao::GetIncomeQrySql(from, to, 2)},
        {"expenses by month", FinanceDao::GetExpensesQrySql(from, to, 2)},
        {"receivables by month", FinanceDao::GetShouldIncomeQrySql(from, to, 2)},
        {"payables by month", FinanceDao::GetShouldPayQrySql(from, to, 2)},
        {"twelve-month summary", FinanceDao::GetSumIncomeExpenseSql(year)},
        {"  of it: month balances", FinanceDao::GetMonthBalanceSql(year)},
        {"  of it: money out", FinanceDao::GetMonthPaySql(year)},
        {"  of it: money in", FinanceDao::GetMonthIncomeSql(year)},
    };
    std::printf("year %d, %d runs each, median (min-max); ratio = program / raw\n", year,
                options.runs);
    // All timings run before any plan is printed, so preparing the plans does not happen between
    // measurements.
    for (const Case& c : cases)
        Measure(raw, c, options.runs);
    std::printf("query plans:\n");
    for (const Case& c : cases) {
        std::printf("  %s\n", c.name);
        PrintPlan(raw, c.statement);
    }
    sqlite3_close(raw);
    DBMgr::Destroy();
    return 0;
}
