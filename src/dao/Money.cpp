#include "dao/Money.h"

#include <cmath>
#include <cstdint>

double RoundMoney(double amount) {
    if (!std::isfinite(amount))
        return amount;
    // Millionths first, to drop the binary noise below the typed decimals.
    const auto micros = static_cast<std::int64_t>(std::llround(amount * 1e6));
    const std::int64_t half = micros < 0 ? -5000 : 5000;
    const std::int64_t cents = (micros + half) / 10000;
    return static_cast<double>(cents) / 100.0;
}

bool IsZeroMoney(double amount) {
    return RoundMoney(amount) == 0.0;
}

QString MoneyText(double amount) {
    const double rounded = RoundMoney(amount);
    return QString::number(rounded == 0.0 ? 0.0 : rounded, 'f', 2);
}
