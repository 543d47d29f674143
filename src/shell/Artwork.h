#pragma once

#include <QString>

class QPainter;
class QPixmap;
class QSize;
class QRectF;
class QSvgRenderer;

// The program's pictures (resources/art, compiled in as ":/art/<name>.svg"),
// each loaded once and shared by every widget that paints it.
//
// The picture buttons (TMyButton1) take their looks from slots: 0-2 hold
// the normal pictures of styles 0-2, 3-5 the highlighted ones, 6 a spare
// picture. The slots start with the program's own button artwork.
class Artwork {
public:
    static constexpr int SlotCount = 7;

    // The shared picture ":/art/<name>.svg"; an empty picture when unknown.
    static QSvgRenderer& Picture(const QString& name);
    // The picture drawn at `size`, for a label.
    static QPixmap Pixmap(const QString& name, const QSize& size);
    // Draws a picture stretched into `rect`.
    static void Paint(QPainter& painter, const QString& name, const QRectF& rect);

    // Name of the picture in a button slot; empty outside 0-6.
    static QString ButtonSlot(int slot);
    static void SetButtonSlot(int slot, const QString& name);
};
