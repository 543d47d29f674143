/*
 * Fills an open SQLite database with a generated shop inside one transaction: two style groups
 * with their values, a tree of categories and products with both groups bound to each product,
 * stock rows per variant, clients, suppliers, random sales and purchases over three years, then
 * receivable, payable and monthly cost rows. One fixed-seed generator draws every random value, so
 * equal ShopSize settings give equal rows apart from the dates, which follow the current date.
 * Write also keeps the product codes in products_ and the first product's style strings in
 * variants_.
 */
#include "ShopData.h"

#include <QDate>

#include <random>
#include <sqlite3.h>
#include <stdexcept>
#include <string>

namespace {

constexpr int Colours = 8;
constexpr int Sizes = 6;

// The message is copied into a std::string before sqlite3_free releases it and is then thrown; "?"
// is used when SQLite gave no message.
void Exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string text = error ? error : "?";
        sqlite3_free(error);
        throw std::runtime_error(text);
    }
}

// One prepared insert, bound column by column and run per row.
class Insert {
public:
    Insert(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
    ~Insert() { sqlite3_finalize(stmt_); }
    // Each << binds the next parameter, and column_ is pre-incremented because SQLite numbers
    // parameters from 1. SQLITE_TRANSIENT makes SQLite copy the text, which is needed because utf8
    // dies when this operator returns, before Run steps.
    Insert& operator<<(const QString& text) {
        const QByteArray utf8 = text.toUtf8();
        sqlite3_bind_text(stmt_, ++column_, utf8.constData(), static_cast<int>(utf8.size()),
                          SQLITE_TRANSIENT);
        return *this;
    }
    Insert& operator<<(double value) {
        sqlite3_bind_double(stmt_, ++column_, value);
        return *this;
    }
    Insert& operator<<(int value) {
        sqlite3_bind_int(stmt_, ++column_, value);
        return *this;
    }
    // Inserts yield no rows, so anything but SQLITE_DONE is a failure. The reset and column_ = 0
    // let the next row bind from parameter 1 again; old bindings stay, but each row in Write binds
    // every placeholder anew.
    void Run() {
        if (sqlite3_step(stmt_) != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(db_));
        sqlite3_reset(stmt_);
        column_ = 0;
    }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    int column_ = 0;
};

// Example: colour 2 and size 3 give "1:3,2:12" (3 = 1 + 2, 12 = 1 + 8 + 3).
QString Style(int colour, int size) {
    // Group 1 holds the colours (value ids 1-8), group 2 the sizes (9-14).
    return QStringLiteral("1:%1,2:%2").arg(1 + colour).arg(1 + Colours + size);
}

} // namespace

void ShopData::Write(sqlite3* db) {
    std::mt19937 random(20260101);
    const auto pick = [&random](int n) { return static_cast<int>(random() % n); };
    // Every row below goes into this one transaction, committed at the end of Write.
    Exec(db, "BEGIN");

    Insert group(db, "insert into StyleDefine (StyleName) values (?)");
    group << QStringLiteral("颜色");
    group.Run();
    group << QStringLiteral("尺码");
    group.Run();
    Insert value(db, "insert into AllStyle (ItemName, StyleId) values (?, ?)");
    for (int c = 0; c < Colours; ++c) {
        value << QStringLiteral("颜色%1").arg(c) << 1;
        value.Run();
    }
    for (int s = 0; s < Sizes; ++s) {
        value << QStringLiteral("尺码%1").arg(s) << 2;
        value.Run();
    }

    Insert node(db, "insert into ProductDefine (Pdt_Name, Pdt_FullName, ParentCode, PdtCode, "
                    "PdtCodeInt, PdtIndex, SortFlg) values (?, ?, ?, ?, ?, ?, ?)");
    Insert bind(db, "insert into PdtStyle (PdtCode, StyleId, StyleIndex) values (?, ?, ?)");
    Insert stock(db, "insert into PdtCount (PdtCode, PdtStyleString, PdtCount, PdtPrice) "
                     "values (?, ?, ?, ?)");
    Insert name(db, "insert or replace into PdtStyleStringMap values (?, ?)");
    double stockValue = 0;
    for (int c = 1; c <= size_.Categories; ++c) {
        // Two-digit codes: category 3 is "P03" and its product 7 is "P0307". Categories hang under
        // "P" with SortFlg 1, and products hang under their category with SortFlg 0.
        const QString category = QStringLiteral("P%1").arg(c, 2, 10, QLatin1Char('0'));
        node << QStringLiteral("类别%1").arg(c) << QStringLiteral("类别%1").arg(c)
             << QStringLiteral("P") << category << c << c << 1;
        node.Run();
        for (int p = 1; p <= size_.ProductsPerCategory; ++p) {
            const QString code = category + QStringLiteral("%1").arg(p, 2, 10, QLatin1Char('0'));
            node << QStringLiteral("商品%1").arg(code) << QStringLiteral("商品%1").arg(code)
                 << category << code << p << p << 0;
            node.Run();
            for (int g = 1; g <= 2; ++g) {
                bind << code << g << g - 1;
                bind.Run();
            }
            // Appended before the stock loop, so products_.size() is 1 exactly while the first
            // product's variants are written, and only those fill variants_ and PdtStyleStringMap.
            products_ << code;
            for (int v = 0; v < size_.VariantsInStock; ++v) {
                // Variant v takes colour v % 8 and size (v / 8) % 6, so v = 13 gives "1:6,2:10";
                // from v = 48 on, the strings repeat.
                const QString style = Style(v % Colours, v / Colours % Sizes);
                const double count = 5 + pick(200);
                const double price = 10 + pick(9000) / 100.0;
                stock << code << style << count << price;
                stock.Run();
                stockValue += count * price;
                if (products_.size() == 1) {
                    variants_ << style;
                    name << style
                         << QStringLiteral("颜色%1 尺码%2").arg(v % Colours).arg(v / Colours);
                    name.Run();
                }
            }
        }
    }

    Insert client(db, "insert into ClientInfo (ClientName, ClientType, ClientLevel) "
                      "values (?, 11, 16)");
    for (int i = 1; i <= size_.Clients; ++i) {
        client << QStringLiteral("客户%1").arg(i);
        client.Run();
    }
    Insert supplier(db, "insert into SupplierInfo (SupplierName) values (?)");
    for (int i = 1; i <= size_.Suppliers; ++i) {
        supplier << QStringLiteral("供应商%1").arg(i);
        supplier.Run();
    }

    // Three years of trade, up to last month.
    const QDate last = QDate::currentDate().addMonths(-1);
    // The day lambda picks an offset from 0 to days, so both first and last can occur.
    const QDate first = last.addYears(-3);
    const int days = static_cast<int>(first.daysTo(last));
    const auto day = [&] { return first.addDays(pick(days + 1)).toString(Qt::ISODate); };
    // Products and variants are drawn from the same sets as the stock rows, so every booked style
    // string has a stock row for its product.
    const auto product = [&] { return products_.at(pick(static_cast<int>(products_.size()))); };
    const auto variant = [&] {
        const int v = pick(size_.VariantsInStock);
        return Style(v % Colours, v / Colours % Sizes);
    };

    Insert sale(db, "insert into PdtDecRecord (PdtCode, PdtStyleString, PdtCount, PdtPrice, "
                    "PdtProfit, ExtraPay, ActuallyIncome, ShouldIncome, DecDate, SaleId, ClientId, "
                    "ClientFromType, Rem) values (?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, '')");
    for (int i = 0; i < size_.Sales; ++i) {
        const double count = 1 + pick(5);
        const double price = 20 + pick(10000) / 100.0;
        // One sale in ten is on credit. Half its total stays open as ShouldIncome, and the sale
        // goes to a client from 1 to Clients, while cash sales carry ClientId -1. Example: 2 at
        // 50.00 on credit gives income 50, open 50 and profit 30.
        const bool credit = pick(10) == 0;
        const double open = credit ? count * price / 2 : 0;
        sale << product() << variant() << count << price << count * price * 0.3 << 0.0
             << count * price - open << open << day() << (credit ? 1 + pick(size_.Clients) : -1)
             << 11 + pick(5);
        sale.Run();
    }
    Insert purchase(db, "insert into PdtIncRecord (IncDate, PdtCode, PdtStyleString, IncCount, "
                        "IncPrice, ExtraPay, ActuallyPay, ShouldPay, SupplierId, OperatorId, Rem) "
                        "values (?, ?, ?, ?, ?, 0, ?, 0, ?, 1, '')");
    for (int i = 0; i < size_.Purchases; ++i) {
        const double count = 10 + pick(100);
        const double price = 10 + pick(9000) / 100.0;
        purchase << day() << product() << variant() << count << price << count * price
                 << 1 + pick(size_.Suppliers);
        purchase.Run();
    }

    // Balances of a quarter of the clients and of every supplier, with a
    // snapshot for each month of the three years.
    Insert balance(db, "insert into ShouldIncomeAmount (ClientId, SupplierId, ShouldIncomeAmount, "
                       "ShouldIncomeType) values (?, ?, ?, ?)");
    Insert snapshot(db, "insert into ShouldIncomeHistory (ShouldIncomeYear, ShouldIncomeMonth, "
                        "ClientId, SupplierId, ShouldIncomeAmount, ShouldIncomeType) "
                        "values (?, ?, ?, ?, ?, ?)");
    Insert month(db, "insert into PdtCost (CostYear, CostMonth, PdtPrice) values (?, ?, ?)");
    // Writes one balance row and one snapshot per month. The loop starts on day 1 of first's month
    // and ends with last's month, and first and last are three years apart, so each party gets 37
    // snapshots.
    const auto party = [&](int clientId, int supplierId, double amount, int type) {
        balance << clientId << supplierId << amount << type;
        balance.Run();
        for (QDate m(first.year(), first.month(), 1); m <= last; m = m.addMonths(1)) {
            snapshot << m.year() << m.month() << clientId << supplierId << amount << type;
            snapshot.Run();
        }
    };
    // Clients 1, 5, 9 and so on get positive balances, while every supplier gets a negative one.
    for (int i = 1; i <= size_.Clients; i += 4)
        party(i, -1, 10 + pick(5000), 42);
    for (int i = 1; i <= size_.Suppliers; ++i)
        party(-1, i, -(10 + pick(50000)), 40);
    for (QDate m(first.year(), first.month(), 1); m <= last; m = m.addMonths(1)) {
        month << m.year() << m.month() << stockValue;
        month.Run();
    }
    Exec(db, "COMMIT");
}
