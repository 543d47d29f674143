#pragma once

#include <QDate>
#include <QString>

// What the ledger refuses before it writes anything: each check throws
// DbError with a Chinese reason naming the value (`name`, e.g. "数量").
namespace LedgerRules {

// A traded quantity: finite, above 0, at most MaxCount.
void RequireCount(double count, const QString& name);
// A signed quantity (a transfer): finite, not 0, |count| at most MaxCount.
void RequireNonZeroCount(double count, const QString& name);
// A quantity that may be 0 (a stock correction): finite, 0 to MaxCount.
void RequireStockCount(double count, const QString& name);
// A unit price: finite, 0 to MaxMoney.
void RequirePrice(double price, const QString& name);
// An amount of any sign: finite, |amount| at most MaxMoney.
void RequireMoney(double amount, const QString& name);
// Money left open needs a party to owe it.
void RequireParty(double open, qint64 partyId, const QString& partyName);
// Nothing is booked into a closed month: `date` must lie after the month end
// the books are closed through (an invalid `closedThrough`: nothing closed).
void RequireOpenMonth(const QDate& date, const QDate& closedThrough);

// The days every posting and dated record may carry: FirstDate to LastDate.
// A date outside them sorts wrongly as text and falls out of every listing.
inline const QDate FirstDate{1900, 1, 1};
inline const QDate LastDate{9999, 12, 31};
// A valid date from FirstDate to LastDate; returns it.
const QDate& RequireDate(const QDate& date, const QString& name);
// A year of such dates.
int RequireYear(int year, const QString& name);

} // namespace LedgerRules
