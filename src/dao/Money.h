#pragma once

#include <QString>

// Money is kept as double and rounded to cents, once and half away from zero,
// whenever it is written to a record or balance column. The decimal the value
// stands for (15 significant digits) decides, not the binary representation:
// 1.005 gives 1.01, -307.3849997 gives -307.38.
double RoundMoney(double amount);

// True when the amount is zero once rounded to cents.
bool IsZeroMoney(double amount);

// Two decimals, as shown in every amount box and grid ("1234.50").
QString MoneyText(double amount);

// The sane range of the ledger: every amount (a price, a goods value, a paid
// or open amount) stays within ±MaxMoney, every quantity within ±MaxCount.
// Anything beyond, or not finite, is a typing error or a fault.
inline constexpr double MaxMoney = 1e11;
inline constexpr double MaxCount = 1e9;
bool IsSaneMoney(double amount);
bool IsSaneCount(double count);
// A count that holds no stock: 0, or the binary noise fractional counts leave
// (-0.1 - 0.2 + 0.3 is not exactly 0), below 1e-9.
bool IsZeroCount(double count);

// The money value of count units at a unit price plus an extra amount (a
// sale passes its extra cost negated): the goods value is taken to the cent,
// then the extra added. The entry forms show it and the postings book it.
double TradeAmount(double count, double price, double extra);
