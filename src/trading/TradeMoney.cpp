/*
 * Keeps a trade form's money boxes consistent. Compute fills the amount and marks all of it
 * settled, SettledChanged derives the open part as amount minus settled, and Clear resets the
 * boxes for a new entry.
 */
#include "trading/TradeMoney.h"

#include "core/entry/EntryValues.h"
#include "dao/Money.h"

#include <QLineEdit>

namespace TradeMoney {

void Clear(const Boxes& boxes, bool withPrice) {
    if (withPrice)
        boxes.Price->clear();
    for (QLineEdit* box : {boxes.Count, boxes.Amount, boxes.Open, boxes.Settled})
        box->clear();
    boxes.Extra->setText(QStringLiteral("0"));
}

void Compute(const Boxes& boxes) {
    const double amount = TradeAmount(AmountOr(boxes.Count->text()), AmountOr(boxes.Price->text()),
                                      boxes.ExtraSign * AmountOr(boxes.Extra->text()));
    boxes.Amount->setText(GeneralText(amount));
    boxes.Settled->setText(GeneralText(amount));
    boxes.Open->setText(GeneralText(0));
}

void SettledChanged(const Boxes& boxes) {
    // With amount 100 and settled 60 the open box shows 40.
    boxes.Open->setText(
        GeneralText(RoundMoney(AmountOr(boxes.Amount->text()) - AmountOr(boxes.Settled->text()))));
}

} // namespace TradeMoney
