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

    // The record listings, detail rows by date, then one total row labelled
    // "合计" (IsSum '1'; the detail rows '0'). Purchases: date, code, name,
    // specification, count, price, extra cost, total cost, paid, payable,
    // supplier, operator, remark, IsSum.
    static SqlStatement GetPdtIncRecordQrySql(const PdtDefineInfo& record,
                                              const QStringList& chosenIds, const QDate& start,
                                              const QDate& end);
    // As purchases, with the profit of the return in place of the total cost
    // and the amounts received and receivable.
    static SqlStatement GetSupplierReturnQrySql(const PdtDefineInfo& record,
                                                const QStringList& chosenIds, const QDate& start,
                                                const QDate& end);
    // Sales: date, code, name, specification, count, price, line total, extra
    // cost, profit, received, receivable, client, client source, salesman,
    // remark, IsSum.
    static SqlStatement GetPdtDecRecordQrySql(const PdtDefineInfo& record,
                                              const QStringList& chosenIds, const QDate& start,
                                              const QDate& end);
    // As sales, with the amounts paid back and still payable.
    static SqlStatement GetClientReturnQrySql(const PdtDefineInfo& record,
                                              const QStringList& chosenIds, const QDate& start,
                                              const QDate& end);

    // The units of the variant ever sold to the client (-1: walk-in clients).
    double SoldToClient(qint64 clientId, const QString& pdtCode, const QString& styleString);

private:
    int RecordCounts(const SqlStatement& statement);
};
