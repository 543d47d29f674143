#pragma once

#include <QString>

// Money is kept as double and rounded to cents, half away from zero, whenever
// it is written to a record or balance column. The decimal the user typed
// decides the rounding, not the binary representation (1.005 gives 1.01).
double RoundMoney(double amount);

// True when the amount is zero once rounded to cents.
bool IsZeroMoney(double amount);

// Two decimals, as shown in every amount box and grid ("1234.50").
QString MoneyText(double amount);
