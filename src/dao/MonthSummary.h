#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class BaseDao;

// The month summaries (PdtMonthSum per product and variant, PartyMonthSum per
// client or supplier, MonthSum per month) and how each record a posting
// writes adds to them. One definition serves the three uses: the posting's
// upsert of its record, the rebuild from every record and the check that
// compares both.
namespace MonthSummary {

// The summary tables.
const QStringList& Tables();

// Whether rows of `table` add to the summaries (the trade, loss, transfer,
// other income, cost adjustment and stock correction records).
bool Summarizes(const QString& table);

// Adds record `id` of `table` to every summary it belongs to; runs inside
// the posting's transaction. Nothing for a table that is not summarized.
void Add(BaseDao& dao, const QString& table, qint64 id);

// Replaces every summary row with the sums of the records. Runs on `db`
// inside the caller's transaction; throws DbError.
void Rebuild(QSqlDatabase& db);

// One summary cell that differs from the sum of its records (by half a cent
// or more), or a summary row without records or records without a row.
struct Mismatch {
    QString Table;  // the summary table
    QString Column; // its column
    int Year = 0;
    int Month = 0;
    QString PdtCode; // PdtMonthSum's key
    QString PdtStyleString;
    qint64 ClientId = -1; // PartyMonthSum's key
    qint64 SupplierId = -1;
    double Records = 0; // the sum of the records
    double Kept = 0;    // what the summary holds
};

// Every mismatch, by table, month and key; reads only.
QList<Mismatch> Compare(BaseDao& dao);

} // namespace MonthSummary
