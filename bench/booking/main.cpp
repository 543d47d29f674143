// Booking time on a large shop: a sale or a purchase as the entry forms book
// it after "确定" (the posting through PdtStockDao, then the stock shown
// again), on a database file with the program's pragmas holding a million
// sale records. Prints the median and the longest booking of each kind over
// several runs, and the query plan of every statement the postings ran.
//
//     bench_booking [--sales N] [--runs R] [--bookings B]

#include "ShopData.h"

#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "dao/PdtStockDao.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <set>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
const QString Connection = QStringLiteral("bench");

struct Options {
    int sales = 1000000;
    int runs = 7;
    int bookings = 40; // of each kind per run
};

Options Parse(const QStringList& args) {
    Options options;
    for (int i = 1; i + 1 < args.size(); i += 2) {
        const int value = args[i + 1].toInt();
        if (args[i] == QStringLiteral("--sales"))
            options.sales = value;
        else if (args[i] == QStringLiteral("--runs"))
            options.runs = value;
        else if (args[i] == QStringLiteral("--bookings"))
            options.bookings = value;
    }
    return options;
}

sqlite3* Handle() {
    const QVariant handle = QSqlDatabase::database(Connection).driver()->handle();
    return *static_cast<sqlite3* const*>(handle.constData());
}

void Open(const QString& path) {
    DatabaseFile::Open(path, Connection);
    DBMgr::Instance().SetConnection(Connection);
}

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The bookings of the forms, on random variants, clients and suppliers.
class Desk {
public:
    explicit Desk(const ShopData& shop) : shop_(shop) {}

    PdtStockDao::Sale NextSale() {
        PdtStockDao::Sale s;
        Place(s.PdtCode, s.PdtStyleString);
        s.PdtCount = 1 + Pick(3);
        s.PdtPrice = 50 + Pick(5000) / 100.0;
        const bool credit = Pick(3) == 0;
        s.ActuallyIncome = s.PdtCount * s.PdtPrice - (credit ? 10 : 0);
        s.ClientId = credit ? 1 + Pick(shop_.Clients()) : -1;
        s.ClientFromType = 11;
        s.SaleId = 1;
        s.DecDate = QDate::currentDate();
        return s;
    }

    PdtStockDao::Purchase NextPurchase() {
        PdtStockDao::Purchase p;
        Place(p.PdtCode, p.PdtStyleString);
        p.PdtStyleStringName = QStringLiteral("颜色 尺码");
        p.IncCount = 10 + Pick(50);
        p.IncPrice = 10 + Pick(5000) / 100.0;
        p.ExtraPay = Pick(20);
        p.ActuallyPay = p.IncCount * p.IncPrice + p.ExtraPay - (Pick(2) ? 100 : 0);
        p.SupplierId = 1 + Pick(shop_.Suppliers());
        p.OperatorId = 1;
        p.IncDate = QDate::currentDate();
        return p;
    }

    // "确定": the posting, then the stock of the variant shown again.
    double Book(const PdtStockDao::Sale& s) {
        const auto start = Clock::now();
        dao_.AddPdtDecRecord(s);
        dao_.GetPdtCount(s.PdtCode, s.PdtStyleString);
        return Ms(Clock::now() - start);
    }
    double Book(const PdtStockDao::Purchase& p) {
        const auto start = Clock::now();
        dao_.AddPdtIncRecord(p);
        dao_.GetPdtCount(p.PdtCode, p.PdtStyleString);
        return Ms(Clock::now() - start);
    }

private:
    int Pick(int n) { return static_cast<int>(random_() % n); }
    void Place(QString& code, QString& style) {
        code = shop_.Products().at(Pick(static_cast<int>(shop_.Products().size())));
        style = shop_.Variants().at(Pick(static_cast<int>(shop_.Variants().size())));
    }

    const ShopData& shop_;
    PdtStockDao dao_;
    std::mt19937 random_{7};
};

std::set<std::string>* traced = nullptr;

int Trace(unsigned, void*, void* statement, void*) {
    if (traced)
        traced->insert(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)));
    return 0;
}

// Prints the plan of every statement; answers how many scan a whole table.
int PrintPlans(sqlite3* db, const std::set<std::string>& statements) {
    int scans = 0;
    for (const std::string& sql : statements) {
        if (sql.rfind("BEGIN", 0) == 0 || sql.rfind("COMMIT", 0) == 0 ||
            sql.rfind("ROLLBACK", 0) == 0 || sql.rfind("SAVEPOINT", 0) == 0 ||
            sql.rfind("RELEASE", 0) == 0)
            continue;
        std::printf("  %s\n", sql.c_str());
        sqlite3_stmt* plan = nullptr;
        if (sqlite3_prepare_v2(db, ("EXPLAIN QUERY PLAN " + sql).c_str(), -1, &plan, nullptr) !=
            SQLITE_OK) {
            std::printf("    (no plan: %s)\n", sqlite3_errmsg(db));
            continue;
        }
        bool any = false;
        while (sqlite3_step(plan) == SQLITE_ROW) {
            const std::string detail = reinterpret_cast<const char*>(sqlite3_column_text(plan, 3));
            const bool scan = detail.rfind("SCAN", 0) == 0;
            scans += scan;
            std::printf("    %s%s\n", detail.c_str(), scan ? "   <-- full scan" : "");
            any = true;
        }
        if (!any)
            std::printf("    (direct row write)\n");
        sqlite3_finalize(plan);
    }
    return scans;
}

// Books sales and purchases and prints their times and the plans of their statements.
void Measure(const ShopData& shop, const Options& options) {
    Desk desk(shop);
    // The statements of the posting path, from a first booking of the month
    // (the month's stock value is computed from the whole stock once), sales
    // with and without a receivable and purchases with a payable.
    std::set<std::string> statements;
    traced = &statements;
    sqlite3_trace_v2(Handle(), SQLITE_TRACE_STMT, Trace, nullptr);
    std::vector<double> firstBookings;
    for (int i = 0; i < 6; ++i) {
        firstBookings.push_back(desk.Book(desk.NextSale()));
        firstBookings.push_back(desk.Book(desk.NextPurchase()));
    }
    sqlite3_trace_v2(Handle(), 0, nullptr, nullptr);
    traced = nullptr;

    std::vector<double> sales, purchases, runMedians;
    for (int run = 0; run < options.runs; ++run) {
        std::vector<double> thisRun;
        for (int i = 0; i < options.bookings; ++i) {
            thisRun.push_back(desk.Book(desk.NextSale()));
            sales.push_back(thisRun.back());
            thisRun.push_back(desk.Book(desk.NextPurchase()));
            purchases.push_back(thisRun.back());
        }
        runMedians.push_back(Median(thisRun));
        std::printf("run %d: median %.2f ms, max %.2f ms\n", run + 1, runMedians.back(),
                    *std::max_element(thisRun.begin(), thisRun.end()));
    }
    std::printf("first bookings of the month (sale, purchase, ...): max %.2f ms\n",
                *std::max_element(firstBookings.begin(), firstBookings.end()));
    std::printf("sale:     median %.2f ms, max %.2f ms over %zu bookings\n", Median(sales),
                *std::max_element(sales.begin(), sales.end()), sales.size());
    std::printf("purchase: median %.2f ms, max %.2f ms over %zu bookings\n", Median(purchases),
                *std::max_element(purchases.begin(), purchases.end()), purchases.size());
    std::printf("median of the run medians: %.2f ms\n", Median(runMedians));

    std::printf("query plans of the posting path:\n");
    const int scans = PrintPlans(Handle(), statements);
    std::printf("%d full scan(s) on the posting path\n", scans);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const Options options = Parse(app.arguments());
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/Vendalo.data");

    ShopSize size;
    size.Sales = options.sales;
    ShopData shop(size);
    {
        const auto start = Clock::now();
        DatabaseFile::Create(path);
        Open(path);
        shop.Write(Handle());
        DBMgr::Destroy();
        std::printf("shop written in %.1f s: %d sale records, %d purchase records, %lld products, "
                    "%d stock rows per product, %d clients, %d suppliers\n",
                    Ms(Clock::now() - start) / 1000, size.Sales, size.Purchases,
                    static_cast<long long>(shop.Products().size()), size.VariantsInStock,
                    size.Clients, size.Suppliers);
    }

    // As the program starts: the file opened anew.
    Open(path);
    Measure(shop, options);
    DBMgr::Destroy();
    return 0;
}
