// The import of a shop that switches to the program: 50 000 products (500
// categories of 100, three specification groups bound to each) and 20 000
// clients, from CSV (or, with --xlsx, from .xlsx workbooks written with
// libxlsxwriter), into a new database. Each run starts from a new database
// and times, apart, the dry run of both files and the import of both files
// (which checks again inside its transaction and writes).
//
//     bench_import [--runs N] [--xlsx]     # TMPDIR=/dev/shm for a CPU-bound run
//
// Prints per step the wall time (median and range over the runs) and the
// peak resident set of the process during the step (VmHWM, reset before each).

#include "common/Measure.h"

#include "core/import/ImportEngine.h"
#include "dao/AppPaths.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <stdexcept>

namespace {

// 50 categories × 10 subcategories × 100 gives 50 000 products. The banner counts 50 × (1 + 10) =
// 550 categories, parents and subcategories together.
constexpr int Categories = 50;
constexpr int SubCategories = 10;
constexpr int ProductsPerCategory = 100;
constexpr int Clients = 20000;

using Rows = QList<QStringList>;

// The first row is the header. Each product's name is unique through its c-s-p numbers, and every
// product carries the same specification string.
Rows CatalogueRows() {
    Rows rows{{QStringLiteral("类别"), QStringLiteral("商品名称"), QStringLiteral("备注"),
               QStringLiteral("规格")}};
    const QString spec = QStringLiteral("颜色:红,蓝,黑,白,灰;尺码:S,M,L,XL,XXL;材质:棉,麻,化纤");
    for (int c = 1; c <= Categories; ++c) {
        for (int s = 1; s <= SubCategories; ++s) {
            const QString path = QStringLiteral("类别%1/子类%1-%2").arg(c).arg(s);
            for (int p = 1; p <= ProductsPerCategory; ++p)
                rows << QStringList{path, QStringLiteral("商品%1-%2-%3").arg(c).arg(s).arg(p),
                                    QStringLiteral("备注%1").arg(p), spec};
        }
    }
    return rows;
}

// Phone numbers are 138 followed by i padded to eight digits, so i = 7 gives 13800000007. Names,
// phones, mails and addresses are all unique.
Rows ClientRows() {
    Rows rows{{QStringLiteral("客户名称"), QStringLiteral("来源"), QStringLiteral("手机号"),
               QStringLiteral("电子邮箱"), QStringLiteral("等级"), QStringLiteral("地址")}};
    for (int i = 1; i <= Clients; ++i)
        rows << QStringList{QStringLiteral("客户%1").arg(i),
                            QStringLiteral("线下门店"),
                            QStringLiteral("138%1").arg(i, 8, 10, QLatin1Char('0')),
                            QStringLiteral("c%1@shop.cn").arg(i),
                            QStringLiteral("B"),
                            QStringLiteral("杭州市西湖区%1号").arg(i)};
    return rows;
}

// Writes a UTF-8 byte order mark, then joins each row's fields with commas and ends it with CRLF.
// The whole file is built in memory and written at once; a short write throws.
void WriteCsv(const QString& path, const Rows& rows) {
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QStringList& row : rows)
        bytes += row.join(QLatin1Char(',')).toUtf8() + "\r\n";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write the CSV file");
}

// In constant_memory mode libxlsxwriter streams rows to disk and needs them in row order, which
// the row-major loop keeps. The file is only complete once workbook_close succeeds.
void WriteXlsx(const QString& path, const Rows& rows) {
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    lxw_workbook* book = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows.at(r).size(); ++c)
            worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c),
                                   rows.at(r).at(c).toUtf8().constData(), nullptr);
    if (workbook_close(book) != LXW_NO_ERROR)
        throw std::runtime_error("cannot write the workbook");
}

// On Linux, writing 5 to clear_refs resets VmHWM to the current resident set. If the file cannot
// be opened, the reset is silently skipped and the peak covers everything before it.
void ResetPeak() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Throws on a reported error, or when Written equals dryRun. A dry run must therefore write
// nothing, and a real import must write.
ImportReport Import(ImportKind kind, const QString& file, bool dryRun) {
    ImportRequest request;
    request.Kind = kind;
    request.File = file;
    request.DryRun = dryRun;
    request.Options.OperatorId = 1;
    const ImportResult result = ImportEngine::Run(request);
    if (!result.Report.Error.isEmpty() || result.Report.Written == dryRun)
        throw std::runtime_error("the import failed: " + result.Report.Error.toStdString());
    return result.Report;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int runs = 5;
    bool xlsx = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--runs") && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--xlsx"))
            xlsx = true;
    }

    // The input files are generated once and reused by every run.
    QTemporaryDir files;
    const QString suffix = xlsx ? QStringLiteral(".xlsx") : QStringLiteral(".csv");
    const QString catalogue = files.filePath(QStringLiteral("catalogue") + suffix);
    const QString clients = files.filePath(QStringLiteral("clients") + suffix);
    (xlsx ? WriteXlsx : WriteCsv)(catalogue, CatalogueRows());
    (xlsx ? WriteXlsx : WriteCsv)(clients, ClientRows());
    std::printf("bench_import: %d products (%d categories, 3 groups each) and %d clients "
                "from %s, %d runs\n",
                Categories * SubCategories * ProductsPerCategory, Categories * (1 + SubCategories),
                Clients, xlsx ? "XLSX" : "CSV", runs);

    bench::Series dryCatalogue, dryClients, dryBoth, importCatalogue, importClients, importBoth;
    long dryPeak = 0, importPeak = 0;
    for (int run = 0; run < runs; ++run) {
        // Each run points VENDALO_HOME at a new temporary directory before asking AppPaths for the
        // data path, then creates and opens a new database there.
        QTemporaryDir home;
        qputenv("VENDALO_HOME", home.path().toUtf8());
        const QString db = AppPaths::DefaultDataPath();
        DatabaseFile::Create(db);
        DatabaseFile::Open(db, QStringLiteral("bench"));
        DBMgr::Instance().SetConnection(QStringLiteral("bench"));

        // The peak is reset before the dry runs and read after both. The largest value over all
        // runs is kept.
        ResetPeak();
        ImportReport report;
        const double a = Seconds([&] { report = Import(ImportKind::Catalogue, catalogue, true); });
        const double b = Seconds([&] { Import(ImportKind::Clients, clients, true); });
        dryPeak = std::max(dryPeak, bench::Kb("VmHWM:"));
        // On an empty database the dry run must mark all 50 000 products as additions.
        if (report.Count(ImportRow::Status::Add) !=
            Categories * SubCategories * ProductsPerCategory)
            throw std::runtime_error("the dry run does not add every product");
        dryCatalogue.Add(a);
        dryClients.Add(b);
        dryBoth.Add(a + b);

        ResetPeak();
        // The real imports run on the same database right after the dry runs, which Import has
        // already checked wrote nothing.
        const double c = Seconds([&] { Import(ImportKind::Catalogue, catalogue, false); });
        const double d = Seconds([&] { Import(ImportKind::Clients, clients, false); });
        importPeak = std::max(importPeak, bench::Kb("VmHWM:"));
        importCatalogue.Add(c);
        importClients.Add(d);
        importBoth.Add(c + d);
        // The manager is destroyed before the run's temporary home directory is removed at the end
        // of the loop body.
        DBMgr::Destroy();
    }

    const auto print = [](const char* name, const bench::Series& series) {
        std::printf("  %-28s median %7.2f s  range %7.2f - %7.2f s\n", name, series.Median(),
                    series.Min(), series.Max());
    };
    print("dry run, catalogue", dryCatalogue);
    print("dry run, clients", dryClients);
    print("dry run, both", dryBoth);
    print("import, catalogue", importCatalogue);
    print("import, clients", importClients);
    print("import, both", importBoth);
    // Kb returns kilobytes, so dividing by 1024 prints megabytes.
    std::printf("  peak resident set: dry run %.1f MB, import %.1f MB\n", dryPeak / 1024.0,
                importPeak / 1024.0);
    return 0;
}
