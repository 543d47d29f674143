#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

struct sqlite3;

// A shop after years of trading, written straight into a database file: the
// catalogue (categories, optional sub-categories, products bound to two
// specification groups), stock rows, clients, suppliers, their balances and
// month snapshots, month stock values and the trade records of every kind
// (sales, purchases, both returns, losses, transfers, other income).
// The defaults are the booking benchmark's shop; BigShop() is a busy shop
// after three years.
struct ShopSize {
    int Categories = 20;
    int SubCategories = 0;        // per category; 0: products right under it
    int ProductsPerCategory = 50; // per lowest category
    int VariantsInStock = 12;     // per product
    int Clients = 2000;
    int Suppliers = 100;
    int Sales = 1000000;
    int Purchases = 100000;
    int ClientReturns = 0;
    int SupplierReturns = 0;
    int Losses = 0;
    int Transfers = 0;
    int OtherIncomes = 0;
    int Years = 3; // the trade spans this many years up to last month

    // 5 000 000 sales, 1 000 000 purchases, 50 000 products under 1 020
    // categories (51 021 catalogue nodes), returns, losses, transfers and
    // other income; record counts times `scale` (the catalogue stays whole).
    static ShopSize BigShop(double scale = 1.0);
};

class ShopData {
public:
    explicit ShopData(const ShopSize& size) : size_(size) {}

    // Fills the (new, empty) database behind `db` in one transaction.
    void Write(sqlite3* db);

    // Product codes and the specification strings held in stock for each.
    const QStringList& Products() const { return products_; }
    const QStringList& Variants() const { return variants_; }
    int Clients() const { return size_.Clients; }
    int Suppliers() const { return size_.Suppliers; }

private:
    void WriteOtherRecords(sqlite3* db, const QDate& first, const QDate& last,
                           const std::function<QString()>& product,
                           const std::function<QString()>& variant);

    ShopSize size_;
    QStringList products_;
    QStringList variants_;
};
