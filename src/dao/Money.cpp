#include "dao/Money.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

double RoundMoney(double amount) {
    if (!std::isfinite(amount))
        return amount;
    const double magnitude = std::abs(amount);
    // No cents left to round at this size; never reached inside the sane range.
    if (magnitude >= 1e14)
        return std::round(amount);
    // The 15 significant digits the double stands for, as decimal digits, so
    // the half cent is judged once on the decimal value.
    char text[32];
    std::snprintf(text, sizeof text, "%.14e", magnitude);
    std::int64_t digits = text[0] - '0';
    for (int i = 2; i < 16; ++i)
        digits = digits * 10 + (text[i] - '0');
    const int exponent = std::atoi(text + 17);
    // digits x 10^(exponent - 14) = magnitude; keep 10^-3 units, then round to 10^-2.
    const int shift = exponent - 14 + 3;
    std::int64_t thousandths;
    if (shift >= 0) {
        thousandths = digits;
        for (int i = 0; i < shift; ++i)
            thousandths *= 10;
    } else if (shift > -18) {
        std::int64_t scale = 1;
        for (int i = 0; i < -shift; ++i)
            scale *= 10;
        thousandths = digits / scale;
    } else {
        thousandths = 0;
    }
    const std::int64_t cents = thousandths / 10 + (thousandths % 10 >= 5 ? 1 : 0);
    if (cents == 0)
        return 0.0;
    const double rounded = static_cast<double>(cents) / 100.0;
    return amount < 0 ? -rounded : rounded;
}

bool IsZeroMoney(double amount) {
    return RoundMoney(amount) == 0.0;
}

QString MoneyText(double amount) {
    const double rounded = RoundMoney(amount);
    return QString::number(rounded == 0.0 ? 0.0 : rounded, 'f', 2);
}

bool IsSaneMoney(double amount) {
    return std::isfinite(amount) && std::abs(amount) <= MaxMoney;
}

bool IsZeroCount(double count) {
    return std::abs(count) < 1e-9;
}

bool IsSaneCount(double count) {
    return std::isfinite(count) && std::abs(count) <= MaxCount;
}

double TradeAmount(double count, double price, double extra) {
    return RoundMoney(RoundMoney(count * price) + RoundMoney(extra));
}
