/*
 * Recolours total rows by changing each cell's style option before the standard drawing.
 */
#include "shell/DrawSumRow.h"

bool DrawSumRow::IsSumRow(const QModelIndex& index) const {
    // Reads IsSum from the same row as EditRole; a negative column matches no row.
    return sumColumn_ >= 0 && index.siblingAtColumn(sumColumn_).data(Qt::EditRole).toInt() == 1;
}

void DrawSumRow::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!IsSumRow(index))
        return;
    option->backgroundBrush = SumRowColor();
    option->palette.setColor(QPalette::Text, Qt::black);
}
