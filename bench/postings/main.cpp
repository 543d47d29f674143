// Posting throughput: PdtStockDao against the same statements on the raw
// SQLite C API, each posting in its own transaction, on database files with
// the program's pragmas. Prints postings per second, their ratio (median of
// several runs) and how many statements were prepared in the measured part.

#include "PrepareCounter.h"
#include "RawLedger.h"
#include "Workload.h"

#include "dao/BaseDao.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "dao/PdtStockDao.h"
#include "dao/Transaction.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Defaults that Parse may override. Postings generated per run is warmup plus postings.
struct Options {
    int postings = 5000; // measured postings per run
    int warmup = 600;    // postings before the clock starts (crosses a month)
    int runs = 7;
    int products = 300;
};

struct Side {
    double seconds = 0;
    // Counted as the difference of PrepareCounter's running totals, read just before and just
    // after the timed loop.
    std::uint64_t prepares = 0; // statements prepared while measured
    std::uint64_t steps = 0;
};

// One run's results for both sides. The cache sizes come only from the dao side, and same records
// whether the two database dumps matched.
struct Run {
    Side dao, raw;
    std::size_t cacheAfterWarmup = 0, cacheAtEnd = 0;
    bool same = false;
};

// Single connection name shared by BuildTemplate and RunDao; DBMgr::Destroy between them lets each
// open a different file under it.
const QString Connection = QStringLiteral("bench");

// Posts through the dao as the entry forms do.
class DaoLedger {
public:
    // Corrections are handled first because the dao needs the PdtCount row id, found by code and
    // style. The lookup runs inside the timed loop, and a pair with no row posts nothing.
    void Post(const Posting& posting) {
        if (const auto* c = std::get_if<PdtStockDao::Correction>(&posting)) {
            // The stock grid holds the row's id; looked up here by the pair.
            const QVariant id = lookup_.Scalar(SqlStatement(
                QStringLiteral("select Id from PdtCount where PdtCode = ? and PdtStyleString = ?"),
                {c->PdtCode, c->PdtStyleString}));
            if (!id.isValid())
                return;
            PdtStockDao::Correction correction = *c;
            correction.Id = id.toLongLong();
            dao_.UpdatePdtCount(correction);
            return;
        }
        // Correction has no branch here since it returned above; every other alternative maps to
        // one dao call.
        std::visit(
            [this](const auto& p) {
                using P = std::decay_t<decltype(p)>;
                if constexpr (std::is_same_v<P, PdtStockDao::Purchase>)
                    dao_.AddPdtIncRecord(p);
                else if constexpr (std::is_same_v<P, PdtStockDao::SupplierReturn>)
                    dao_.AddSupplierPdtReturn(p);
                else if constexpr (std::is_same_v<P, PdtStockDao::Sale>)
                    dao_.AddPdtDecRecord(p);
                else if constexpr (std::is_same_v<P, PdtStockDao::ClientReturn>)
                    dao_.AddClientPdtReturn(p);
                else if constexpr (std::is_same_v<P, PdtStockDao::Loss>)
                    dao_.AddPdtLoss(p);
                else if constexpr (std::is_same_v<P, PdtStockDao::Transfer>)
                    dao_.AddPdtChange(p);
                else if constexpr (std::is_same_v<P, PdtStockDao::OtherIncomeItem>)
                    dao_.AddOtherIncome(p);
            },
            posting);
    }

private:
    PdtStockDao dao_;
    BaseDao lookup_;
};

void Open(const QString& path) {
    DatabaseFile::Open(path, Connection);
    DBMgr::Instance().SetConnection(Connection);
}

// The shop every run starts from: catalogue, clients, suppliers, opening stock.
void BuildTemplate(const QString& path, const Workload& shop) {
    // Catalogue, clients, suppliers and opening stock go in under one transaction. Destroy at the
    // end releases the file so it can be copied. ParentCode is the first three characters of the
    // code, for example P01 for P0101.
    DatabaseFile::Create(path);
    Open(path);
    {
        BaseDao dao;
        Transaction transaction;
        for (const auto& product : shop.Products)
            dao.InsertRecord(QStringLiteral("ProductDefine"),
                             {QStringLiteral("Pdt_Name"), QStringLiteral("Pdt_FullName"),
                              QStringLiteral("ParentCode"), QStringLiteral("PdtCode")},
                             {product.Name, product.Name, product.Code.left(3), product.Code});
        for (int i = 1; i <= shop.Clients; ++i)
            dao.InsertRecord(QStringLiteral("ClientInfo"), {QStringLiteral("ClientName")},
                             {QStringLiteral("客户%1").arg(i)});
        for (int i = 1; i <= shop.Suppliers; ++i)
            dao.InsertRecord(QStringLiteral("SupplierInfo"), {QStringLiteral("SupplierName")},
                             {QStringLiteral("供应商%1").arg(i)});
        DaoLedger ledger;
        for (const Posting& posting : shop.Opening)
            ledger.Post(posting);
        transaction.Commit();
    }
    DBMgr::Destroy();
}

// The warm-up posts first so the dao can prepare its statements before the clock starts. The cache
// size is sampled on both sides of the timed loop. The inner block destroys the ledger before
// DBMgr::Destroy.
Side RunDao(const QString& path, const Workload& shop, const Options& options, Run& run) {
    Open(path);
    Side side;
    {
        DaoLedger ledger;
        for (int i = 0; i < options.warmup; ++i)
            ledger.Post(shop.Postings[i]);
        run.cacheAfterWarmup = DBMgr::Instance().PreparedCount();
        const auto prepares = PrepareCounter::Prepares();
        const auto steps = PrepareCounter::Steps();
        const auto start = Clock::now();
        for (std::size_t i = options.warmup; i < shop.Postings.size(); ++i)
            ledger.Post(shop.Postings[i]);
        side.seconds = std::chrono::duration<double>(Clock::now() - start).count();
        side.prepares = PrepareCounter::Prepares() - prepares;
        side.steps = PrepareCounter::Steps() - steps;
        run.cacheAtEnd = DBMgr::Instance().PreparedCount();
    }
    DBMgr::Destroy();
    return side;
}

// Texts for every posting are converted before the ledger opens, so no conversion is timed. The
// ledger's destructor runs on return, after the counters are read.
Side RunRaw(const QString& path, const Workload& shop, const Options& options) {
    std::vector<RawLedger::Texts> texts;
    for (const Posting& posting : shop.Postings)
        texts.push_back(RawLedger::TextsOf(posting));
    RawLedger ledger(path.toStdString());
    for (int i = 0; i < options.warmup; ++i)
        ledger.Post(shop.Postings[i], texts[i]);
    Side side;
    const auto prepares = PrepareCounter::Prepares();
    const auto steps = PrepareCounter::Steps();
    const auto start = Clock::now();
    for (std::size_t i = options.warmup; i < shop.Postings.size(); ++i)
        ledger.Post(shop.Postings[i], texts[i]);
    side.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    side.prepares = PrepareCounter::Prepares() - prepares;
    side.steps = PrepareCounter::Steps() - steps;
    return side;
}

// Every ledger row of a database file as text, to show both sides did the same work.
std::string Dump(const QString& path) {
    // Opened read-only. Rows are read in rowid order so both files list the same rows in insertion
    // order.
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::string out;
    for (const char* table :
         {"PdtCount", "PdtCost", "PdtStyleStringMap", "ShouldIncomeAmount", "ShouldIncomeHistory",
          "PdtIncRecord", "SupplierPdtReturn", "PdtDecRecord", "ClientPdtReturn", "PdtLoss",
          "PdtChange", "OtherIncome", "CashMonth", "PdtCostAdjust", "PdtCountCorrect"}) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, (std::string("select * from ") + table + " order by rowid").c_str(),
                           -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW) {
            out += table;
            for (int i = 0; i < sqlite3_column_count(s); ++i) {
                char cell[64];
                // Floats print with 9 significant digits, so both sides must agree to that
                // precision. Other columns are printed through their text form.
                if (sqlite3_column_type(s, i) == SQLITE_FLOAT)
                    std::snprintf(cell, sizeof cell, "|%.9g", sqlite3_column_double(s, i));
                else
                    std::snprintf(cell, sizeof cell, "|%s",
                                  reinterpret_cast<const char*>(sqlite3_column_text(s, i)));
                out += cell;
            }
            out += '\n';
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return out;
}

// Takes a copy, so the caller's order is kept. With an even count the two middle values are
// averaged, for example {1, 3, 5, 7} gives 4.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Arguments are read as flag and value pairs. Unknown flags are skipped, a last flag without a
// value is ignored, and a non-numeric value reads as 0.
Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const int value = std::atoi(argv[i + 1]);
        if (!std::strcmp(argv[i], "--postings"))
            options.postings = value;
        else if (!std::strcmp(argv[i], "--warmup"))
            options.warmup = value;
        else if (!std::strcmp(argv[i], "--runs"))
            options.runs = value;
        else if (!std::strcmp(argv[i], "--products"))
            options.products = value;
    }
    return options;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const Options options = Parse(argc, argv);
    // The fixed seed gives every run, and both sides of each run, the same postings.
    const Workload shop =
        MakeWorkload(options.products, options.warmup + options.postings, 20261212);

    std::printf("postings: %d measured after %d warm-up, %zu variants in stock, %d runs\n",
                options.postings, options.warmup, shop.Opening.size(), options.runs);
    // Only the measured postings are counted. Each kind's name is taken from its first measured
    // posting, so a kind that never occurs is not printed.
    std::vector<int> mix(std::variant_size_v<Posting>);
    for (std::size_t i = options.warmup; i < shop.Postings.size(); ++i)
        ++mix[shop.Postings[i].index()];
    for (std::size_t k = 0; k < mix.size(); ++k)
        for (std::size_t i = options.warmup; i < shop.Postings.size(); ++i)
            if (shop.Postings[i].index() == k) {
                std::printf("  %-16s %5d\n", KindName(shop.Postings[i]), mix[k]);
                break;
            }

    std::vector<double> daoRates, rawRates, ratios;
    bool allSame = true, noPrepares = true;
    std::printf("%4s %12s %12s %7s %10s %10s %12s %6s\n", "run", "dao/s", "raw/s", "ratio",
                "dao prep", "raw prep", "steps d/r", "same");
    for (int r = 0; r < options.runs; ++r) {
        // A fresh directory per run, removed when dir goes out of scope at the end of the
        // iteration.
        QTemporaryDir dir;
        const QString base = dir.path() + QStringLiteral("/template.data");
        const QString daoPath = dir.path() + QStringLiteral("/dao.data");
        const QString rawPath = dir.path() + QStringLiteral("/raw.data");
        // Rebuilt every run. Both working files are copies of it, so each side starts from
        // identical contents.
        BuildTemplate(base, shop);
        QFile::copy(base, daoPath);
        QFile::copy(base, rawPath);

        Run run;
        // Alternate which side goes first, so neither always meets a warm cache.
        if (r % 2 == 0) {
            run.dao = RunDao(daoPath, shop, options, run);
            run.raw = RunRaw(rawPath, shop, options);
        } else {
            run.raw = RunRaw(rawPath, shop, options);
            run.dao = RunDao(daoPath, shop, options, run);
        }
        // Equal dumps show the two ledgers wrote the same rows with the same values.
        run.same = Dump(daoPath) == Dump(rawPath);
        allSame = allSame && run.same;
        // Holds only if the dao prepared nothing while measured and its statement cache did not
        // grow past its size after warm-up, in every run.
        noPrepares = noPrepares && run.dao.prepares == 0 && run.cacheAtEnd == run.cacheAfterWarmup;

        // Rates count measured postings only. A ratio above 1 means the dao side posted faster
        // than the raw side.
        const double daoRate = options.postings / run.dao.seconds;
        const double rawRate = options.postings / run.raw.seconds;
        daoRates.push_back(daoRate);
        rawRates.push_back(rawRate);
        ratios.push_back(daoRate / rawRate);
        // Steps are shown per measured posting for each side, as dao/raw.
        std::printf("%4d %12.0f %12.0f %7.3f %10llu %10llu %6.2f/%5.2f %6s\n", r + 1, daoRate,
                    rawRate, daoRate / rawRate, (unsigned long long)run.dao.prepares,
                    (unsigned long long)run.raw.prepares, double(run.dao.steps) / options.postings,
                    double(run.raw.steps) / options.postings, run.same ? "yes" : "NO");
        if (r == 0)
            std::printf("     statement cache: %zu after warm-up, %zu at the end\n",
                        run.cacheAfterWarmup, run.cacheAtEnd);
    }
    std::printf("median: dao %.0f postings/s, raw %.0f postings/s, ratio %.3f (goal >= 0.5)\n",
                Median(daoRates), Median(rawRates), Median(ratios));
    std::printf("prepared again while measured: %s; same database contents: %s\n",
                noPrepares ? "none" : "YES", allSame ? "yes" : "NO");
    // The exit status reflects only whether the contents matched, not the prepare check or the
    // ratio.
    return allSame ? 0 : 1;
}
