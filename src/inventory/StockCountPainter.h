#pragma once

#include "shell/DrawSumRow.h"

// The painter of the current stock's count column: a count below zero (a
// variant oversold) in red; the total row as every grid paints it.
class StockCountPainter : public DrawSumRow {
    Q_OBJECT
public:
    using DrawSumRow::DrawSumRow;

    // Red for a stock row's count below zero; invalid: the usual colour.
    QColor TextColour(const QModelIndex& index) const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
