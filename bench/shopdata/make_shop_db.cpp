// Writes the big shop's database (see ShopSize::BigShop) to a path, for the
// benchmarks of large listings, login and catalogue. At full size it takes
// minutes and about 1 GB.
//
//     make_shop_db PATH [--scale F]      # F = 1: 5 000 000 sales

#include "ShopData.h"

#include "dao/DatabaseFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <chrono>
#include <cstdio>
#include <sqlite3.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.at(1).startsWith(QStringLiteral("--"))) {
        std::fprintf(stderr, "usage: make_shop_db PATH [--scale F]\n");
        return 2;
    }
    const QString path = args.at(1);
    double scale = 1.0;
    const qsizetype at = args.indexOf(QStringLiteral("--scale"));
    if (at > 0 && at + 1 < args.size())
        scale = args.at(at + 1).toDouble();
    if (QFile::exists(path)) {
        std::fprintf(stderr, "%s exists: not overwritten\n", qPrintable(path));
        return 1;
    }

    const auto start = std::chrono::steady_clock::now();
    DatabaseFile::Create(path);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
        return 1;
    }
    // A throw-away file while it is written: no journal, a large cache.
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=OFF; PRAGMA cache_size=-524288",
                 nullptr, nullptr, nullptr);
    const ShopSize size = ShopSize::BigShop(scale);
    ShopData shop(size);
    try {
        shop.Write(db);
        sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "failed: %s\n", e.what());
        sqlite3_close(db);
        return 1;
    }
    sqlite3_close(db);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s: %d sales, %d purchases, %lld products, %d + %d returns, %d losses, "
                "%d transfers, %d other income; %.0f MB in %.0f s\n",
                qPrintable(path), size.Sales, size.Purchases,
                static_cast<long long>(shop.Products().size()), size.ClientReturns,
                size.SupplierReturns, size.Losses, size.Transfers, size.OtherIncomes,
                QFile(path).size() / 1e6, seconds);
    return 0;
}
