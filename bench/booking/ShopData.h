#pragma once

#include <QString>
#include <QStringList>

struct sqlite3;

// A shop after years of trading, written straight into a database file: the
// catalogue (categories, products bound to two specification groups), stock
// rows, clients, suppliers, their balances and month snapshots, month stock
// values and the trade records.
struct ShopSize {
    int Categories = 20;
    int ProductsPerCategory = 50;
    int VariantsInStock = 12; // per product
    int Clients = 2000;
    int Suppliers = 100;
    int Sales = 1000000;
    int Purchases = 100000;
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
    ShopSize size_;
    QStringList products_;
    QStringList variants_;
};
