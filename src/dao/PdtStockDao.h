#pragma once

#include "dao/BaseDao.h"
#include "dao/SqlStatement.h"

#include <QDate>
#include <QString>

// Moving weighted average cost after adding units (extra cost spread over all
// units); 0 when the count after adding is 0 (within 1e-9).
double GetAveragePrice(double oldCount, double oldPrice, double addCount, double addPrice,
                       double extraCost);

// The only writer of stock, month stock value, month money, balances and
// trade records.
// Each posting runs as one transaction: it is written whole or not at all.
// Money amounts (extra costs, paid and open amounts, profits, balances) are
// rounded to cents; counts, unit prices and cost prices keep full precision.
// Derived columns are computed here, never taken from the caller.
// The ledger refuses (DbError, nothing written) what would corrupt it:
// a stock count taken below 0 when the books forbid negative stock
// (BooksDao::AllowsNegativeStock),
// numbers that are not finite or beyond the sane range (dao/Money), counts
// of 0 or below (a transfer: a count of 0), negative prices, money left open
// with no party, and a product code that is unknown or a category.
// A posting dated into an earlier month also moves every later month row of
// the stock value and every later snapshot of the party by the same amount.
// Nothing is booked into a month the books are closed for (BooksDao).
//
// Every posting keeps the books balanced: what it changes in money, balances
// and stock value is its profit plus the value of a transfer. So a posting
// that leaves a stock row's count at exactly 0 books the value the row gives
// up (its average cost can no longer carry it) as a cost adjustment
// (PdtCostAdjust, linked to the posting's record), and a stock correction
// books its change of the stock value as a counting difference
// (PdtCountCorrect).
class PdtStockDao : public BaseDao {
public:
    // Balance kinds (Codes ids); also the settlement kinds of other income.
    static constexpr int SaleReceivable = 42;
    static constexpr int ClientReturnPayable = 39;
    static constexpr int PurchasePayable = 40;
    static constexpr int SupplierReturnReceivable = 43;

    struct StockPosition {
        double Count = 0;
        double Price = 0; // average cost price of one unit
    };

    struct Purchase {
        QString PdtCode;
        QString PdtStyleString;
        QString PdtStyleStringName;
        double IncCount = 0;
        double IncPrice = 0;
        double ExtraPay = 0;
        double ActuallyPay = 0;
        qint64 SupplierId = -1;
        qint64 OperatorId = -1;
        QDate IncDate;
        QString Rem;
    };

    struct SupplierReturn {
        QString PdtCode;
        QString PdtStyleString;
        double ReturnCount = 0;
        double ReturnPrice = 0;
        double ExtraPay = 0;
        double ActuallyIncome = 0;
        qint64 SupplierId = -1;
        qint64 OperatorId = -1;
        QDate ReturnDate;
        QString Rem;
    };

    struct Sale {
        QString PdtCode;
        QString PdtStyleString;
        double PdtCount = 0;
        double PdtPrice = 0;
        double ExtraPay = 0;
        double ActuallyIncome = 0;
        qint64 SaleId = -1;
        QDate DecDate;
        int ClientFromType = -1;
        qint64 ClientId = -1; // -1: an ordinary (walk-in) client
        QString Rem;
    };

    struct ClientReturn {
        QString PdtCode;
        QString PdtStyleString;
        double PdtCount = 0;
        double PdtPrice = 0;
        double ExtraPay = 0;
        double ActuallyPay = 0;
        qint64 SaleId = -1;
        QDate ReturnDate;
        int ClientFromType = -1;
        qint64 ClientId = -1;
        QString Rem;
    };

    struct Loss {
        QString PdtCode;
        QString PdtStyleString;
        double PdtCount = 0;
        // The cost price of one unit as shown to the user. The ledger books
        // the stock row's own cost price, so the loss is the value that leaves.
        double PdtPrice = 0;
        QDate LossDate;
        qint64 OperatorId = -1;
        QString Rem;
    };

    // A transfer in has a positive count, a transfer out a negative one.
    struct Transfer {
        QString PdtCode;
        QString PdtStyleString;
        QString PdtStyleStringName;
        double PdtCount = 0;
        double PdtPrice = 0; // unit cost of the transfer
        QDate ChangeDate;
        qint64 OperatorId = -1;
        QString Rem;
    };

    // Overwrites one stock row (by its Id); the new pair may be another variant.
    struct Correction {
        qint64 Id = -1;
        QString PdtCode;
        QString PdtStyleString;
        QString PdtStyleStringName;
        double PdtCount = 0;
        double PdtPrice = 0;
        QDate Date = QDate::currentDate(); // the day of the count, its month's value moves
        qint64 OperatorId = -1;
    };

    // Income is positive, an expense negative. Kinds 42/39 settle the client's
    // balance, 43/40 the supplier's; other kinds touch no balance.
    struct OtherIncomeItem {
        QDate IncomeDate;
        int IncomeType = -1;
        double IncomeAmount = 0;
        qint64 ClientId = -1;
        qint64 SupplierId = -1;
        qint64 EmployeeId = -1;
        qint64 OperatorId = -1;
        QString Rem;
    };

    // Count and cost price of a variant; both 0 when it has no stock row.
    StockPosition GetPdtCount(const QString& pdtCode, const QString& pdtStyleString);

    // Postings. Each throws DbError (nothing written) when a statement fails
    // or the ledger refuses the values, a date outside 1900-01-01 to
    // 9999-12-31 or an invalid one included (LedgerRules::RequireDate).
    void AddPdtIncRecord(const Purchase& purchase);
    void AddSupplierPdtReturn(const SupplierReturn& back);
    void AddPdtDecRecord(const Sale& sale);
    void AddClientPdtReturn(const ClientReturn& back);
    void AddPdtLoss(const Loss& loss);
    void AddPdtChange(const Transfer& transfer);
    void UpdatePdtCount(const Correction& correction);
    void AddOtherIncome(const OtherIncomeItem& item);

    // Posts the exact reversal of one trade record (PdtDecRecord,
    // PdtIncRecord, ClientPdtReturn or SupplierPdtReturn) on `date`: the goods
    // go back at the cost the record moved (not today's average), the balance
    // and the money move back, and a record of the same table with the
    // opposite count, amounts and profit is written (its id: LastRecordId).
    // Throws DbError (nothing written) for an unknown record, a closed month
    // or a date before the record's own.
    void ReverseRecord(const QString& table, qint64 recordId, const QDate& date,
                       const QString& rem);

    // Row id of the record the latest trade, loss or transfer posting of this
    // object wrote (its BookCostAdjust names the same), -1 before the first.
    qint64 LastRecordId() const { return recordId_; }

    // Inventory record listings of a date range (both days included): PdtCode,
    // PdtName, StyleName (the specification's name), Count, Price (unit cost),
    // Value, Operator, Rem, IsSum; the last row is the total (PdtCode null).
    static SqlStatement GetPdtLossQrySql(const QDate& from, const QDate& to);
    static SqlStatement GetPdtImportQrySql(const QDate& from, const QDate& to);
    static SqlStatement GetPdtExportQrySql(const QDate& from, const QDate& to);

protected:
    // Steps of the postings; they assume the posting's transaction is open.
    void SetPdtCount(const QString& pdtCode, const QString& pdtStyleString, double count,
                     double price);
    // Adds `amount` to the month's stock value and to every later month's; a
    // month without a row starts from the latest earlier row (or 0).
    void AddMonthCost(double amount, int year, int month);
    void SetPdtStyleStringName(const QString& pdtStyleString, const QString& name);
    void AddShouldIncomeAmount(int year, int month, qint64 clientId, qint64 supplierId,
                               double amount, int type);
    // Adds `amount` to the party's snapshot of the month (a new one starts from
    // its latest earlier snapshot, or 0) and to every later snapshot.
    void AddShouldIncomeHistory(int year, int month, qint64 clientId, qint64 supplierId,
                                double amount, int type);

    // Record rows of postings, each added to the month summaries with it
    // (MonthSummary): the only way a posting writes a record. Return the
    // new row's Id.
    qint64 InsertPosted(const QString& table, const QStringList& fieldNames,
                        const QVariantList& values);
    qint64 InsertPosted(const QString& table, const ColumnValues& row);
    qint64 InsertPdtIncRecord(const Purchase& purchase);
    qint64 InsertSupplierPdtReturn(const SupplierReturn& back, double profit);
    qint64 InsertPdtDecRecord(const Sale& sale, double profit);
    qint64 InsertClientPdtReturn(const ClientReturn& back, double profit);
    qint64 InsertPdtLoss(const Loss& loss, double price);
    qint64 InsertPdtChange(const Transfer& transfer);

private:
    // Postings that carry no variant name (sales, returns, losses) name a
    // variant nobody has named yet from its values, so listings show it.
    void NameVariant(const QString& pdtStyleString);
    QString StyleNameOf(const QString& pdtStyleString);

    // Refuses a code that is no stored product (unknown, or a category).
    void RequireProduct(const QString& pdtCode);
    // Sum of count x cost price over every stock row.
    double StockValue();
    // Replaces the stock row and moves the month's value by the change of the
    // row's value, so the month row follows the stock whatever the prices.
    // `added` is the value the posting adds to the row by its own cost (a
    // purchase: goods and extra cost; a sale: minus the units at cost).
    // Returns what the row gave up beyond that (to the cent): not 0 only
    // when the count is left at 0 and the average could not carry the value.
    double SetStock(const QString& pdtCode, const QString& pdtStyleString,
                    const StockPosition& before, double added, double count, double price,
                    const QDate& date);
    // Books a cost adjustment for the record just inserted into `table`
    // (nothing when `amount` is 0 to the cent).
    void BookCostAdjust(const QDate& date, const QString& pdtCode, const QString& pdtStyleString,
                        double amount, const QString& table);
    // Refuses a date in a closed month; runs inside the posting's transaction.
    void RequireOpenMonth(const QDate& date);
    // Adds money received (positive) or paid (negative) to its month's sum.
    void AddCashMonth(const QDate& date, double amount);

    qint64 recordId_ = -1;
};
