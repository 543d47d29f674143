/*
 * Builds a deterministic benchmark workload: a product catalogue, four style variants shared by
 * every product, one opening-stock transfer per product and style, and a seeded stream of mixed
 * postings. Generator keeps a reference to the shop and its own Mersenne Twister, and each Next
 * call always draws the kind, the product and the style first, then fills one of the eight posting
 * structs. Because the draws happen in a fixed order from a fixed seed, the same arguments always
 * yield the same postings, so separate ledgers can be fed identical input.
 */
#include "Workload.h"

#include "dao/Money.h"

#include <random>

namespace {

class Generator {
public:
    Generator(const Workload& shop, unsigned seed) : shop_(shop), rng_(seed) {}

    // The draw in 0..99 picks the kind: below 20 purchase, below 55 sale, below 63 client return,
    // below 69 supplier return, below 75 loss, below 85 transfer, below 88 correction, and the
    // rest other income. That gives 20/35/8/6/6/10/3/12 percent.
    Posting Next(const QDate& date) {
        const int kind = Pick(100);
        const auto& product = shop_.Products[Pick(int(shop_.Products.size()))];
        const QString& style = shop_.Styles[Pick(int(shop_.Styles.size()))];
        if (kind < 20) {
            PdtStockDao::Purchase p;
            p.PdtCode = product.Code, p.PdtStyleString = style;
            p.PdtStyleStringName = QStringLiteral("规格 ") + style;
            p.IncCount = Count(), p.IncPrice = Cents(100, 40000);
            p.ExtraPay = Pick(3) == 0 ? Cents(0, 3000) : 0;
            // What is paid is based on goods plus the extra charge. Example: 4 at 12.50 plus 3.00
            // gives 53.00, then Paid settles all, nothing or part of it.
            p.ActuallyPay = Paid(p.IncCount * p.IncPrice + p.ExtraPay);
            p.SupplierId = Supplier(), p.OperatorId = 1, p.IncDate = date;
            p.Rem = QStringLiteral("采购");
            return p;
        }
        if (kind < 55) {
            // Sales: about half to registered clients with a receivable.
            PdtStockDao::Sale s;
            s.PdtCode = product.Code, s.PdtStyleString = style;
            s.PdtCount = Count(), s.PdtPrice = Cents(200, 60000);
            s.ExtraPay = Pick(4) == 0 ? Cents(0, 1000) : 0;
            // Kinds 20..37 are receivable, 18 of the 35 sale values. They are paid 0..89 percent
            // of what is due. Example: 3 at 10.00 less 1.00 is 29.00, and a draw of 50 gives
            // 14.50. Other sales go to a client half the time, otherwise to -1, and are paid in
            // full.
            const bool receivable = kind < 38;
            s.ClientId = receivable || Pick(2) == 0 ? Client() : -1;
            const double due = s.PdtCount * s.PdtPrice - s.ExtraPay;
            s.ActuallyIncome = receivable ? RoundMoney(due * Pick(90) / 100.0) : RoundMoney(due);
            s.SaleId = 1, s.ClientFromType = 11 + Pick(5), s.DecDate = date;
            return s;
        }
        if (kind < 63) {
            PdtStockDao::ClientReturn r;
            r.PdtCode = product.Code, r.PdtStyleString = style;
            r.PdtCount = 1 + Pick(3), r.PdtPrice = Cents(200, 60000);
            r.ClientId = Client(), r.ActuallyPay = Paid(r.PdtCount * r.PdtPrice);
            r.SaleId = 1, r.ClientFromType = 11, r.ReturnDate = date;
            return r;
        }
        if (kind < 69) {
            PdtStockDao::SupplierReturn r;
            r.PdtCode = product.Code, r.PdtStyleString = style;
            r.ReturnCount = 1 + Pick(3), r.ReturnPrice = Cents(100, 40000);
            r.SupplierId = Supplier(), r.ActuallyIncome = Paid(r.ReturnCount * r.ReturnPrice);
            r.OperatorId = 1, r.ReturnDate = date;
            return r;
        }
        if (kind < 75) {
            PdtStockDao::Loss l;
            l.PdtCode = product.Code, l.PdtStyleString = style;
            l.PdtCount = 1, l.PdtPrice = Cents(100, 40000), l.LossDate = date, l.OperatorId = 1;
            l.Rem = QStringLiteral("破损");
            return l;
        }
        if (kind < 85) {
            PdtStockDao::Transfer t;
            t.PdtCode = product.Code, t.PdtStyleString = style;
            t.PdtStyleStringName = QStringLiteral("规格 ") + style;
            // Kinds 75..79 move stock in (positive count); kinds 80..84 move it out with the same
            // 1..10 range negated.
            t.PdtCount = kind < 80 ? Count() : -Count();
            t.PdtPrice = Cents(100, 40000), t.ChangeDate = date, t.OperatorId = 1;
            return t;
        }
        if (kind < 88) {
            // The runner looks the row id up by the pair, as the stock grid holds it.
            PdtStockDao::Correction c;
            c.PdtCode = product.Code, c.PdtStyleString = style;
            c.PdtStyleStringName = QStringLiteral("规格 ") + style;
            // Dividing by 3 leaves prices with more than two decimals, for example 100.00 / 3 =
            // 33.333….
            c.PdtCount = Count(), c.PdtPrice = Cents(100, 40000) / 3, c.Date = date;
            return c;
        }
        PdtStockDao::OtherIncomeItem item;
        item.IncomeDate = date, item.OperatorId = 1;
        // Each of the six cases has a one-in-six chance. Cases 1, 3, 4 and the default book a
        // negative amount; only cases 0 and 2 book a positive one.
        switch (Pick(6)) {
        case 0:
            item.IncomeType = 42, item.IncomeAmount = Cents(100, 50000), item.ClientId = Client();
            break;
        case 1:
            item.IncomeType = 39, item.IncomeAmount = -Cents(100, 50000), item.ClientId = Client();
            break;
        case 2:
            item.IncomeType = 43, item.IncomeAmount = Cents(100, 50000),
            item.SupplierId = Supplier();
            break;
        case 3:
            item.IncomeType = 40, item.IncomeAmount = -Cents(100, 50000),
            item.SupplierId = Supplier();
            break;
        case 4:
            item.IncomeType = 10, item.IncomeAmount = -Cents(200000, 600000), item.EmployeeId = 1;
            break;
        default:
            item.IncomeType = 1, item.IncomeAmount = -Cents(10000, 300000);
            break;
        }
        return item;
    }

private:
    // Uniform over 0..n-1, so n must be at least 1.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    // Draws whole cents in low..high inclusive and scales them. Example: Cents(100, 40000) gives
    // 1.00 to 400.00.
    double Cents(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(rng_) / 100.0;
    }
    // Between 1 and 10 units, returned as a double to match the count fields.
    double Count() { return 1 + Pick(10); }
    // Six draws in ten pay the rounded full amount, two pay nothing, and two pay a rounded 0..99
    // percent. Example: due 45.67 with a draw of 30 gives RoundMoney(13.701).
    double Paid(double due) {
        const int how = Pick(10);
        return how < 6 ? RoundMoney(due) : how < 8 ? 0 : RoundMoney(due * Pick(100) / 100.0);
    }
    // Ids are 1-based, from 1 to Clients inclusive; Supplier works the same way over Suppliers.
    qint64 Client() { return 1 + Pick(shop_.Clients); }
    qint64 Supplier() { return 1 + Pick(shop_.Suppliers); }

    // Next reads only Products, Styles, Clients and Suppliers. Those must be filled before the
    // generator is built, and the Workload must outlive it.
    const Workload& shop_;
    std::mt19937 rng_;
};

} // namespace

Workload MakeWorkload(int products, int postings, unsigned seed) {
    Workload shop;
    for (int i = 0; i < products; ++i) {
        // Two zero-padded parts: a group of 1 + i / 99 and a position of 1 + i % 99. So i = 0
        // gives P0101, i = 98 gives P0199 and i = 99 gives P0201.
        const QString code = QStringLiteral("P%1%2")
                                 .arg(1 + i / 99, 2, 10, QLatin1Char('0'))
                                 .arg(1 + i % 99, 2, 10, QLatin1Char('0'));
        shop.Products.push_back({code, QStringLiteral("商品%1").arg(i + 1)});
    }
    shop.Styles = {QStringLiteral("1:1,2:5"), QStringLiteral("1:1,2:6"), QStringLiteral("1:2,2:5"),
                   QStringLiteral("1:2,2:6")};
    shop.Clients = 200;
    shop.Suppliers = 40;

    // Every product and style pair starts with 50 units at 12.5. With 300 products and 4 styles
    // that is 1200 opening transfers.
    const QDate opening(2026, 1, 2);
    for (const auto& product : shop.Products)
        for (const QString& style : shop.Styles) {
            PdtStockDao::Transfer t;
            t.PdtCode = product.Code, t.PdtStyleString = style;
            t.PdtStyleStringName = QStringLiteral("规格 ") + style;
            t.PdtCount = 50, t.PdtPrice = 12.5, t.ChangeDate = opening, t.OperatorId = 1;
            shop.Opening.push_back(t);
        }

    // About 60 postings a day from late January: the run crosses several months.
    Generator generator(shop, seed);
    // i / 60 advances the date once every 60 postings. So 5600 postings span 94 days, warm-up
    // included.
    for (int i = 0; i < postings; ++i)
        shop.Postings.push_back(generator.Next(QDate(2026, 1, 27).addDays(i / 60)));
    return shop;
}

// The table follows the order of the Posting variant's alternatives, because index() selects the
// entry. A new alternative needs a name here at the same position.
const char* KindName(const Posting& posting) {
    static const char* names[] = {"purchase", "supplier return", "sale",       "client return",
                                  "loss",     "transfer",        "correction", "other income"};
    return names[posting.index()];
}
