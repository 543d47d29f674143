/*
 * Paints the navigation panel for one module: the background, the module's picture and name
 * centred, and a column of function buttons beside the picture, each placed by a per-module table
 * of vertical offsets. SetMainFucBg picks the module and resets the hover state. The mouse
 * handlers track which button is under the pointer, draw it as a marker, shift it down while
 * pressed, and on release emit functionChosen with the module and function.
 */
#include "app/TFrmContainer.h"

#include "core/navigation/Navigation.h"
#include "shell/Artwork.h"
#include "shell/FormRegistry.h"

#include <QMouseEvent>
#include <QPainter>

#include <vector>

TFrmContainer::TFrmContainer(QWidget* parent) : QWidget(parent) {
    // Without mouse tracking, move events would arrive only while a button is held, and hovering
    // would mark nothing.
    setMouseTracking(true);
    // As wide as the window allows up to the full background; the picture and
    // the buttons stay centred, so a 1024-pixel screen shows them whole.
    setMinimumSize(MinimumWidth, BackgroundSize.height());
    setMaximumSize(BackgroundSize);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Pixel offsets from the top of the module picture, one row per module and one entry per function.
// For example, module 1, function 2 gives 240. Indexes outside the table give 0.
int TFrmContainer::RowOffset(int module, int function) {
    static const std::vector<std::vector<int>> offsets = {
        {-3, 59, 183, 245, 307},
        {2, 85, 240, 302, 364},
        {2, 85, 240, 302, 364},
        {2, 64, 116, 187, 239, 303, 355, 400},
        {-10, 32, 74, 116, 158, 200, 242, 284, 326, 368, 410},
        {0, 115, 227},
        {-4, 116, 234},
        {3, 96, 172, 250, 348},
        {0, 64, 128, 194, 258, 330, 398},
        {2, 46, 90, 134, 178, 222, 266, 310, 354, 398},
    };
    if (module < 0 || module >= static_cast<int>(offsets.size()) || function < 0 ||
        function >= static_cast<int>(offsets[module].size()))
        return 0;
    return offsets[module][function];
}

void TFrmContainer::SetMainFucBg(int module) {
    // A module out of range is ignored and the current one stays.
    if (module < 0 || module >= Navigation::ModuleCount)
        return;
    selected_ = module;
    markerVisible_ = false;
    hovered_ = -1;
    pressed_ = false;
    update();
}

int TFrmContainer::FunctionCount() const {
    return static_cast<int>(FormRegistry::Program().NavigationRowsOf(selected_).size());
}

QString TFrmContainer::Caption(int function) const {
    const NavigationRow* row = FormRegistry::Program().FindPlace(selected_, function);
    return row ? row->PanelCaption() : QString();
}

QRect TFrmContainer::ModulePictureRect() const {
    const QSize bg = size();
    // Centres the picture together with the marker column and its 2-pixel gap. For a 1000-wide
    // panel with a 300-wide picture and a 200-wide marker, left is (1000−300−200−2)/2 = 249.
    const int left = (bg.width() - ModulePictureSize.width() - MarkerSize.width() - 2) / 2;
    const int top = (bg.height() - ModulePictureSize.height()) / 2;
    return {QPoint(left, top), ModulePictureSize};
}

QRect TFrmContainer::FunctionRect(int function) const {
    // An empty rectangle contains no point, so FunctionAt never matches an invalid index.
    if (function < 0 || function >= FunctionCount())
        return {};
    const QRect picture = ModulePictureRect();
    // right() is left + width − 1, so adding 1 and then 2 puts the button 2 pixels clear of the
    // picture.
    return {QPoint(picture.right() + 1 + 2, picture.top() + RowOffset(selected_, function)),
            MarkerSize};
}

int TFrmContainer::FunctionAt(QPoint point) const {
    for (int i = 0; i < FunctionCount(); ++i)
        if (FunctionRect(i).contains(point))
            return i;
    return -1;
}

void TFrmContainer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    Artwork::Paint(painter, QStringLiteral("panel_bg"), rect());

    const QRect picture = ModulePictureRect();
    Artwork::Paint(painter, QStringLiteral("module%1").arg(selected_), picture);
    QFont nameFont = font();
    nameFont.setBold(true);
    nameFont.setPixelSize(22);
    painter.setFont(nameFont);
    painter.setPen(Qt::white);
    // The module name sits in a 50-pixel band that starts 320 pixels below the picture's top.
    painter.drawText(QRect(picture.left(), picture.top() + 320, picture.width(), 50),
                     Qt::AlignCenter, Navigation::ModuleName(selected_));

    QFont captionFont = font();
    captionFont.setBold(true);
    captionFont.setPixelSize(16);
    painter.setFont(captionFont);
    for (int i = 0; i < FunctionCount(); ++i) {
        QRect box = FunctionRect(i);
        const bool marked = markerVisible_ && i == hovered_;
        if (marked && pressed_)
            box.translate(0, 1);
        Artwork::Paint(painter, marked ? QStringLiteral("marker") : QStringLiteral("func_button"),
                       box);
        painter.setPen(Qt::white);
        painter.drawText(box.adjusted(14, 0, 0, 0), Qt::AlignCenter, Caption(i));
    }
}

void TFrmContainer::mouseMoveEvent(QMouseEvent* event) {
    // While the button is held, the hover is frozen, so the release reports the button that was
    // pressed.
    if (pressed_)
        return;
    const int function = FunctionAt(event->position().toPoint());
    const bool visible = function >= 0;
    if (visible != markerVisible_ || function != hovered_) {
        markerVisible_ = visible;
        // When the pointer leaves every button, hovered_ keeps its last value and only the marker
        // is hidden.
        if (visible)
            hovered_ = function;
        setCursor(visible ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
}

void TFrmContainer::leaveEvent(QEvent*) {
    if (!pressed_ && markerVisible_) {
        markerVisible_ = false;
        update();
    }
}

void TFrmContainer::mousePressEvent(QMouseEvent* event) {
    const int function = FunctionAt(event->position().toPoint());
    if (function < 0)
        return;
    hovered_ = function;
    markerVisible_ = true;
    pressed_ = true;
    update();
}

void TFrmContainer::mouseReleaseEvent(QMouseEvent*) {
    if (!pressed_)
        return;
    pressed_ = false;
    update();
    // Emitted wherever the release happens, even off the buttons, with the function that was
    // pressed; pressed_ is cleared first.
    emit functionChosen(selected_, hovered_);
}
