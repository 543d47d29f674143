// The current-stock query ("现库存查询") on a large shop: 50 000 products in
// 10 categories, 10 variants each (500 000 stock rows); one category of
// 5 000 products chosen, as TPdtCountFrm asks PdtCountQryDao. Times, per run
// and interleaved: the first screen (40 rows) and the full result through the
// program's statement on Qt SQL, the grid as the form opens it (QueryGrid),
// and the same statement on the raw sqlite3 C API as the reference. Prints
// median and range, the ratio to the raw reference, peak RSS and the query plan.
//
//     bench_stock_query [--runs R] [--mode all|raw|qt|grid]

#include "../booking/ShopData.h"

#include "dao/BaseDao.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "dao/ListingSql.h"
#include "dao/PdtCountQryDao.h"
#include "shell/QueryGrid.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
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
// The connection name that DatabaseFile::Open registers and Handle and DBMgr look up again; all
// three must use the same string.
const QString Connection = QStringLiteral("bench");
// A run's first-screen time is taken when this 40th row is read, so a result shorter than 40 rows
// records only a full time for that run.
constexpr int Screen = 40;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// ru_maxrss is read in KiB and divided by 1024, truncating to whole MB (524 800 KiB gives 512). It
// is a peak, so it never falls between calls.
long PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// Pulls the sqlite3* out of the driver's handle variant, so C API calls reach the same connection
// that Qt SQL uses.
sqlite3* Handle() {
    const QVariant handle = QSqlDatabase::database(Connection).driver()->handle();
    return *static_cast<sqlite3* const*>(handle.constData());
}

// Both vectors get one entry per run, in ms from the same start: the first screen and the end of
// the result.
struct Times {
    std::vector<double> first, full;
};

// The statement on the C API: prepare, bind, step; every cell read.
class RawQuery {
public:
    // Opens a second, read-only connection of its own. Each value is kept as UTF-8 text, and
    // isInt_ marks the Int and LongLong ones to be bound as int64; doubles and all other types are
    // bound as text.
    RawQuery(const QString& path, const SqlStatement& statement) {
        if (sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READONLY, nullptr) !=
            SQLITE_OK)
            throw std::runtime_error("cannot open");
        text_ = statement.Text.toUtf8();
        for (const QVariant& value : statement.Values) {
            values_ << value.toString().toUtf8();
            isInt_ << (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong);
        }
    }
    ~RawQuery() { sqlite3_close(db_); }

    // Prepare and finalize fall inside the timed span, and the statement is prepared again on
    // every run.
    void Run(Times& times) {
        const auto start = Clock::now();
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db_, text_.constData(), -1, &stmt, nullptr);
        // Binding with SQLITE_STATIC relies on values_ living as long as this object, so SQLite
        // keeps pointers and does not copy the text.
        for (int i = 0; i < values_.size(); ++i) {
            if (isInt_[i])
                sqlite3_bind_int64(stmt, i + 1, values_[i].toLongLong());
            else
                sqlite3_bind_text(stmt, i + 1, values_[i].constData(), -1, SQLITE_STATIC);
        }
        long rows = 0;
        double sink = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            // Every cell is fetched: text cells by byte length, all others as doubles, summed into
            // sink.
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                if (sqlite3_column_type(stmt, c) == SQLITE_TEXT)
                    sink += sqlite3_column_bytes(stmt, c);
                else
                    sink += sqlite3_column_double(stmt, c);
            }
            // The equality fires once per run, so first gets at most one entry per Run.
            if (++rows == Screen)
                times.first.push_back(Ms(Clock::now() - start));
        }
        sqlite3_finalize(stmt);
        times.full.push_back(Ms(Clock::now() - start));
        // Holds the counts of the latest run only; main prints rows_ as the result's size.
        rows_ = rows;
        sink_ = sink;
    }

    // The same values are bound as in Run so the plan matches the measured query; column 3 of
    // EXPLAIN QUERY PLAN is the detail text.
    void PrintPlan() {
        sqlite3_stmt* plan = nullptr;
        sqlite3_prepare_v2(db_, ("EXPLAIN QUERY PLAN " + text_).constData(), -1, &plan, nullptr);
        for (int i = 0; i < values_.size(); ++i) {
            if (isInt_[i])
                sqlite3_bind_int64(plan, i + 1, values_[i].toLongLong());
            else
                sqlite3_bind_text(plan, i + 1, values_[i].constData(), -1, SQLITE_STATIC);
        }
        while (sqlite3_step(plan) == SQLITE_ROW)
            std::printf("  %s\n", reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)));
        sqlite3_finalize(plan);
    }

    long Rows() const { return rows_; }

private:
    sqlite3* db_ = nullptr;
    QByteArray text_;
    QList<QByteArray> values_;
    QList<bool> isInt_;
    long rows_ = 0;
    double sink_ = 0;
};

// The program's statement on its connection, as a forward-only query.
void QtRun(const SqlStatement& statement, Times& times) {
    const auto start = Clock::now();
    // A new query on the program's connection on every run; forward-only lets the driver drop rows
    // once they have been passed.
    QSqlQuery query(DBMgr::Instance().GetConnection());
    query.setForwardOnly(true);
    BaseDao().OpenSql(query, statement);
    long rows = 0;
    double sink = 0;
    while (query.next()) {
        // Reads columns 0 to 9 as strings and sums their lengths into sink.
        for (int c = 0; c < 10; ++c)
            sink += query.value(c).toString().size();
        if (++rows == Screen)
            times.first.push_back(Ms(Clock::now() - start));
    }
    times.full.push_back(Ms(Clock::now() - start));
}

// The grid of the form: QueryGrid::Open reads the result into its model.
void GridRun(QueryGrid& grid, const SqlStatement& statement, Times& times) {
    const auto start = Clock::now();
    // Close empties the grid before each Open. Open returns only after reading the whole result,
    // so one time fills both the first and full series.
    grid.Close();
    grid.Open(statement);
    const double opened = Ms(Clock::now() - start);
    times.first.push_back(opened);
    times.full.push_back(opened);
}

struct Summary {
    double median, low, high;
};

// Sorts a copy. An even count averages the two middle values: {3, 1, 4, 2} sorts to 1 2 3 4 and
// gives 2.5, low 1 and high 4.
Summary Summarise(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

// A mode that did not run leaves full empty and prints nothing. The ratios are this row's medians
// over the reference's medians, so a row measured against itself shows 1.00.
void Report(const char* name, const Times& times, const Times& raw) {
    if (times.full.empty())
        return;
    const Summary first = Summarise(times.first), full = Summarise(times.full);
    std::printf("%-22s first screen %8.2f ms [%.2f-%.2f]  full %8.2f ms [%.2f-%.2f]", name,
                first.median, first.low, first.high, full.median, full.low, full.high);
    if (!raw.full.empty())
        std::printf("  ratio %.2f / %.2f", first.median / Summarise(raw.first).median,
                    full.median / Summarise(raw.full).median);
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv) {
    // Set before QApplication is built, so the widget grid needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int runs = 7;
    QString mode = QStringLiteral("all");
    QString file;
    QString node = QStringLiteral("P05");
    const QStringList args = app.arguments();
    // Options are read in pairs, stepping by two, so each must be followed by its value; a lone
    // word shifts the pairing of every option after it.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QStringLiteral("--runs"))
            runs = args[i + 1].toInt();
        else if (args[i] == QStringLiteral("--mode"))
            mode = args[i + 1];
        else if (args[i] == QStringLiteral("--file"))
            file = args[i + 1];
        else if (args[i] == QStringLiteral("--node"))
            node = args[i + 1];
    }

    QTemporaryDir dir;
    // With --file an existing database is measured and nothing is written; otherwise the file
    // lives in a temporary directory that is removed at exit.
    const QString path = file.isEmpty() ? dir.path() + QStringLiteral("/Vendalo.data") : file;
    ShopSize size;
    // 10 × 5 000 = 50 000 products, each with 10 variants: 500 000 stock rows, with no sales or
    // purchases.
    size.Categories = 10;
    size.ProductsPerCategory = 5000;
    size.VariantsInStock = 10;
    size.Clients = 10;
    size.Suppliers = 10;
    size.Sales = 0;
    size.Purchases = 0;
    ShopData shop(size);
    if (file.isEmpty()) {
        const auto start = Clock::now();
        DatabaseFile::Create(path);
        DatabaseFile::Open(path, Connection);
        DBMgr::Instance().SetConnection(Connection);
        shop.Write(Handle());
        // Writing goes through one connection, which is then dropped; the timed runs use a
        // connection opened anew.
        DBMgr::Destroy();
        std::printf("shop written in %.1f s: %lld products, %d stock rows each\n",
                    Ms(Clock::now() - start) / 1000, static_cast<long long>(shop.Products().size()),
                    size.VariantsInStock);
    }
    DatabaseFile::Open(path, Connection);
    DBMgr::Instance().SetConnection(Connection);
    // The peak so far, which includes writing the shop, so the final figure shows growth only if
    // querying goes above it.
    const long baseRss = PeakRssMb();

    // The statement is built for the node code given by --node (P05 unless set), with SortFlg set.
    PdtDefineInfo category;
    category.PdtCode = node;
    category.SortFlg = true;
    const SqlStatement statement = PdtCountQryDao::GetPdtCountQrySql(category, {});
    RawQuery raw(path, statement);
    // The first screen's reference: the detail rows as the grid reads them, LIMIT 50.
    const SqlStatement head = ListingSql::Slice(ListingSql::Split(statement).OrderedRows(), 0, 50);
    // The head statement has its own read-only connection, so its page cache is separate from the
    // full query's.
    RawQuery rawHead(path, head);
    QueryGrid grid;
    grid.SetGridTitles({"商品编码", "商品名称", "商品规格", "库存量", "平均成本", "总成本", "备注"},
                       {100, 100, 300, 60, 70, 80, 200});

    Times rawTimes, headTimes, qtTimes, gridTimes, warmUp;
    // One warm-up of each, then the runs interleaved.
    for (int run = -1; run < runs; ++run) {
        // Run −1 is the warm-up: every mode writes into warmUp, which is never reported.
        Times& r = run < 0 ? warmUp : rawTimes;
        Times& q = run < 0 ? warmUp : qtTimes;
        Times& g = run < 0 ? warmUp : gridTimes;
        if (mode == "all" || mode == "raw") {
            raw.Run(r);
            // The head is timed only in the all and raw modes, so headTimes stays empty in qt and
            // grid mode.
            rawHead.Run(run < 0 ? warmUp : headTimes);
        }
        if (mode == "all" || mode == "qt")
            QtRun(statement, q);
        if (mode == "all" || mode == "grid")
            GridRun(grid, statement, g);
    }
    // In qt mode raw never runs, so its row count prints 0.
    std::printf("%ld rows (with the total row); %d runs\n",
                mode == "grid" ? static_cast<long>(grid.RowCount()) : raw.Rows(), runs);
    // The raw row is its own reference and shows ratio 1.00.
    Report("sqlite3 C API", rawTimes, rawTimes);
    Report("statement on Qt SQL", qtTimes, rawTimes);
    Report("QueryGrid::Open", gridTimes, rawTimes);
    // Every run's head ends within the first screen: its full time is the reference.
    Times headRef{headTimes.full, headTimes.full};
    Report("C API LIMIT 50", headRef, headRef);
    // The grid's open time is set against the head's full time, which is also its first-screen
    // time.
    Report("QueryGrid vs LIMIT 50", gridTimes, headRef);
    // Both figures are process peaks, the second taken after opening the connection and before
    // building any statement.
    std::printf("peak RSS %ld MB (%ld MB before querying)\n", PeakRssMb(), baseRss);
    std::printf("query plan:\n");
    raw.PrintPlan();
    std::printf("first screen plan:\n");
    rawHead.PrintPlan();
    DBMgr::Destroy();
    return 0;
}
