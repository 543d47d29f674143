/*
 * Caches one SVG renderer per picture name, created from the compiled-in resources on first
 * request. It also keeps the seven button slot names in a static array that SetButtonSlot can
 * overwrite.
 */
#include "shell/Artwork.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <array>
#include <memory>

namespace {

QHash<QString, std::shared_ptr<QSvgRenderer>>& Cache() {
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    return cache;
}

std::array<QString, Artwork::SlotCount>& Slots() {
    static std::array<QString, Artwork::SlotCount> names = {
        QStringLiteral("button0"),       QStringLiteral("button1"),
        QStringLiteral("button2"),       QStringLiteral("button0_hover"),
        QStringLiteral("button1_hover"), QStringLiteral("button2_hover"),
        QStringLiteral("button_extra")};
    return names;
}

} // namespace

QSvgRenderer& Artwork::Picture(const QString& name) {
    auto& cache = Cache();
    auto it = cache.find(name);
    if (it == cache.end())
        it = cache.insert(name,
                          std::make_shared<QSvgRenderer>(QStringLiteral(":/art/%1.svg").arg(name)));
    // The cache owns each renderer, and entries are never removed, so the returned reference stays
    // valid.
    return **it;
}

void Artwork::Paint(QPainter& painter, const QString& name, const QRectF& rect) {
    QSvgRenderer& picture = Picture(name);
    // An unknown name gives an invalid renderer, which is simply not drawn.
    if (picture.isValid())
        picture.render(&painter, rect);
}

QString Artwork::ButtonSlot(int slot) {
    return slot >= 0 && slot < SlotCount ? Slots()[slot] : QString();
}

void Artwork::SetButtonSlot(int slot, const QString& name) {
    if (slot >= 0 && slot < SlotCount)
        Slots()[slot] = name;
}

QPixmap Artwork::Pixmap(const QString& name, const QSize& size) {
    QPixmap pixmap(size);
    // The transparent fill lets the background show through wherever the picture leaves space, and
    // through the whole pixmap for an unknown name.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    Paint(painter, name, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}
