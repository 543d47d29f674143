/*
 * Draws a strip of captioned icon pictures and runs their actions. Toolbar keeps its items in
 * order ahead of a trailing stretch and keeps at most one picture lifted. A picture reports
 * hovered, and the strip then lifts only that one; a press, a leave, or a move over the strip
 * itself drops it again. A release that follows a picture's own press runs its action through
 * Dialogs::Guard, but only while the picture is enabled.
 */
#include "shell/Toolbar.h"

#include "shell/Artwork.h"
#include "shell/Dialogs.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

#include <iterator>

namespace {

constexpr int IconSize = 32;

} // namespace

ToolbarPicture::ToolbarPicture(ToolKind kind, const QString& caption, std::function<void()> action,
                               QWidget* parent)
    : QWidget(parent), kind_(kind), caption_(caption), action_(std::move(action)) {
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setToolTip(caption);
    setAccessibleName(caption);
}

void ToolbarPicture::Trigger() {
    // Both checks sit here so that a Trigger called from code follows the same rule as a click:
    // with no action, or a disabled picture, nothing happens.
    if (action_ && isEnabled())
        Dialogs::Guard([this] { action_(); });
}

void ToolbarPicture::SetLifted(bool lifted) {
    // Repaints only on a real change, since the strip calls this on every picture at each hover.
    if (lifted_ == lifted)
        return;
    lifted_ = lifted;
    update();
}

QSize ToolbarPicture::sizeHint() const {
    const QFontMetrics metrics(font());
    // Width is the larger of icon plus 16 and caption plus 12: a caption 60 wide gives 72, one 20
    // wide gives 48. Height is the icon, one text line and 10.
    return {std::max(IconSize + 16, metrics.horizontalAdvance(caption_) + 12),
            IconSize + metrics.height() + 10};
}

void ToolbarPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.4);
    // A lifted picture draws its icon and caption one pixel up and left, over a translucent white
    // rounded plate.
    const int shift = lifted_ ? -1 : 0;
    if (lifted_) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 60));
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 5, 5);
    }
    const QRectF icon((width() - IconSize) / 2.0 + shift, 3 + shift, IconSize, IconSize);
    Artwork::Paint(painter, Toolbar::ArtName(kind_), icon);
    painter.setPen(palette().color(QPalette::WindowText));
    // The caption takes the space below the icon, from 36 pixels down, shifted like the icon.
    painter.drawText(QRect(shift, IconSize + 4 + shift, width(), height() - IconSize - 4),
                     Qt::AlignHCenter | Qt::AlignTop, caption_);
}

void ToolbarPicture::mouseMoveEvent(QMouseEvent*) {
    // No hover while a press is held, so the pressed picture stays down.
    if (!pressed_)
        emit hovered(this);
}

void ToolbarPicture::enterEvent(QEnterEvent*) {
    if (isEnabled())
        emit hovered(this);
}

void ToolbarPicture::leaveEvent(QEvent*) {
    SetLifted(false);
}

void ToolbarPicture::mousePressEvent(QMouseEvent*) {
    pressed_ = true;
    SetLifted(false);
}

void ToolbarPicture::mouseReleaseEvent(QMouseEvent*) {
    // Only a release that follows this picture's own press runs the action; the flag is cleared
    // first.
    if (!pressed_)
        return;
    pressed_ = false;
    Trigger();
}

Toolbar::Toolbar(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(4);
    // The trailing stretch stays last. Add, AddStretch and AddWidget insert at count() - 1, so
    // items keep their order and pack to the left.
    layout->addStretch(1);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QString Toolbar::ArtName(ToolKind kind) {
    static const char* names[] = {"tool_add",       "tool_change",  "tool_delete",  "tool_save",
                                  "tool_saveclose", "tool_close",   "tool_query",   "tool_export",
                                  "tool_print",     "tool_refresh", "tool_detail",  "tool_mail",
                                  "tool_mailall",   "tool_folder",  "tool_view",    "tool_prev",
                                  "tool_next",      "tool_zoomin",  "tool_zoomout", "tool_actual"};
    // Ties the name table to the enum: one name per kind, in declaration order, indexed by the
    // kind's value.
    static_assert(std::size(names) == static_cast<std::size_t>(ToolKind::ActualSize) + 1);
    return QString::fromLatin1(names[static_cast<int>(kind)]);
}

ToolbarPicture* Toolbar::Add(ToolKind kind, const QString& caption, std::function<void()> action) {
    if (pictures_.size() >= MaxPictures)
        return nullptr;
    auto* picture = new ToolbarPicture(kind, caption, std::move(action), this);
    auto* box = static_cast<QHBoxLayout*>(layout());
    box->insertWidget(box->count() - 1, picture);
    // Each hover lifts the hovered picture and drops all others, so at most one is lifted.
    connect(picture, &ToolbarPicture::hovered, this, [this](ToolbarPicture* hovered) {
        for (ToolbarPicture* p : pictures_)
            p->SetLifted(p == hovered);
    });
    pictures_.append(picture);
    return picture;
}

ToolbarPicture* Toolbar::Find(ToolKind kind) const {
    for (ToolbarPicture* picture : pictures_)
        if (picture->Kind() == kind)
            return picture;
    return nullptr;
}

void Toolbar::AddStretch() {
    auto* box = static_cast<QHBoxLayout*>(layout());
    box->insertStretch(box->count() - 1, 1);
    // With [A, B, end] this gives [A, B, new, end] and sets the end's factor to 0. The new stretch
    // then takes the spare width, and later items stand at the right.
    box->setStretch(box->count() - 1, 0); // the trailing stretch gives way
}

void Toolbar::AddWidget(QWidget* widget) {
    auto* box = static_cast<QHBoxLayout*>(layout());
    widget->setParent(this);
    box->insertWidget(box->count() - 1, widget);
}

void Toolbar::mouseMoveEvent(QMouseEvent* event) {
    // Mouse tracking makes moves over the strip arrive here. Moves over a picture go to the
    // picture, which handles them, so this runs only between pictures.
    for (ToolbarPicture* p : pictures_)
        p->SetLifted(false);
    QWidget::mouseMoveEvent(event);
}

void Toolbar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, QColor(0xF4, 0xF8, 0xFF));
    fill.setColorAt(1, QColor(0xDC, 0xE8, 0xFA));
    painter.fillRect(rect(), fill);
    painter.setPen(QColor(0xA8, 0xBE, 0xE0));
    painter.drawLine(0, height() - 1, width(), height() - 1);
}
