#pragma once

#include <QDate>

// The cash the shop held when its books begin: the balance sheet's money is
// this plus every money movement up to the day. An invalid date: the amount
// was held before the first record. With a date, movements dated before it
// are taken to be in the amount already.
struct OpeningCashInfo {
    double Amount = 0;
    QDate Date;

    bool operator==(const OpeningCashInfo&) const = default;
};
