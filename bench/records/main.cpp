// The sales and purchase record queries on a large shop: 1 000 000 sales and
// 300 000 purchases over three years. One month of one category, as the
// record query forms open it: the statement FinanceDao builds, opened on a
// QueryGrid, against the same statement stepped on the raw SQLite C API.
// "First screen": until the first 40 rows can be shown; "full grid": every
// row read. Runs alternate between the two; prints median and range of each,
// the ratios, the peak RSS, and the query plan of each statement.
//
//     QT_QPA_PLATFORM=offscreen bench_records [--runs R] [--db file]
//
// --db keeps the shop in that file and reuses it when it exists.

#include "../booking/ShopData.h"

#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "dao/FinanceDao.h"
#include "shell/QueryGrid.h"
#include "shell/QueryGridModel.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QTemporaryDir>

#include <sqlite3.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QString Connection = QStringLiteral("bench");
constexpr int FirstScreen = 40;

struct Options {
    int runs = 7;
    QString db;
};

Options Parse(const QStringList& args) {
    Options options;
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QStringLiteral("--runs"))
            options.runs = args[i + 1].toInt();
        else if (args[i] == QStringLiteral("--db"))
            options.db = args[i + 1];
    }
    return options;
}

sqlite3* Handle() {
    const QVariant handle = QSqlDatabase::database(Connection).driver()->handle();
    return *static_cast<sqlite3* const*>(handle.constData());
}

double PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

struct Spread {
    double median, low, high;
};

Spread Of(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

// Binds the values as the Qt driver does: texts as text, numbers as numbers.
void Bind(sqlite3_stmt* stmt, const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& value = values[i];
        if (value.typeId() == QMetaType::QString) {
            const QByteArray utf8 = value.toString().toUtf8();
            sqlite3_bind_text(stmt, i + 1, utf8.constData(), static_cast<int>(utf8.size()),
                              SQLITE_TRANSIENT);
        } else if (value.typeId() == QMetaType::Double) {
            sqlite3_bind_double(stmt, i + 1, value.toDouble());
        } else {
            sqlite3_bind_int64(stmt, i + 1, value.toLongLong());
        }
    }
}

// The statement on its own raw connection: bound as the program binds it,
// stepped row by row with every column read.
class RawQuery {
public:
    RawQuery(const QString& path, const SqlStatement& statement) {
        sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READONLY, nullptr);
        text_ = statement.Text.toUtf8();
        values_ = statement.Values;
    }
    ~RawQuery() { sqlite3_close(db_); }

    // Milliseconds until `rows` rows were read (all of them when rows < 0);
    // the rows read go to `read`.
    double Run(int rows, long long& read) {
        QElapsedTimer timer;
        timer.start();
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db_, text_.constData(), -1, &stmt, nullptr);
        Bind(stmt, values_);
        read = 0;
        double sink = 0;
        while ((rows < 0 || read < rows) && sqlite3_step(stmt) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                if (sqlite3_column_type(stmt, c) == SQLITE_TEXT)
                    sink += sqlite3_column_bytes(stmt, c);
                else
                    sink += sqlite3_column_double(stmt, c);
            }
            ++read;
        }
        sqlite3_finalize(stmt);
        const double ms = timer.nsecsElapsed() / 1e6;
        if (sink == 0)
            std::fprintf(stderr, "nothing read\n");
        return ms;
    }

private:
    sqlite3* db_ = nullptr;
    QByteArray text_;
    QVariantList values_;
};

// Prints the plan; answers how many steps scan a record table whole.
int PrintPlan(const SqlStatement& statement) {
    sqlite3* db = Handle();
    sqlite3_stmt* stmt = nullptr;
    const QByteArray text = (QStringLiteral("explain query plan ") + statement.Text).toUtf8();
    sqlite3_prepare_v2(db, text.constData(), -1, &stmt, nullptr);
    Bind(stmt, statement.Values);
    int scans = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const QString detail =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3)));
        const bool scan = detail.startsWith(QStringLiteral("SCAN a"));
        scans += scan;
        std::printf("    %s%s\n", detail.toUtf8().constData(), scan ? "   <-- full scan" : "");
    }
    sqlite3_finalize(stmt);
    return scans;
}

struct Case {
    const char* name;
    SqlStatement statement;
};

// Alternates raw and grid runs of one statement and prints the figures.
int Measure(const Case& c, const QString& path, int runs) {
    std::printf("\n%s\n  plan:\n", c.name);
    const int scans = PrintPlan(c.statement);
    RawQuery raw(path, c.statement);
    QueryGrid grid;
    grid.resize(1000, 600);
    std::vector<double> rawFirst, rawFull, gridFirst, gridFull;
    long long rows = 0;
    for (int run = 0; run < runs; ++run) {
        long long read = 0;
        rawFirst.push_back(raw.Run(FirstScreen, read));
        rawFull.push_back(raw.Run(-1, rows));

        grid.Close();
        QElapsedTimer timer;
        timer.start();
        grid.Open(c.statement);
        gridFirst.push_back(timer.nsecsElapsed() / 1e6);
        QueryGridModel* model = grid.GridModel();
        while (model->canFetchMore(QModelIndex()))
            model->fetchMore(QModelIndex());
        gridFull.push_back(timer.nsecsElapsed() / 1e6);
        if (grid.RowCount() != rows)
            std::fprintf(stderr, "grid has %d rows, raw %lld\n", grid.RowCount(), rows);
    }
    const auto print = [](const char* what, const Spread& s, const Spread& reference) {
        std::printf("  %-22s median %8.2f ms (range %.2f-%.2f), raw %.2f ms (%.2f-%.2f), "
                    "ratio %.2f\n",
                    what, s.median, s.low, s.high, reference.median, reference.low, reference.high,
                    s.median / reference.median);
    };
    std::printf("  rows: %lld (the total row included)\n", rows);
    print("first screen", Of(gridFirst), Of(rawFirst));
    print("full grid", Of(gridFull), Of(rawFull));
    std::printf("  peak RSS so far: %.1f MB\n", PeakRssMb());
    return scans;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const Options options = Parse(app.arguments());
    QTemporaryDir dir;
    const QString path =
        options.db.isEmpty() ? dir.path() + QStringLiteral("/Vendalo.data") : options.db;

    ShopSize size;
    size.Sales = 1000000;
    size.Purchases = 300000;
    ShopData shop(size);
    if (!QFileInfo::exists(path)) {
        QElapsedTimer timer;
        timer.start();
        DatabaseFile::Create(path);
        DatabaseFile::Open(path, Connection);
        DBMgr::Instance().SetConnection(Connection);
        shop.Write(Handle());
        DBMgr::Destroy();
        std::printf("shop written in %.1f s\n", timer.elapsed() / 1000.0);
    }
    std::printf("%d sale and %d purchase records over three years, %d categories of %d "
                "products; peak RSS %.1f MB\n",
                size.Sales, size.Purchases, size.Categories, size.ProductsPerCategory, PeakRssMb());

    // As the program starts: the file opened anew.
    DatabaseFile::Open(path, Connection);
    DBMgr::Instance().SetConnection(Connection);

    // One month in the middle of the three years, one category of products.
    const QDate month = QDate::currentDate().addMonths(-18);
    const QDate start(month.year(), month.month(), 1);
    const QDate end = start.addMonths(1).addDays(-1);
    PdtDefineInfo category;
    category.PdtCode = QStringLiteral("P05");
    category.SortFlg = true;
    const QList<Case> cases = {
        {"sales of category P05 in one month (销售明细查询)",
         FinanceDao::GetPdtDecRecordQrySql(category, {}, start, end)},
        {"purchases of category P05 in one month (采购明细查询)",
         FinanceDao::GetPdtIncRecordQrySql(category, {}, start, end)},
    };
    int scans = 0;
    for (const Case& c : cases)
        scans += Measure(c, path, options.runs);
    std::printf("\n%d full scan(s) of a record table\n", scans);
    DBMgr::Destroy();
    return scans == 0 ? 0 : 1;
}
