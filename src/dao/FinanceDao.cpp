/*
 * Answers the "is it still used" questions of FinanceDao by counting rows. Each check builds a
 * count(*) statement per table, reads it through RecordCounts and returns at the first table that
 * has a match. Code lists go through InList::AnyBatch, which passes each batch's placeholder list
 * and values to a lambda. Product texts pass through Text, so a null string is compared as an
 * empty one and can still match stored rows.
 */
#include "dao/FinanceDao.h"

#include "dao/InList.h"
#include "dao/SqlDialect.h"

namespace {

// Tables whose rows carry a product code and a specification string.
const QStringList TradeTables = {QStringLiteral("PdtIncRecord"),
                                 QStringLiteral("SupplierPdtReturn"),
                                 QStringLiteral("PdtDecRecord"), QStringLiteral("ClientPdtReturn")};
// Loss and transfer rows also carry a product code; only IsAnyCodeTraded looks at them, after the
// four trade tables.
const QStringList MoveTables = {QStringLiteral("PdtLoss"), QStringLiteral("PdtChange")};

// A null QString binds as SQL null, which equals nothing; stored texts are never null.
QString Text(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

// Reads the first column of the statement's result through Scalar, with 0 as its default, so a
// count that yields no value reads as no records.
int FinanceDao::RecordCounts(const SqlStatement& statement) {
    return Scalar(statement, 0).toInt();
}

// The first table that names the client ends the loop; OtherIncome is counted with the trade
// tables, so a settlement booked for the client also blocks the delete.
bool FinanceDao::CanDeleteClient(qint64 clientId) {
    for (const QString& table : {QStringLiteral("PdtDecRecord"), QStringLiteral("ClientPdtReturn"),
                                 QStringLiteral("OtherIncome")}) {
        // The table name is spliced into the text while the id is bound, so one placeholder serves
        // all three tables.
        if (RecordCounts({QStringLiteral("select count(*) as RecordCounts from %1 "
                                         "where ClientId = ?;")
                              .arg(table),
                          {clientId}}) > 0)
            return false;
    }
    return true;
}

// Same pattern as CanDeleteClient, over the supplier side's purchase, return and OtherIncome
// tables.
bool FinanceDao::CanDeleteSupplier(qint64 supplierId) {
    for (const QString& table :
         {QStringLiteral("PdtIncRecord"), QStringLiteral("SupplierPdtReturn"),
          QStringLiteral("OtherIncome")}) {
        if (RecordCounts({QStringLiteral("select count(*) as RecordCounts from %1 "
                                         "where SupplierId = ?;")
                              .arg(table),
                          {supplierId}}) > 0)
            return false;
    }
    return true;
}

bool FinanceDao::IsCodeInStock(const QString& code, bool prefix) {
    // With prefix, SqlDialect::PrefixRange turns PdtCode into a range condition whose bound values
    // PrefixRangeValues derives from the code; without it a plain equality on the code is counted.
    const SqlStatement statement =
        prefix
            ? SqlStatement(QStringLiteral("select count(*) as RecordCounts from PdtCount where ") +
                               SqlDialect::PrefixRange(QStringLiteral("PdtCode")),
                           SqlDialect::PrefixRangeValues(Text(code)))
            : SqlStatement(QStringLiteral("select count(*) as RecordCounts from PdtCount "
                                          "where PdtCode = ?;"),
                           {Text(code)});
    return RecordCounts(statement) > 0;
}

// Walks the four trade tables only; loss and transfer rows are not consulted for a variant.
bool FinanceDao::IsPdtStyleUsed(const QString& pdtCode, const QString& styleString) {
    for (const QString& table : TradeTables) {
        if (RecordCounts({QStringLiteral("select count(*) as RecordCounts from %1 "
                                         "where PdtCode = ? and PdtStyleString = ?;")
                              .arg(table),
                          {Text(pdtCode), Text(styleString)}}) > 0)
            return true;
    }
    return false;
}

// Each batch becomes one "in (...)" count over PdtCount, and the lambda reports true as soon as
// that batch finds stock rows.
bool FinanceDao::IsAnyCodeInStock(const QStringList& codes) {
    return InList::AnyBatch(codes, [this](const QString& marks, const QVariantList& values) {
        return RecordCounts(
                   {QStringLiteral("select count(*) from PdtCount where PdtCode in ") + marks,
                    values}) > 0;
    });
}

bool FinanceDao::IsAnyCodeTraded(const QStringList& codes) {
    // The table loop sits outside the batch loop, so every batch of codes is tried against one
    // table before the next table is queried.
    for (const QString& table : TradeTables + MoveTables) {
        const bool found =
            InList::AnyBatch(codes, [&](const QString& marks, const QVariantList& values) {
                return RecordCounts(
                           {QStringLiteral("select count(*) from %1 where PdtCode in ").arg(table) +
                                marks,
                            values}) > 0;
            });
        if (found)
            return true;
    }
    return false;
}
