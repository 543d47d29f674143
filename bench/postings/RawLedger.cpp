/*
 * Posts stock and money movements straight through the SQLite C API on one connection, with every
 * statement prepared once in the constructor and reset after each use. Post opens an immediate
 * transaction, hands the posting's variant to one handler and commits, rolling back and rethrowing
 * on any failure. A handler reads the stock row for the code and style pair, rewrites it, folds
 * the value change into the month's cost, adjusts balances, cash and cost adjustments as its
 * amounts require, then inserts the record row. TextsOf builds the UTF-8 strings that Post needs.
 */
#include "RawLedger.h"

#include "dao/Money.h"

#include <stdexcept>

namespace {

void Bind(sqlite3_stmt* s, int i, double v) {
    sqlite3_bind_double(s, i, v);
}
void Bind(sqlite3_stmt* s, int i, qint64 v) {
    sqlite3_bind_int64(s, i, v);
}
void Bind(sqlite3_stmt* s, int i, int v) {
    sqlite3_bind_int(s, i, v);
}
// SQLITE_STATIC makes SQLite use the buffer in place without a copy, so the string must still be
// alive when the statement steps; the size is passed, so no terminator is needed.
void Bind(sqlite3_stmt* s, int i, const std::string& v) {
    sqlite3_bind_text(s, i, v.data(), int(v.size()), SQLITE_STATIC);
}

// The fold binds the arguments to parameters 1, 2, 3 and so on in order; s is marked unused
// because an empty pack, as in Exec(begin_), never touches it.
template <typename... Args> void BindAll([[maybe_unused]] sqlite3_stmt* s, const Args&... args) {
    int i = 0;
    (Bind(s, ++i, args), ...);
}

// Reads the message from the connection that owns the statement, so callers need no database
// handle.
void Fail(sqlite3_stmt* s) {
    throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(s)));
}

// A statement that returns no rows.
template <typename... Args> void Exec(sqlite3_stmt* s, const Args&... args) {
    BindAll(s, args...);
    const int rc = sqlite3_step(s);
    // The reset comes before the check, so a failing statement is ready for its next use even
    // though Fail throws.
    sqlite3_reset(s);
    if (rc != SQLITE_DONE)
        Fail(s);
}

// A select stepped to its first row; the caller reads it and resets.
template <typename... Args> bool First(sqlite3_stmt* s, const Args&... args) {
    BindAll(s, args...);
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW)
        return true;
    // Only a SQLITE_ROW result leaves the statement open; the DONE and error paths reset it here,
    // so a caller resets only after a true result.
    sqlite3_reset(s);
    if (rc != SQLITE_DONE)
        Fail(s);
    return false;
}

std::string Utf8(const QString& text) {
    return text.toStdString();
}

} // namespace

// The file must already exist: these flags open it read-write without creating it, and a failure
// throws before any statement is prepared.
RawLedger::RawLedger(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open " + path);
    sqlite3_busy_timeout(db_, 5000);
    sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);

    // BEGIN IMMEDIATE takes the write lock when a posting starts, so a busy database stops Post at
    // its first step rather than midway through its writes.
    begin_ = Prepare("BEGIN IMMEDIATE");
    commit_ = Prepare("COMMIT");
    rollback_ = Prepare("ROLLBACK");
    findStock_ =
        Prepare("select PdtCount, PdtPrice from PdtCount where PdtCode = ? and PdtStyleString = ?");
    deleteStock_ = Prepare("delete from PdtCount where PdtCode = ? and PdtStyleString = ?");
    insertStock_ =
        Prepare("insert into PdtCount(PdtCode,PdtStyleString,PdtCount,PdtPrice) values(?,?,?,?);");
    deleteStockById_ = Prepare("delete from PdtCount where Id= ?;");
    stockId_ = Prepare("select Id from PdtCount where PdtCode = ? and PdtStyleString = ?");
    findCost_ = Prepare("select Id, PdtPrice from PdtCost where CostYear = ? and CostMonth = ?");
    updateCost_ = Prepare("update PdtCost set PdtPrice = ? where Id = ?");
    wholeStock_ = Prepare("select coalesce(sum(PdtCount * PdtPrice), 0) from PdtCount");
    insertCost_ = Prepare("insert into PdtCost(PdtPrice,CostYear,CostMonth) values(?,?,?);");
    deleteName_ = Prepare("delete from PdtStyleStringMap where PdtStyleString = ?");
    insertName_ =
        Prepare("insert into PdtStyleStringMap(PdtStyleString,PdtStyleStringName) values(?,?);");
    findBalance_ = Prepare("select Id, ShouldIncomeAmount from ShouldIncomeAmount where "
                           "ClientId = ? and SupplierId = ?");
    updateBalance_ = Prepare("update ShouldIncomeAmount set ShouldIncomeAmount=? where Id= ?;");
    insertBalance_ = Prepare("insert into ShouldIncomeAmount(ClientId,SupplierId,"
                             "ShouldIncomeAmount,ShouldIncomeType) values(?,?,?,?);");
    findHistory_ = Prepare("select Id from ShouldIncomeHistory where ClientId = ? and "
                           "SupplierId = ? and ShouldIncomeYear = ? and ShouldIncomeMonth = ?");
    updateHistory_ = Prepare("update ShouldIncomeHistory set ShouldIncomeAmount=? where Id= ?;");
    insertHistory_ =
        Prepare("insert into ShouldIncomeHistory(ShouldIncomeYear,ShouldIncomeMonth,ClientId,"
                "SupplierId,ShouldIncomeAmount,ShouldIncomeType) values(?,?,?,?,?,?);");
    insertInc_ = Prepare("insert into PdtIncRecord(IncDate,PdtCode,PdtStyleString,IncCount,"
                         "IncPrice,ExtraPay,ActuallyPay,ShouldPay,SupplierId,OperatorId,Rem) "
                         "values(?,?,?,?,?,?,?,?,?,?,?);");
    insertSupplierReturn_ =
        Prepare("insert into SupplierPdtReturn(ReturnDate,PdtCode,PdtStyleString,ReturnCount,"
                "ReturnPrice,ExtraPay,Profit,ActuallyIncome,ShouldIncome,SupplierId,"
                "OperatorId,Rem) values(?,?,?,?,?,?,?,?,?,?,?,?);");
    insertDec_ = Prepare("insert into PdtDecRecord(PdtCode,PdtStyleString,PdtCount,PdtPrice,"
                         "PdtProfit,ExtraPay,ActuallyIncome,ShouldIncome,DecDate,SaleId,"
                         "ClientId,ClientFromType,Rem) values(?,?,?,?,?,?,?,?,?,?,?,?,?);");
    insertClientReturn_ =
        Prepare("insert into ClientPdtReturn(PdtCode,PdtStyleString,PdtCount,PdtPrice,"
                "PdtProfit,ExtraPay,ActuallyPay,ShouldPay,ReturnDate,SaleId,ClientId,"
                "ClientFromType,Rem) values(?,?,?,?,?,?,?,?,?,?,?,?,?);");
    insertLoss_ = Prepare("insert into PdtLoss(PdtCode,PdtStyleString,PdtCount,PdtPrice,"
                          "LossDate,OperatorId,Rem) values(?,?,?,?,?,?,?);");
    insertChange_ = Prepare("insert into PdtChange(PdtCode,PdtStyleString,PdtCount,PdtPrice,"
                            "ChangeDate,OperatorId,Rem) values(?,?,?,?,?,?,?);");
    insertOther_ = Prepare("insert into OtherIncome(IncomeType,IncomeAmount,IncomeDate,ClientId,"
                           "SupplierId,EmployeeId,OperatorId,Rem) values(?,?,?,?,?,?,?,?);");
    closedThrough_ = Prepare("select SettingValue from SysSetting where SettingType = ?");
    findCash_ = Prepare("select Id from CashMonth where CashYear = ? and CashMonth = ?");
    updateCash_ = Prepare("update CashMonth set CashAmount = CashAmount + ? where Id = ?");
    insertCash_ = Prepare("insert into CashMonth(CashYear,CashMonth,CashAmount) values(?,?,?);");
    insertAdjust_ = Prepare("insert into PdtCostAdjust(AdjustDate,PdtCode,PdtStyleString,"
                            "AdjustAmount,PostingTable,PostingId) values(?,?,?,?,?,?);");
    findStockById_ =
        Prepare("select PdtStyleString, PdtCount, PdtPrice from PdtCount where Id = ?");
    insertCorrect_ = Prepare("insert into PdtCountCorrect(CorrectDate,PdtCode,OldStyleString,"
                             "PdtStyleString,OldCount,OldPrice,NewCount,NewPrice,DiffAmount,"
                             "OperatorId) values(?,?,?,?,?,?,?,?,?,?);");
}

// Every statement is finalized first, because sqlite3_close refuses a connection that still has
// unfinalized statements.
RawLedger::~RawLedger() {
    for (sqlite3_stmt* s : all_)
        sqlite3_finalize(s);
    sqlite3_close(db_);
}

// A length of -1 reads the SQL up to its terminator. The statement is kept in all_ so the
// destructor finalizes it, and a failed prepare throws with the connection's message.
sqlite3_stmt* RawLedger::Prepare(const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db_));
    all_.push_back(s);
    return s;
}

// Converts the posting's strings once so the handlers can bind them. OtherIncomeItem has no
// product, so it fills Rem and the income date. Every other type fills Code and Style, and the
// requires checks add name, remark and date from whichever members the type has.
RawLedger::Texts RawLedger::TextsOf(const Posting& posting) {
    return std::visit(
        [](const auto& p) {
            Texts t;
            using P = std::decay_t<decltype(p)>;
            if constexpr (std::is_same_v<P, PdtStockDao::OtherIncomeItem>) {
                t.Rem = Utf8(p.Rem);
                t.Date = Utf8(p.IncomeDate.toString(Qt::ISODate));
            } else {
                t.Code = Utf8(p.PdtCode);
                t.Style = Utf8(p.PdtStyleString);
            }
            if constexpr (requires { p.PdtStyleStringName; })
                t.Name = Utf8(p.PdtStyleStringName);
            if constexpr (requires { p.Rem; })
                t.Rem = Utf8(p.Rem);
            if constexpr (requires { p.IncDate; })
                t.Date = Utf8(p.IncDate.toString(Qt::ISODate));
            if constexpr (requires { p.ReturnDate; })
                t.Date = Utf8(p.ReturnDate.toString(Qt::ISODate));
            if constexpr (requires { p.DecDate; })
                t.Date = Utf8(p.DecDate.toString(Qt::ISODate));
            if constexpr (requires { p.LossDate; })
                t.Date = Utf8(p.LossDate.toString(Qt::ISODate));
            if constexpr (requires { p.ChangeDate; })
                t.Date = Utf8(p.ChangeDate.toString(Qt::ISODate));
            return t;
        },
        posting);
}

void RawLedger::Post(const Posting& posting, const Texts& texts) {
    Exec(begin_);
    try {
        ReadClosedThrough();
        std::visit(
            [&](const auto& p) {
                using P = std::decay_t<decltype(p)>;
                if constexpr (std::is_same_v<P, PdtStockDao::Purchase>)
                    Purchase(p, texts);
                else if constexpr (std::is_same_v<P, PdtStockDao::SupplierReturn>)
                    SupplierReturn(p, texts);
                else if constexpr (std::is_same_v<P, PdtStockDao::Sale>)
                    Sale(p, texts);
                else if constexpr (std::is_same_v<P, PdtStockDao::ClientReturn>)
                    ClientReturn(p, texts);
                else if constexpr (std::is_same_v<P, PdtStockDao::Loss>)
                    Loss(p, texts);
                else if constexpr (std::is_same_v<P, PdtStockDao::Transfer>)
                    Transfer(p, texts);
                else if constexpr (std::is_same_v<P, PdtStockDao::Correction>)
                    Correction(p, texts);
                else
                    OtherIncome(p, texts);
            },
            posting);
        Exec(commit_);
    } catch (...) {
        // The rollback is stepped directly rather than through Exec, so a rollback that fails
        // cannot throw over the original exception, which is rethrown.
        sqlite3_step(rollback_);
        sqlite3_reset(rollback_);
        throw;
    }
}

// A pair with no stock row yields a default-constructed Stock; with a row, count and price are
// read and the statement is reset.
RawLedger::Stock RawLedger::GetPdtCount(const Texts& t) {
    Stock stock;
    if (First(findStock_, t.Code, t.Style)) {
        stock.Count = sqlite3_column_double(findStock_, 0);
        stock.Price = sqlite3_column_double(findStock_, 1);
        sqlite3_reset(findStock_);
    }
    return stock;
}

// Deleting by the pair before inserting leaves exactly one row for it, under a new Id, whether or
// not one existed.
void RawLedger::SetPdtCount(const std::string& code, const std::string& style, double count,
                            double price) {
    Exec(deleteStock_, code, style);
    Exec(insertStock_, code, style, count, price);
}

// The month's cost moves by the change in the pair's stock value: 10 at 2.00 (20.00) becoming 15
// at 2.20 (33.00) adds 13.00.
void RawLedger::SetStock(const Texts& t, const Stock& before, double count, double price, int year,
                         int month) {
    SetPdtCount(t.Code, t.Style, count, price);
    AddMonthCost(count * price - before.Count * before.Price, year, month);
}

// With a month row and a nonzero amount, the amount is added, so 1000 plus 50 gives 1050. A
// missing row, or the zero amount that Correction passes, sets the month to the whole stock value,
// which already includes this posting's change.
void RawLedger::AddMonthCost(double amount, int year, int month) {
    const bool found = First(findCost_, year, month);
    const qint64 id = found ? sqlite3_column_int64(findCost_, 0) : -1;
    const double old = found ? sqlite3_column_double(findCost_, 1) : 0;
    sqlite3_reset(findCost_);
    if (found && !IsZeroMoney(amount)) {
        Exec(updateCost_, old + amount, id);
        return;
    }
    First(wholeStock_);
    const double value = sqlite3_column_double(wholeStock_, 0);
    sqlite3_reset(wholeStock_);
    if (found)
        Exec(updateCost_, value, id);
    else
        Exec(insertCost_, value, year, month);
}

void RawLedger::SetName(const Texts& t) {
    Exec(deleteName_, t.Style);
    Exec(insertName_, t.Style, t.Name);
}

// The pair's running balance is rounded and stored, then written again as that month's history
// row, so the history keeps the balance after the month's last posting, not the month's movement.
// Callers pass -1 for the side not involved, and type is written only on insert.
void RawLedger::AddBalance(int year, int month, qint64 client, qint64 supplier, double amount,
                           int type) {
    const bool found = First(findBalance_, client, supplier);
    const qint64 id = found ? sqlite3_column_int64(findBalance_, 0) : -1;
    const double balance =
        RoundMoney((found ? sqlite3_column_double(findBalance_, 1) : 0) + RoundMoney(amount));
    sqlite3_reset(findBalance_);
    if (found)
        Exec(updateBalance_, balance, id);
    else
        Exec(insertBalance_, client, supplier, balance, type);

    const bool month_found = First(findHistory_, client, supplier, year, month);
    const qint64 historyId = month_found ? sqlite3_column_int64(findHistory_, 0) : -1;
    sqlite3_reset(findHistory_);
    if (month_found)
        Exec(updateHistory_, RoundMoney(balance), historyId);
    else
        Exec(insertHistory_, year, month, client, supplier, RoundMoney(balance), type);
}

// The setting's row is stepped and reset inside the posting's transaction; its value is not kept.
void RawLedger::ReadClosedThrough() {
    First(closedThrough_, std::string("ClosedThrough"));
    sqlite3_reset(closedThrough_);
}

// A zero amount leaves the cash table untouched; otherwise the amount is added to the month's row
// or starts a new one.
void RawLedger::AddCash(int year, int month, double amount) {
    if (IsZeroMoney(amount))
        return;
    const bool found = First(findCash_, year, month);
    const qint64 id = found ? sqlite3_column_int64(findCash_, 0) : -1;
    sqlite3_reset(findCash_);
    if (found)
        Exec(updateCash_, amount, id);
    else
        Exec(insertCash_, year, month, amount);
}

void RawLedger::CostAdjust(const Texts& t, const Stock& before, double added, double count,
                           double price, const char* table) {
    if (!IsZeroCount(count))
        return;
    const double given = RoundMoney(count * price - (before.Count * before.Price + added));
    if (!IsZeroMoney(given))
        Exec(insertAdjust_, t.Date, t.Code, t.Style, given, std::string(table),
             static_cast<qint64>(sqlite3_last_insert_rowid(db_)));
}

// For example, 10 bought at 3.00 with 1.00 extra and 25.00 paid leaves 6.00 unpaid. That goes on
// the supplier's balance as -6.00 under type 40, and cash falls by 25.00.
void RawLedger::Purchase(const PdtStockDao::Purchase& p, const Texts& t) {
    const Stock stock = GetPdtCount(t);
    const double price = GetAveragePrice(stock.Count, stock.Price, p.IncCount,
                                         RoundMoney(p.IncPrice), RoundMoney(p.ExtraPay));
    const int year = p.IncDate.year(), month = p.IncDate.month();
    SetStock(t, stock, stock.Count + p.IncCount, price, year, month);
    const double unpaid = RoundMoney(p.IncCount * RoundMoney(p.IncPrice) + RoundMoney(p.ExtraPay) -
                                     RoundMoney(p.ActuallyPay));
    if (!IsZeroMoney(unpaid))
        AddBalance(year, month, -1, p.SupplierId, -unpaid, 40);
    AddCash(year, month, -RoundMoney(p.ActuallyPay));
    // The record is inserted before CostAdjust, which takes its row id as the posting's id.
    Exec(insertInc_, t.Date, t.Code, t.Style, p.IncCount, RoundMoney(p.IncPrice),
         RoundMoney(p.ExtraPay), RoundMoney(p.ActuallyPay), unpaid, p.SupplierId, p.OperatorId,
         t.Rem);
    CostAdjust(t, stock, p.IncCount * RoundMoney(p.IncPrice) + RoundMoney(p.ExtraPay),
               stock.Count + p.IncCount, price, "PdtIncRecord");
    SetName(t);
}

// Stock leaves at its current average price, so only the count changes. Profit is the return price
// less that cost, times the count, less extra pay. Owed, the return's value less extra pay and
// cash received, goes to the supplier under type 43.
void RawLedger::SupplierReturn(const PdtStockDao::SupplierReturn& r, const Texts& t) {
    const Stock stock = GetPdtCount(t);
    const double profit =
        (RoundMoney(r.ReturnPrice) - stock.Price) * r.ReturnCount - RoundMoney(r.ExtraPay);
    const int year = r.ReturnDate.year(), month = r.ReturnDate.month();
    SetStock(t, stock, stock.Count - r.ReturnCount, stock.Price, year, month);
    const double owed = RoundMoney(r.ReturnCount * RoundMoney(r.ReturnPrice) -
                                   RoundMoney(r.ExtraPay) - RoundMoney(r.ActuallyIncome));
    if (!IsZeroMoney(owed))
        AddBalance(year, month, -1, r.SupplierId, owed, 43);
    AddCash(year, month, RoundMoney(r.ActuallyIncome));
    Exec(insertSupplierReturn_, t.Date, t.Code, t.Style, r.ReturnCount, RoundMoney(r.ReturnPrice),
         RoundMoney(r.ExtraPay), RoundMoney(profit), RoundMoney(r.ActuallyIncome), owed,
         r.SupplierId, r.OperatorId, t.Rem);
}

// For example, 4 sold at 5.00 from stock costing 3.00 with 1.00 extra gives profit (5 - 3) * 4 - 1
// = 7.00. With 15.00 received, 4 * 5 - 1 - 15 = 4.00 goes to the client's balance under type 42.
void RawLedger::Sale(const PdtStockDao::Sale& s, const Texts& t) {
    const Stock stock = GetPdtCount(t);
    const double profit =
        (RoundMoney(s.PdtPrice) - stock.Price) * s.PdtCount - RoundMoney(s.ExtraPay);
    const int year = s.DecDate.year(), month = s.DecDate.month();
    SetStock(t, stock, stock.Count - s.PdtCount, stock.Price, year, month);
    const double owed = RoundMoney(s.PdtCount * RoundMoney(s.PdtPrice) - RoundMoney(s.ExtraPay) -
                                   RoundMoney(s.ActuallyIncome));
    if (!IsZeroMoney(owed))
        AddBalance(year, month, s.ClientId, -1, owed, 42);
    AddCash(year, month, RoundMoney(s.ActuallyIncome));
    Exec(insertDec_, t.Code, t.Style, s.PdtCount, RoundMoney(s.PdtPrice), RoundMoney(profit),
         RoundMoney(s.ExtraPay), RoundMoney(s.ActuallyIncome), owed, t.Date, s.SaleId, s.ClientId,
         s.ClientFromType, t.Rem);
}

// Mirrors Sale: the count goes back at the unchanged average price, and profit takes the opposite
// sign of the price difference. What is not paid back is subtracted from the client's balance
// under type 39, and cash falls by the amount paid.
void RawLedger::ClientReturn(const PdtStockDao::ClientReturn& r, const Texts& t) {
    const Stock stock = GetPdtCount(t);
    const double profit =
        (stock.Price - RoundMoney(r.PdtPrice)) * r.PdtCount - RoundMoney(r.ExtraPay);
    const int year = r.ReturnDate.year(), month = r.ReturnDate.month();
    SetStock(t, stock, stock.Count + r.PdtCount, stock.Price, year, month);
    const double owed = RoundMoney(r.PdtCount * RoundMoney(r.PdtPrice) + RoundMoney(r.ExtraPay) -
                                   RoundMoney(r.ActuallyPay));
    if (!IsZeroMoney(owed))
        AddBalance(year, month, r.ClientId, -1, -owed, 39);
    AddCash(year, month, -RoundMoney(r.ActuallyPay));
    Exec(insertClientReturn_, t.Code, t.Style, r.PdtCount, RoundMoney(r.PdtPrice),
         RoundMoney(profit), RoundMoney(r.ExtraPay), RoundMoney(r.ActuallyPay), owed, t.Date,
         r.SaleId, r.ClientId, r.ClientFromType, t.Rem);
}

void RawLedger::Loss(const PdtStockDao::Loss& l, const Texts& t) {
    const Stock stock = GetPdtCount(t);
    SetStock(t, stock, stock.Count - l.PdtCount, stock.Price, l.LossDate.year(),
             l.LossDate.month());
    // The loss is the value that leaves: the stock's own cost price.
    Exec(insertLoss_, t.Code, t.Style, l.PdtCount, stock.Price, t.Date, l.OperatorId, t.Rem);
}

// A transfer enters at its given price without rounding and adds no extra pay to the average. Its
// record is inserted before CostAdjust, which reads its row id.
void RawLedger::Transfer(const PdtStockDao::Transfer& c, const Texts& t) {
    const Stock stock = GetPdtCount(t);
    const double price = GetAveragePrice(stock.Count, stock.Price, c.PdtCount, c.PdtPrice, 0);
    SetStock(t, stock, stock.Count + c.PdtCount, price, c.ChangeDate.year(), c.ChangeDate.month());
    Exec(insertChange_, t.Code, t.Style, c.PdtCount, c.PdtPrice, t.Date, c.OperatorId, t.Rem);
    CostAdjust(t, stock, c.PdtCount * c.PdtPrice, stock.Count + c.PdtCount, price, "PdtChange");
    SetName(t);
}

// A pair without a stock row returns with nothing written, and Post still commits the empty
// transaction.
void RawLedger::Correction(const PdtStockDao::Correction& c, const Texts& t) {
    // The stock grid holds the row's id; looked up here by the pair.
    if (!First(stockId_, t.Code, t.Style))
        return;
    const qint64 id = sqlite3_column_int64(stockId_, 0);
    sqlite3_reset(stockId_);
    First(findStockById_, id);
    const std::string oldStyle =
        reinterpret_cast<const char*>(sqlite3_column_text(findStockById_, 0));
    const Stock old{sqlite3_column_double(findStockById_, 1),
                    sqlite3_column_double(findStockById_, 2)};
    sqlite3_reset(findStockById_);
    // The whole stock value is read before and after the rewrite, and their rounded difference
    // becomes the record's DiffAmount.
    First(wholeStock_);
    const double before = sqlite3_column_double(wholeStock_, 0);
    sqlite3_reset(wholeStock_);
    Exec(deleteStockById_, id);
    SetPdtCount(t.Code, t.Style, c.PdtCount, c.PdtPrice);
    // The zero amount makes AddMonthCost set the month to the new whole stock value.
    AddMonthCost(0, c.Date.year(), c.Date.month());
    First(wholeStock_);
    const double after = sqlite3_column_double(wholeStock_, 0);
    sqlite3_reset(wholeStock_);
    SetName(t);
    Exec(insertCorrect_, Utf8(c.Date.toString(Qt::ISODate)), t.Code, oldStyle, t.Style, old.Count,
         old.Price, c.PdtCount, c.PdtPrice, RoundMoney(after - before), c.OperatorId);
}

// The record is written first, then cash. Income types 43 and 40 lower the supplier's balance,
// filed under 43, and types 42 and 39 lower the client's, filed under 42.
void RawLedger::OtherIncome(const PdtStockDao::OtherIncomeItem& item, const Texts& t) {
    const double amount = RoundMoney(item.IncomeAmount);
    Exec(insertOther_, item.IncomeType, amount, t.Date, item.ClientId, item.SupplierId,
         item.EmployeeId, item.OperatorId, t.Rem);
    const int year = item.IncomeDate.year(), month = item.IncomeDate.month();
    AddCash(year, month, amount);
    if (item.IncomeType == 43 || item.IncomeType == 40)
        AddBalance(year, month, -1, item.SupplierId, -amount, 43);
    else if (item.IncomeType == 42 || item.IncomeType == 39)
        AddBalance(year, month, item.ClientId, -1, -amount, 42);
}
