#pragma once

#include "dao/BaseDao.h"
#include "dao/PdtDefineInfo.h"

#include <QDate>
#include <QString>
#include <QStringList>

// Money listings and the checks that tell whether records still point to a
// client, a supplier, a product code or a product variant.
class FinanceDao : public BaseDao {
public:
    // No sale, client return or settlement names the client (balances do not count).
    bool CanDeleteClient(qint64 clientId);
    // No purchase, return to supplier or settlement names the supplier.
    bool CanDeleteSupplier(qint64 supplierId);
    // Stock rows exist for the code, or with `prefix` for any code starting with it.
    bool IsCodeInStock(const QString& code, bool prefix);
    // A purchase, return or sale record uses the product and specification string.
    bool IsPdtStyleUsed(const QString& pdtCode, const QString& styleString);

    // Stock rows exist for any of the codes.
    bool IsAnyCodeInStock(const QStringList& codes);
    // Any trade, loss or transfer record carries one of the codes.
    bool IsAnyCodeTraded(const QStringList& codes);

    // --- trade-record listings (FinanceDaoTrade.cpp)

    // The records of a date range (both days included) and a product choice:
    // "dateColumn >= ? and dateColumn <= ? and" followed by the product
    // condition of PdtStyleDao::GetPdtCondition (a category: every product
    // below it; a product: its variants matching the chosen value ids, "-1"
    // for any).
    static SqlStatement GetTradeQryCondition(const QString& dateColumn, const PdtDefineInfo& record,
                                             const QStringList& chosenIds, const QDate& start,
                                             const QDate& end);

    // The record listings, detail rows by date, then one total row, null in
    // its first column (IsSum '1'; the detail rows '0'). Purchases: RecordDate, PdtCode,
    // PdtName, StyleName, Count, Price, ExtraPay, Cost (the total cost), Paid,
    // Open (payable), Party (the supplier), Operator, Rem, IsSum.
    static SqlStatement GetPdtIncRecordQrySql(const PdtDefineInfo& record,
                                              const QStringList& chosenIds, const QDate& start,
                                              const QDate& end);
    // As purchases, with the Profit of the return in place of the total cost;
    // Paid and Open are the amounts received and receivable.
    static SqlStatement GetSupplierReturnQrySql(const PdtDefineInfo& record,
                                                const QStringList& chosenIds, const QDate& start,
                                                const QDate& end);
    // Sales: RecordDate, PdtCode, PdtName, StyleName, Count, Price, Amount
    // (the line total), ExtraPay, Profit, Paid (received), Open (receivable),
    // Party (the client), ClientFrom, Operator (the salesman), Rem, IsSum.
    static SqlStatement GetPdtDecRecordQrySql(const PdtDefineInfo& record,
                                              const QStringList& chosenIds, const QDate& start,
                                              const QDate& end);
    // As sales; Paid and Open are the amounts paid back and still payable.
    static SqlStatement GetClientReturnQrySql(const PdtDefineInfo& record,
                                              const QStringList& chosenIds, const QDate& start,
                                              const QDate& end);

    // The units of the variant ever sold to the client (-1: walk-in clients).
    double SoldToClient(qint64 clientId, const QString& pdtCode, const QString& styleString);
    // ---- Money listings of the finance query forms ----
    // Their statements end with the total row (null first, IsSum '1'); detail rows
    // carry IsSum '0'. Date conditions are ranges on the ISO date text.

    // Period kinds: 0 each record, 1 by day, 2 by month, 3 by year.
    // Period columns from an ISO date column, whole numbers: by day the year,
    // month and day; by month the first two; by year the first. With an empty
    // column the total row's: nulls.
    static QString GetPeriodColumns(const QString& dateColumn, int periodKind);
    // The range of the column that a period kind covers: whole days for kinds
    // 0 and 1, whole months of the two dates for 2, whole years for 3.
    static SqlStatement GetPeriodCondition(const QDate& start, const QDate& end,
                                           const QString& dateColumn, int periodKind);

    // Kind 0: date (ISO), kind, partner, amount, handler, remark,
    // IsSum. Kinds 1-3: the period columns, kind, partner, amount, IsSum, the
    // rows of each source by period and partner.
    // Income: other income, sales received, returns to supplier refunded.
    static SqlStatement GetIncomeQrySql(const QDate& start, const QDate& end, int periodKind);
    // Expenses: other expenses (partner: the paid employee), purchases paid,
    // client returns refunded.
    static SqlStatement GetExpensesQrySql(const QDate& start, const QDate& end, int periodKind);
    // Receivables opened by returns to supplier and by sales.
    static SqlStatement GetShouldIncomeQrySql(const QDate& start, const QDate& end, int periodKind);
    // Payables opened by client returns and by purchases.
    static SqlStatement GetShouldPayQrySql(const QDate& start, const QDate& end, int periodKind);

    // Month sums of a year (Mon 1-12, only months with rows): money paid out
    // (Pay) and money taken in (Income).
    static SqlStatement GetMonthPaySql(int year);
    static SqlStatement GetMonthIncomeSql(int year);
    // Receivables and payables standing at the end of each month of a year,
    // between two months (both included): Mon, ShouldPay (what the shop owes,
    // positive), ShouldIncome (what is owed to it). A month's balance of a
    // partner is that of the partner's latest month snapshot at or before it,
    // so a month without postings keeps the balance it had.
    static SqlStatement GetMonthBalanceSql(int year, int fromMonth = 1, int toMonth = 12);
    // Mon, ShouldPay and Mon, ShouldIncome of GetMonthBalanceSql.
    static SqlStatement GetMonthShouldPaySql(int year);
    static SqlStatement GetMonthShouldIncomeSql(int year);
    // Twelve rows: month (1-12), paid out, taken in, payables, receivables.
    static SqlStatement GetSumIncomeExpenseSql(int year);

    // Account history of one partner, by date: date, code, product,
    // specification, kind, goods value (returns negative), settlement amount,
    // money that moved (a client: received, paid back negative; a supplier:
    // paid, received back negative), the shop's extra cost, open amount
    // (goods - extra - money for a client, goods + extra - money for a
    // supplier), running balance, remark, IsSum. Columns a source has nothing
    // in are null. The client's balance is what the client owes; the
    // supplier's what the shop owes the supplier. The total row sums goods
    // (sales less returns) and settlements apart, the money, extra and open
    // amounts.
    static SqlStatement GetClientHistorySql(qint64 clientId);
    static SqlStatement GetSupplierHistorySql(qint64 supplierId);

    // The money open with clients and suppliers as it stands: one row per
    // party with a receivable (positive balance) or a payable (negative,
    // sign turned), clients first, by name: party, amount, IsSum; then the
    // total row (party null).
    static SqlStatement GetOpenBalancesSql(bool receivable);

    // The partner's balance is not zero (to the cent).
    bool HasOpenBalance(qint64 clientId, qint64 supplierId);

private:
    int RecordCounts(const SqlStatement& statement);
};
