/*
 * Paints the stock count column red where a row other than the total has a negative number, on top
 * of DrawSumRow's own styling.
 */
#include "inventory/StockCountPainter.h"

#include "shell/QueryGridModel.h"

QColor StockCountPainter::TextColour(const QModelIndex& index) const {
    // Reads the raw number role, not the display text. A row without a number keeps the usual
    // colour.
    const QVariant count = index.data(QueryGridModel::NumberRole);
    if (!IsSumRow(index) && count.isValid() && count.toDouble() < 0)
        return Qt::red;
    return {};
}

void StockCountPainter::initStyleOption(QStyleOptionViewItem* option,
                                        const QModelIndex& index) const {
    DrawSumRow::initStyleOption(option, index);
    const QColor colour = TextColour(index);
    // The colour is set after the base styling so that it takes precedence.
    if (colour.isValid())
        option->palette.setColor(QPalette::Text, colour);
}
