// Query grid and spreadsheet export on 100 000 rows.
//
// Reference: reading every row and column of the same statement with the raw
// SQLite C API. Figures: opening the grid (all rows read, total row last),
// exporting it to .xlsx, and the longest gap between two progress reports of
// the export (how long the window could go without painting).
#include "dao/BaseDao.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "shell/GridExport.h"
#include "shell/QueryGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Row count of BenchLines; the statement adds one total row, so every full read expects Rows + 1
// rows.
constexpr int Rows = 100000;
// Each printed figure is the median over this many runs; with 5, Median takes sorted index 2.
constexpr int Runs = 5;

// The union appends one total row with IsSum = 1 and a null Id; ordering by IsSum first puts it
// after all detail rows, which then follow Id order.
const char* GridSql =
    "select Id, PdtCode, Name, StyleName, SaleDate, Qty, Price, Amount, Profit, 0 as IsSum"
    " from BenchLines"
    " union all select null, null, '合计', null, null, sum(Qty), null, sum(Amount), sum(Profit), 1"
    " from BenchLines order by IsSum, Id";

// Takes the vector by value so sorting leaves the caller's figures as they were; for an even count
// it returns the upper of the two middle values.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void Fill() {
    BaseDao dao;
    dao.ExecSql(QStringLiteral(
        "create table BenchLines(Id integer primary key, PdtCode text, Name text, StyleName text,"
        " SaleDate text, Qty integer, Price real, Amount real, Profit real)"));
    // The recursive CTE counts i from 1 up to the bound Rows and inserts one row per i; i = 7
    // gives PdtCode P00007, Qty 7, Price 2.59, Amount 18.13 and Profit 0.35, and every ninth row
    // has Qty and Amount 0.
    dao.ExecSql(
        QStringLiteral(
            "with recursive n(i) as (select 1 union all select i + 1 from n where i < ?)"
            " insert into BenchLines select i, printf('P%05d', i % 5000), '商品' || (i % 5000),"
            " '红 XL', date('2024-01-01', '+' || (i % 365) || ' days'), i % 9, i * 0.37,"
            " (i % 9) * i * 0.37, i * 0.05 from n"),
        {Rows});
}

// Opens its own read-only connection on each call; the timer starts after the open, so only
// prepare, stepping, column reads and finalize are measured.
double RawReadMs(const QString& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    QElapsedTimer timer;
    timer.start();
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, GridSql, -1, &statement, nullptr);
    long long rows = 0;
    // Summing text lengths and numeric values gives the column reads a result that is checked
    // below; null columns add 0.
    double sink = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(statement); ++c) {
            if (sqlite3_column_type(statement, c) == SQLITE_TEXT)
                sink += sqlite3_column_bytes(statement, c);
            else
                sink += sqlite3_column_double(statement, c);
        }
        ++rows;
    }
    sqlite3_finalize(statement);
    const double ms = timer.nsecsElapsed() / 1e6;
    sqlite3_close(db);
    // A short or empty read only prints a warning; its time is still returned and counted.
    if (rows != Rows + 1 || sink == 0)
        std::fprintf(stderr, "unexpected raw read\n");
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    // Set before QApplication is built, since the platform plugin is chosen then, so the benchmark
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/bench.data");
    DatabaseFile::Create(path);
    DatabaseFile::Open(path, QStringLiteral("bench"));
    DBMgr::Instance().SetConnection(QStringLiteral("bench"));
    Fill();

    std::vector<double> raw, open, exportMs, gaps;
    for (int run = 0; run < Runs; ++run) {
        raw.push_back(RawReadMs(path));

        QueryGrid grid;
        grid.SetGridTitles(
            {"编号", "商品编码", "商品名称", "规格", "日期", "数量", "单价", "金额", "利润"},
            {40, 80, 140, 80, 90, 60, 80, 90, 90});
        // Indices 6 to 8, counted from 0 in the title list, are the price, amount and profit
        // columns.
        grid.SetDisplayFormat(6, QStringLiteral("0.00"));
        grid.SetDisplayFormat(7, QStringLiteral("0.00"));
        grid.SetDisplayFormat(8, QStringLiteral("0.00"));
        QElapsedTimer timer;
        timer.start();
        grid.Open(SqlStatement(QString::fromUtf8(GridSql)));
        open.push_back(timer.nsecsElapsed() / 1e6);
        // Expects Rows + 1 rows with index Rows, the last one, being the total row; on a mismatch
        // the run only prints a warning.
        if (grid.RowCount() != Rows + 1 || !grid.IsSumRow(Rows))
            std::fprintf(stderr, "grid did not read every row\n");

        // gap restarts at every progress report, so longest holds the widest interval between
        // reports, the first measured from the start of the export.
        QElapsedTimer gap;
        double longest = 0;
        gap.start();
        timer.start();
        const GridExportResult result =
            ExportGridToExcel(grid, dir.path() + QStringLiteral("/bench.xlsx"), [&](int, int) {
                longest = std::max(longest, gap.nsecsElapsed() / 1e6);
                gap.start();
                return true;
            });
        exportMs.push_back(timer.nsecsElapsed() / 1e6);
        // Also counts the stretch from the last report to the end of the export, which no callback
        // sees.
        longest = std::max(longest, gap.nsecsElapsed() / 1e6);
        gaps.push_back(longest);
        if (result.Status != GridExportResult::Outcome::Written)
            std::fprintf(stderr, "export failed: %s\n", result.Error.toUtf8().constData());
    }

    // Both ratios divide by this median raw read, so a ratio of 2.0 means twice the raw SQLite
    // time.
    const double reference = Median(raw);
    std::printf("rows: %d, median of %d runs\n", Rows, Runs);
    std::printf("reference raw SQLite read: %8.1f ms\n", reference);
    std::printf("QueryGrid::Open (all rows): %8.1f ms  ratio %.1f\n", Median(open),
                Median(open) / reference);
    std::printf("ExportGridToExcel:         %8.1f ms  ratio %.1f\n", Median(exportMs),
                Median(exportMs) / reference);
    std::printf("longest gap between progress reports: %.1f ms\n", Median(gaps));
    DBMgr::Destroy();
    return 0;
}
