/*
 * Refuses values outside the ledger's limits before anything is written, throwing DbError with a
 * translated Chinese message that names the value and its allowed range. The limits come from
 * Money.h (MaxCount, MaxMoney) and the header's FirstDate and LastDate. RequireDate and
 * RequireYear return their argument, so a caller can check and use a value in one expression.
 */
#include "dao/LedgerRules.h"

#include "dao/DbError.h"
#include "dao/Money.h"

#include <cmath>

#include <QCoreApplication>

namespace LedgerRules {

namespace {

[[noreturn]] void Refuse(const QString& text) {
    throw DbError(text);
}

// Prints the limit without decimals, so MaxMoney shows as 100000000000 rather than in exponent
// form.
QString Limit(double limit) {
    return QString::number(limit, 'f', 0);
}

} // namespace

void RequireCount(double count, const QString& name) {
    // NaN and infinities fail isfinite; 0 is refused, while exactly MaxCount passes.
    if (!std::isfinite(count) || count <= 0 || count > MaxCount)
        Refuse(QCoreApplication::translate("LedgerRules", "%1必须大于0且不超过%2！")
                   .arg(name, Limit(MaxCount)));
}

void RequireNonZeroCount(double count, const QString& name) {
    if (!IsSaneCount(count) || count == 0)
        Refuse(QCoreApplication::translate("LedgerRules", "%1不能为0，且绝对值不超过%2！")
                   .arg(name, Limit(MaxCount)));
}

void RequireStockCount(double count, const QString& name) {
    if (!IsSaneCount(count) || count < 0)
        Refuse(QCoreApplication::translate("LedgerRules", "%1不能小于0，且不超过%2！")
                   .arg(name, Limit(MaxCount)));
}

void RequirePrice(double price, const QString& name) {
    if (!IsSaneMoney(price) || price < 0)
        Refuse(QCoreApplication::translate("LedgerRules", "%1不能小于0，且不超过%2！")
                   .arg(name, Limit(MaxMoney)));
}

void RequireMoney(double amount, const QString& name) {
    if (!IsSaneMoney(amount))
        Refuse(QCoreApplication::translate("LedgerRules", "%1超出允许范围（绝对值不超过%2）！")
                   .arg(name, Limit(MaxMoney)));
}

const QDate& RequireDate(const QDate& date, const QString& name) {
    // An invalid date is refused first; both bounds are inclusive, so 1900-01-01 and 9999-12-31
    // pass.
    if (!date.isValid() || date < FirstDate || date > LastDate)
        Refuse(QCoreApplication::translate("LedgerRules", "%1必须是%2至%3之间的有效日期！")
                   .arg(name, FirstDate.toString(Qt::ISODate), LastDate.toString(Qt::ISODate)));
    return date;
}

int RequireYear(int year, const QString& name) {
    if (year < FirstDate.year() || year > LastDate.year())
        Refuse(QCoreApplication::translate("LedgerRules", "%1必须在%2至%3之间！")
                   .arg(name)
                   .arg(FirstDate.year())
                   .arg(LastDate.year()));
    return year;
}

void RequireParty(double open, qint64 partyId, const QString& partyName) {
    // The open amount is judged once rounded to cents: 0.004 counts as settled and needs no party,
    // while 0.005 rounds to 0.01 and does. A negative id counts as no party chosen.
    if (!IsZeroMoney(open) && partyId < 0)
        Refuse(QCoreApplication::translate("LedgerRules", "有未结清的金额，必须选择%1！")
                   .arg(partyName));
}

void RequireOpenMonth(const QDate& date, const QDate& closedThrough) {
    // The closing day itself is refused: with closedThrough 2023-03-31, a date of 2023-03-31
    // throws and 2023-04-01 passes.
    if (closedThrough.isValid() && date <= closedThrough)
        Refuse(QCoreApplication::translate("LedgerRules",
                                           "账目已结账至 %1，不能录入或更改 %2 的数据！"
                                           "如需更正，请由系统管理员反结账。")
                   .arg(closedThrough.toString(Qt::ISODate), date.toString(Qt::ISODate)));
}

} // namespace LedgerRules
