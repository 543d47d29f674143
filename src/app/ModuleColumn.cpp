/*
 * Paints and handles the main window's module column: a header row followed by one row per module,
 * laid out from the RowHeight constant. ModuleAt maps a point to a row and RowRect gives that
 * row's drawing area. Hover, press and current state drive painting, and moduleChosen is emitted
 * on press.
 */
#include "app/ModuleColumn.h"

#include "core/navigation/Navigation.h"
#include "shell/Artwork.h"

#include <QMouseEvent>
#include <QPainter>

ModuleColumn::ModuleColumn(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
}

int ModuleColumn::ModuleAt(QPoint point) {
    // This subtracts the header, so a point at y = 100 gives 57 and row 1, and y = 43 itself
    // counts as header.
    const int y = point.y() - RowHeight;
    if (y <= 0 || point.x() < 0 || point.x() >= ColumnWidth)
        return -1;
    const int row = y / RowHeight;
    // Points below the last module row return -1.
    return row < Navigation::ModuleCount ? row : -1;
}

QRect ModuleColumn::RowRect(int module) {
    // The row starts at x 9 and is 207 wide, ending at 216, the column's width. Row i's top is 43
    // + 43·i, so row 0 spans 43 to 85.
    return {9, RowHeight + RowHeight * module, 207, RowHeight};
}

void ModuleColumn::SetCurrent(int module) {
    current_ = module;
    update();
}

void ModuleColumn::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    Artwork::Paint(painter, QStringLiteral("column"), rect());

    QFont header = font();
    header.setBold(true);
    header.setPixelSize(16);
    painter.setFont(header);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, ColumnWidth, RowHeight), Qt::AlignCenter, tr("功能模块"));

    QFont rowFont = font();
    rowFont.setPixelSize(15);
    rowFont.setBold(true);
    painter.setFont(rowFont);
    for (int module = 0; module < Navigation::ModuleCount; ++module) {
        QRect row = RowRect(module);
        if (module == hovered_) {
            // While pressed, the hovered row's highlight drops one pixel.
            if (pressed_)
                row.translate(0, 1);
            Artwork::Paint(painter, QStringLiteral("column_hl"), row);
        } else if (module == current_) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 255, 255, 38));
            painter.drawRoundedRect(QRectF(row).adjusted(1, 2, -10, -2), 6, 6);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(module == hovered_ ? QColor(Qt::white) : QColor(0xF5, 0xA6, 0x23));
        painter.drawEllipse(QPointF(row.left() + 22, row.center().y() + 1), 5, 5);
        painter.setPen(Qt::white);
        painter.drawText(row.adjusted(40, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         Navigation::ModuleName(module));
        painter.setPen(QColor(255, 255, 255, 40));
        // The separator uses the unshifted rectangle, so it stays still while the pressed row
        // moves down.
        painter.drawLine(row.left() + 8, RowRect(module).bottom(), row.right() - 12,
                         RowRect(module).bottom());
    }
}

void ModuleColumn::mouseMoveEvent(QMouseEvent* event) {
    const int module = ModuleAt(event->position().toPoint());
    // Hover is frozen while the button is held, so dragging onto another row does not move the
    // highlight.
    if (module != hovered_ && !pressed_) {
        hovered_ = module;
        update();
    }
}

void ModuleColumn::leaveEvent(QEvent*) {
    if (!pressed_) {
        hovered_ = -1;
        update();
    }
}

void ModuleColumn::mousePressEvent(QMouseEvent* event) {
    hovered_ = ModuleAt(event->position().toPoint());
    if (hovered_ < 0)
        return;
    pressed_ = true;
    update();
    // The choice happens on press, not on release. A press on the header or outside the rows
    // returns before pressed_ is set.
    emit moduleChosen(hovered_);
}

void ModuleColumn::mouseReleaseEvent(QMouseEvent*) {
    // hovered_ keeps the pressed row until the next mouse move updates it.
    pressed_ = false;
    update();
}
