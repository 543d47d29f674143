#pragma once

#include "dao/BaseDao.h"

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

private:
    int RecordCounts(const SqlStatement& statement);
};
