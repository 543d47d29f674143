#pragma once

#include "shell/FormLook.h"

#include <QColor>
#include <QStyledItemDelegate>

// The cell painter of every query grid: cells of the total row (the row whose
// IsSum field reads 1) get a sky-blue background and black text; other rows
// are drawn the standard way.
class DrawSumRow : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static QColor SumRowColor() { return FormLook::SkyBlue(); }

    // The model column holding IsSum; -1 paints every row normally.
    void SetSumColumn(int column) { sumColumn_ = column; }
    int SumColumn() const { return sumColumn_; }

    bool IsSumRow(const QModelIndex& index) const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    int sumColumn_ = -1;
};
