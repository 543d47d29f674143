#pragma once

#include "dao/Money.h" // TradeAmount: the forms show what the postings book

#include <QString>

#include <optional>

// The numbers of the entry forms: reading what the user typed and showing
// what the form computed. Amount boxes hold at most two decimals (their key
// filter), so a typed amount is already in cents.

// The decimal number in `text` (blanks around it ignored); none when the
// text is empty or not a number ("-", ".", "1-").
std::optional<double> ParseAmount(const QString& text);
// The number in `text`, or `fallback` when it holds none.
double AmountOr(const QString& text, double fallback = 0);

// General decimal form: up to 15 significant digits, no trailing zeros
// ("17", "2.5", "-3").
QString GeneralText(double value);
// At most two decimals, no forced digit (the pattern ".##"): "5.2", "5",
// "0.57"; zero is "0".
QString ShortDecimalText(double value);
