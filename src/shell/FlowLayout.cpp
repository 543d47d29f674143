/*
 * Wraps items into rows. Arrange both measures (heightForWidth) and places (setGeometry) through
 * the same steps, so the height reported for a width matches what is laid out. The layout owns its
 * items and deletes them when destroyed.
 */
#include "shell/FlowLayout.h"

#include <QWidget>

#include <algorithm>

FlowLayout::FlowLayout(QWidget* parent, int horizontalSpacing, int verticalSpacing)
    : QLayout(parent), horizontalSpacing_(horizontalSpacing), verticalSpacing_(verticalSpacing) {
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout() {
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item) {
    items_.append(item);
}

QLayoutItem* FlowLayout::itemAt(int index) const {
    // value() gives nullptr past the end, which is how QLayout callers detect the last item.
    return items_.value(index);
}

QLayoutItem* FlowLayout::takeAt(int index) {
    if (index < 0 || index >= items_.size())
        return nullptr;
    QLayoutItem* item = items_.takeAt(index);
    // Drops cached sizes so the parent recomputes the height without the item.
    invalidate();
    return item;
}

int FlowLayout::heightForWidth(int width) const {
    return Arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const {
    QSize size;
    // One item per row is the narrowest arrangement, so the minimum is the largest minimum width
    // and height of any item.
    for (const QLayoutItem* item : items_)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

// As narrow as the widest item: the width comes from the host, the height follows.
QSize FlowLayout::sizeHint() const {
    const QSize least = minimumSize();
    return {least.width(), heightForWidth(least.width())};
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    Arrange(rect, true);
}

int FlowLayout::Arrange(const QRect& rect, bool place) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    for (QLayoutItem* item : items_) {
        // Hidden or empty items take no space and start no row.
        if (item->isEmpty())
            continue;
        const QSize size = item->sizeHint();
        // A new row when this item would cross the right edge; a row never stays empty.
        if (x > area.x() && x + size.width() > area.right() + 1) {
            x = area.x();
            y += rowHeight + verticalSpacing_;
            rowHeight = 0;
        }
        if (place)
            item->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + horizontalSpacing_;
        rowHeight = std::max(rowHeight, size.height());
    }
    const QMargins margins = contentsMargins();
    // Relative to rect's top: the top margin comes in through area.y(), so with no visible items
    // the height is just the top plus bottom margins.
    return y + rowHeight - rect.y() + margins.bottom();
}
