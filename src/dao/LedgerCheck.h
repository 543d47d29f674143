#pragma once

#include "dao/BaseDao.h"

#include <QList>
#include <QString>
#include <QStringList>

// Checks that the ledger agrees with itself; reads only, changes nothing.
// - The stock value row of the latest month equals the sum of count x cost
//   price over the stock rows.
// - Every party's balance equals the sum of the balance moves of its records
//   (sales, client returns, purchases, returns to suppliers, settlements).
// - Every party's latest month snapshot equals its balance.
// - Every month's sum of money moved (CashMonth) equals that of its records.
// - The books reconcile: for every month from the first with records to the
//   last, the change of the balance sheet's owner's equity equals the profit
//   table's total profit plus the value of transfers in less transfers out,
//   within a cent per posting of the month (each rounds to the cent once).
//   Months written by the first release (before the setting
//   LedgerCheckFrom) are left out: value vanished from its books.
// - Every month summary (MonthSummary) equals the sums of its records.
// Amounts are compared to the cent.
class LedgerCheck : public BaseDao {
public:
    struct Difference {
        enum class Kind { StockValue, Balance, Snapshot, Cash, Equity, Summary };
        Kind kind = Kind::StockValue;
        qint64 ClientId = -1;
        qint64 SupplierId = -1;
        int Year = 0; // month of the stock value row, snapshot or equity change
        int Month = 0;
        double Expected = 0; // what the rest of the ledger says
        double Found = 0;    // what the checked row holds
        bool RowMissing = false;
        // A summary difference: the table, its column and the product row's key.
        QString Summary;
        QString Column;
        QString PdtCode;
        QString PdtStyleString;
        QString Text; // description for the user
    };

    QList<Difference> Run();

    static QStringList Texts(const QList<Difference>& differences);

private:
    void CheckStockValue(QList<Difference>& out);
    void CheckBalances(QList<Difference>& out);
    void CheckCashMonths(QList<Difference>& out);
    void CheckEquity(QList<Difference>& out);
    void CheckSummaries(QList<Difference>& out);
};
