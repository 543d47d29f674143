#pragma once

class QLineEdit;

// The money boxes every trade entry form has: the amount is count × price
// with the extra cost added (sign 1) or taken off (sign -1); at first all of
// it is settled, and what the user leaves unsettled is the open amount.
namespace TradeMoney {

struct Boxes {
    QLineEdit* Count;
    QLineEdit* Price;
    QLineEdit* Extra;
    QLineEdit* Amount;
    QLineEdit* Open;
    QLineEdit* Settled;
    double ExtraSign;
};

// Empties the boxes (the price only when asked); the extra cost goes back to 0.
void Clear(const Boxes& boxes, bool withPrice);
// The amount from count, price and extra; settled in full, nothing open.
void Compute(const Boxes& boxes);
// The open amount after the user changed the settled one.
void SettledChanged(const Boxes& boxes);

} // namespace TradeMoney
