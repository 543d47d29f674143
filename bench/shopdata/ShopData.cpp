/*
 * Writes a synthetic shop into an open SQLite database whose tables already exist, all in one
 * transaction: two style groups of 8 colours and 6 sizes, a tree of categories and products with
 * stock per variant, clients and suppliers, then random sales, purchases and other records dated
 * over size_.Years years ending a month before today, balances with monthly snapshots, and a
 * CashMonth summary built from those records. Insert wraps one prepared statement: operator<<
 * binds the next parameter and Run steps and resets it. Values come from fixed-seed generators, so
 * for the same ShopSize only the dates move from day to day. A failed exec, prepare or step throws
 * std::runtime_error with SQLite's message.
 */
#include "ShopData.h"

#include <QDate>

#include <algorithm>
#include <random>
#include <sqlite3.h>
#include <stdexcept>
#include <string>

namespace {

constexpr int Colours = 8;
constexpr int Sizes = 6;

// Copies SQLite's message before freeing it, so the exception owns its text; "?" stands in when no
// message was given.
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
    // column_ grows before binding, so the first << after a Run binds parameter 1;
    // SQLITE_TRANSIENT makes SQLite copy the bytes, as utf8 is gone once this returns.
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
    // The argument's type picks the overload: 1 + pick(n) binds an integer, while 1.0 + pick(3) or
    // a value divided by 100.0 binds a real.
    Insert& operator<<(int value) {
        sqlite3_bind_int(stmt_, ++column_, value);
        return *this;
    }
    // Any result but SQLITE_DONE throws; after the reset the statement can run again and the next
    // row binds from parameter 1.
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

// For example, Style(2, 3) gives "1:3,2:12".
QString Style(int colour, int size) {
    // Group 1 holds the colours (value ids 1-8), group 2 the sizes (9-14).
    return QStringLiteral("1:%1,2:%2").arg(1 + colour).arg(1 + Colours + size);
}

} // namespace

void ShopData::Write(sqlite3* db) {
    // A fixed seed, so the same ShopSize draws the same counts, prices and picks on every run.
    std::mt19937 random(20260101);
    // Yields 0 to n - 1, so n must be positive.
    const auto pick = [&random](int n) { return static_cast<int>(random() % n); };
    Exec(db, "BEGIN");

    // Inserted in this order so that, in an empty table, colours and sizes get the group ids 1 and
    // 2 that the AllStyle rows below and Style use.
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
    // Fed only while the first product is added, so it names the style strings that every product
    // stocks.
    Insert name(db, "insert or replace into PdtStyleStringMap values (?, ?)");
    double stockValue = 0;
    // Code digits per level, at least 2: 50 gives 2 and 500 gives 3, so childCode("P", 5, 2) is
    // P05 and its fifth subcategory P0505.
    const auto width = [](int count) {
        return std::max(2, static_cast<int>(QString::number(count).size()));
    };
    const auto childCode = [](const QString& parent, int n, int digits) {
        return parent + QStringLiteral("%1").arg(n, digits, 10, QLatin1Char('0'));
    };
    // Each product is a leaf (SortFlg 0) under the given node, bound to both style groups and
    // stocked in VariantsInStock variants of 5-204 pieces at 10.00-99.99; stockValue sums count
    // times price over all of them.
    const auto addProducts = [&](const QString& category) {
        for (int p = 1; p <= size_.ProductsPerCategory; ++p) {
            const QString code = childCode(category, p, width(size_.ProductsPerCategory));
            node << QStringLiteral("商品%1").arg(code) << QStringLiteral("商品%1").arg(code)
                 << category << code << p << p << 0;
            node.Run();
            for (int g = 1; g <= 2; ++g) {
                bind << code << g << g - 1;
                bind.Run();
            }
            products_ << code;
            for (int v = 0; v < size_.VariantsInStock; ++v) {
                // Variant v takes colour v % 8 and size v / 8 % 6, so v = 9 gives "1:2,2:10" and
                // 12 variants cover all colours in sizes 0 and 1.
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
    };
    // Categories hang under P with SortFlg 1; with no subcategories the products go straight under
    // the category, otherwise under each subcategory, which is also a SortFlg 1 node.
    for (int c = 1; c <= size_.Categories; ++c) {
        const QString category = childCode(QStringLiteral("P"), c, width(size_.Categories));
        node << QStringLiteral("类别%1").arg(c) << QStringLiteral("类别%1").arg(c)
             << QStringLiteral("P") << category << c << c << 1;
        node.Run();
        if (size_.SubCategories == 0) {
            addProducts(category);
            continue;
        }
        for (int sub = 1; sub <= size_.SubCategories; ++sub) {
            const QString code = childCode(category, sub, width(size_.SubCategories));
            node << QStringLiteral("类别%1").arg(code) << QStringLiteral("类别%1").arg(code)
                 << category << code << sub << sub << 1;
            node.Run();
            addProducts(code);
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
    // last is a month before today and first lies Years earlier; day() draws uniformly among all
    // days + 1 dates from first to last inclusive, as ISO text.
    const QDate first = last.addYears(-size_.Years);
    const int days = static_cast<int>(first.daysTo(last));
    const auto day = [&] { return first.addDays(pick(days + 1)).toString(Qt::ISODate); };
    const auto product = [&] { return products_.at(pick(static_cast<int>(products_.size()))); };
    // Draws below VariantsInStock, so every sold or bought style is one that has stock rows.
    const auto variant = [&] {
        const int v = pick(size_.VariantsInStock);
        return Style(v % Colours, v / Colours % Sizes);
    };

    Insert sale(db, "insert into PdtDecRecord (PdtCode, PdtStyleString, PdtCount, PdtPrice, "
                    "PdtProfit, ExtraPay, ActuallyIncome, ShouldIncome, DecDate, SaleId, ClientId, "
                    "ClientFromType, Rem) values (?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, '')");
    // Each sale is 1-5 pieces at 20.00-119.99 with 30% profit; one in ten is on credit with half
    // left open: 2 at 50.00 gives ShouldIncome 50, ActuallyIncome 50, profit 30 and a client id,
    // while cash sales get client -1.
    for (int i = 0; i < size_.Sales; ++i) {
        const double count = 1 + pick(5);
        const double price = 20 + pick(10000) / 100.0;
        const bool credit = pick(10) == 0;
        const double open = credit ? count * price / 2 : 0;
        // The << order must follow the placeholders; the literal SaleId 1 and the empty Rem sit
        // between them in the SQL.
        sale << product() << variant() << count << price << count * price * 0.3 << 0.0
             << count * price - open << open << day() << (credit ? 1 + pick(size_.Clients) : -1)
             << 11 + pick(5);
        sale.Run();
    }
    Insert purchase(db, "insert into PdtIncRecord (IncDate, PdtCode, PdtStyleString, IncCount, "
                        "IncPrice, ExtraPay, ActuallyPay, ShouldPay, SupplierId, OperatorId, Rem) "
                        "values (?, ?, ?, ?, ?, 0, ?, 0, ?, 1, '')");
    // Each purchase is 10-109 pieces at 10.00-99.99, paid in full to a random supplier.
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
    // One balance row plus one snapshot per month: the loop starts on the first of first's month
    // and ends with last's month, so 3 years give 37 snapshots.
    const auto party = [&](int clientId, int supplierId, double amount, int type) {
        balance << clientId << supplierId << amount << type;
        balance.Run();
        for (QDate m(first.year(), first.month(), 1); m <= last; m = m.addMonths(1)) {
            snapshot << m.year() << m.month() << clientId << supplierId << amount << type;
            snapshot.Run();
        }
    };
    // Every fourth client from 1 (1, 5, 9, ...) gets a positive balance; each supplier gets a
    // negative one.
    for (int i = 1; i <= size_.Clients; i += 4)
        party(i, -1, 10 + pick(5000), 42);
    for (int i = 1; i <= size_.Suppliers; ++i)
        party(-1, i, -(10 + pick(50000)), 40);
    // Each month's cost row carries the same stockValue, the total of all stock written above.
    for (QDate m(first.year(), first.month(), 1); m <= last; m = m.addMonths(1)) {
        month << m.year() << m.month() << stockValue;
        month.Run();
    }
    // The lambdas keep drawing products and variants from this function's generator, while
    // WriteOtherRecords draws its other values from its own.
    WriteOtherRecords(
        db, first, last, [&] { return product(); }, [&] { return variant(); });
    // The money moved per month, as the postings keep it.
    Exec(db, "insert into CashMonth (CashYear, CashMonth, CashAmount) "
             "select cast(strftime('%Y', D) as integer), cast(strftime('%m', D) as integer), "
             "sum(Amount) from (select DecDate as D, ActuallyIncome as Amount from PdtDecRecord "
             "union all select ReturnDate, ActuallyIncome from SupplierPdtReturn "
             "union all select IncomeDate, IncomeAmount from OtherIncome "
             "union all select IncDate, -ActuallyPay from PdtIncRecord "
             "union all select ReturnDate, -ActuallyPay from ClientPdtReturn) group by 1, 2");
    // The CashMonth sum above must run after WriteOtherRecords because it reads the return and
    // income tables; sales and supplier returns add, purchases and client returns subtract.
    Exec(db, "COMMIT");
}

// Returns, losses, transfers and other income, after the rest so that the
// booking benchmark's shop (none of these) stays as it was.
void ShopData::WriteOtherRecords(sqlite3* db, const QDate& first, const QDate& last,
                                 const std::function<QString()>& product,
                                 const std::function<QString()>& variant) {
    // A separate seed, so these records leave the values drawn earlier in Write unchanged.
    std::mt19937 random(20260202);
    const auto pick = [&random](int n) { return static_cast<int>(random() % n); };
    const int days = static_cast<int>(first.daysTo(last));
    const auto day = [&] { return first.addDays(pick(days + 1)).toString(Qt::ISODate); };

    Insert clientReturn(db, "insert into ClientPdtReturn (PdtCode, PdtStyleString, PdtCount, "
                            "PdtPrice, PdtProfit, ExtraPay, ActuallyPay, ShouldPay, ReturnDate, "
                            "SaleId, ClientId, ClientFromType, Rem) "
                            "values (?, ?, ?, ?, ?, 0, ?, 0, ?, 1, ?, 11, '')");
    // Client returns refund 1-3 pieces at 20.00-119.99 in full, with a negative 30% profit.
    for (int i = 0; i < size_.ClientReturns; ++i) {
        const double count = 1 + pick(3);
        const double price = 20 + pick(10000) / 100.0;
        clientReturn << product() << variant() << count << price << -count * price * 0.3
                     << count * price << day() << 1 + pick(size_.Clients);
        clientReturn.Run();
    }
    Insert supplierReturn(db, "insert into SupplierPdtReturn (ReturnDate, PdtCode, "
                              "PdtStyleString, ReturnCount, ReturnPrice, ExtraPay, Profit, "
                              "ActuallyIncome, ShouldIncome, SupplierId, OperatorId, Rem) "
                              "values (?, ?, ?, ?, ?, 0, ?, ?, 0, ?, 1, '')");
    for (int i = 0; i < size_.SupplierReturns; ++i) {
        const double count = 1 + pick(20);
        const double price = 10 + pick(9000) / 100.0;
        // Profit runs from -10.0 to 9.9 in steps of 0.1.
        supplierReturn << day() << product() << variant() << count << price
                       << (pick(200) - 100) / 10.0 << count * price << 1 + pick(size_.Suppliers);
        supplierReturn.Run();
    }
    Insert loss(db, "insert into PdtLoss (PdtCode, PdtStyleString, PdtCount, PdtPrice, LossDate, "
                    "OperatorId, Rem) values (?, ?, ?, ?, ?, 1, '')");
    for (int i = 0; i < size_.Losses; ++i) {
        loss << product() << variant() << 1.0 + pick(3) << 10 + pick(9000) / 100.0 << day();
        loss.Run();
    }
    Insert transfer(db, "insert into PdtChange (PdtCode, PdtStyleString, PdtCount, PdtPrice, "
                        "ChangeDate, OperatorId, Rem) values (?, ?, ?, ?, ?, 1, '')");
    for (int i = 0; i < size_.Transfers; ++i) {
        // Counts of 1-10 with a random sign, so transfers go both ways.
        const double count = (1.0 + pick(10)) * (pick(2) == 0 ? 1 : -1);
        transfer << product() << variant() << count << 10 + pick(9000) / 100.0 << day();
        transfer.Run();
    }
    // Income is positive, expense negative; 42 and 40 settle a client's and a supplier's balance.
    Insert income(db, "insert into OtherIncome (IncomeDate, IncomeType, IncomeAmount, ClientId, "
                      "SupplierId, EmployeeId, OperatorId, Rem) values (?, ?, ?, ?, ?, -1, 1, '')");
    for (int i = 0; i < size_.OtherIncomes; ++i) {
        // kind is 0-9: 0 and 1 settle a random client or supplier, and the odd kinds 3, 5, 7 and 9
        // get types 44, 46, 45 and 44; amounts run 10.00-5009.99.
        const int kind = pick(10);
        const double amount = 10 + pick(500000) / 100.0;
        if (kind == 0)
            income << day() << 42 << amount << 1 + pick(size_.Clients) << -1;
        else if (kind == 1)
            income << day() << 40 << -amount << -1 << 1 + pick(size_.Suppliers);
        else if (kind % 2)
            income << day() << 44 + kind % 3 << amount << -1 << -1; // interest, rebate, scrap
        else
            income << day() << 1 + kind % 2 << -amount << -1 << -1; // rent, utilities
        income.Run();
    }
}

// scaled truncates n times scale with a floor of 1: scale 0.01 gives 50 000 sales and scale 0 one
// of each record, while the tree stays at 20 × 50 × 50 = 50 000 products with 600 000 stock rows.
ShopSize ShopSize::BigShop(double scale) {
    const auto scaled = [scale](double n) { return std::max(1, static_cast<int>(n * scale)); };
    ShopSize size;
    size.Categories = 20;
    size.SubCategories = 50;
    size.ProductsPerCategory = 50;
    size.VariantsInStock = 12;
    size.Clients = 20000;
    size.Suppliers = 500;
    size.Sales = scaled(5000000);
    size.Purchases = scaled(1000000);
    size.ClientReturns = scaled(50000);
    size.SupplierReturns = scaled(20000);
    size.Losses = scaled(20000);
    size.Transfers = scaled(20000);
    size.OtherIncomes = scaled(30000);
    return size;
}
