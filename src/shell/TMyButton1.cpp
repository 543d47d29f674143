/*
 * A painted push button in one of three artwork styles, built either in place of an existing
 * QPushButton or from a caption and a callback. Both constructors go through Build, which sets
 * built_; a style outside 0 to 2 leaves the widget hidden and unbuilt, and then painting, sizing
 * and clicking do nothing. Mouse release, Space, Return or Enter while focused, and, for a default
 * button, an unmodified Return or Enter reaching its window all end in Click, which runs the
 * callback through Dialogs::Guard. Hover picks the highlighted artwork, and a press shifts the
 * drawing down one pixel.
 */
#include "shell/TMyButton1.h"

#include "shell/Artwork.h"
#include "shell/Dialogs.h"

#include <QCursor>
#include <QKeyEvent>
#include <QLayout>
#include <QPainter>
#include <QPushButton>

TMyButton1::TMyButton1(int style, QPushButton* button)
    : QWidget(button->parentWidget()), replaced_(button) {
    // Font size and size are read before the button is hidden and taken out of its layout.
    const int pointSize = button->font().pointSize();
    const QSize size = button->size();
    button->hide();
    // Artwork slots 0 to 2 are the normal styles and 3 to 5 their highlighted ones, which is why
    // only 0 to 2 are accepted.
    if (style < 0 || style >= 3) {
        hide();
        return;
    }
    // The click is forwarded to the hidden button, so whatever is connected to its clicked signal
    // still runs.
    onClick_ = [target = replaced_] {
        if (target)
            target->click();
    };
    setMinimumSize(button->minimumSize());
    setSizePolicy(button->sizePolicy());
    QLayoutItem* old = nullptr;
    // Inside a layout this widget takes the button's place and the item returned for the button is
    // deleted here; otherwise it takes the button's geometry, or the saved size at the origin when
    // that geometry is invalid.
    if (QWidget* parent = parentWidget(); parent && parent->layout())
        old = parent->layout()->replaceWidget(button, this);
    if (old)
        delete old;
    else
        setGeometry(button->geometry().isValid() ? button->geometry() : QRect({0, 0}, size));
    // A font set in pixels has a point size of -1, which paintEvent and sizeHint treat as no size
    // given.
    Build(style, button->text(), pointSize);
}

TMyButton1::TMyButton1(int style, QWidget* parent, const QString& caption,
                       std::function<void()> onClick, int fontSize)
    : QWidget(parent), onClick_(std::move(onClick)) {
    if (style < 0 || style >= 3) {
        hide();
        return;
    }
    Build(style, caption, fontSize);
}

void TMyButton1::Build(int style, const QString& caption, int fontSize) {
    style_ = style;
    built_ = true;
    caption_ = caption;
    fontSize_ = fontSize;
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setAccessibleName(caption);
    show();
}

void TMyButton1::SetCaption(const QString& caption) {
    caption_ = caption;
    setAccessibleName(caption);
    // sizeHint depends on the caption, so the layout is asked to size the button again.
    updateGeometry();
    update();
}

void TMyButton1::SetDefault(bool isDefault) {
    // Unbuilt or unchanged calls return, so the filter is installed at most once.
    if (!built_ || isDefault == isDefault_)
        return;
    isDefault_ = isDefault;
    // The filter sits on the top-level window, so key presses delivered to the window pass through
    // eventFilter below.
    if (QWidget* top = window(); top && top != this) {
        if (isDefault)
            top->installEventFilter(this);
        else
            top->removeEventFilter(this);
    }
}

void TMyButton1::Click() {
    if (!built_ || !isEnabled() || !onClick_)
        return;
    // The handler may close the form and delete this button; the QPointer turns null then, and the
    // widget is not touched.
    QPointer<TMyButton1> self(this);
    Dialogs::Guard(onClick_);
    // A modal dialog the handler showed swallowed the leave event: look where
    // the pointer is now.
    if (self && highlighted_ && !rect().contains(mapFromGlobal(QCursor::pos()))) {
        highlighted_ = false;
        update();
    }
}

QSize TMyButton1::sizeHint() const {
    if (!built_)
        return {0, 0};
    QFont f = font();
    if (fontSize_ > 0)
        f.setPointSize(fontSize_);
    const int textWidth = QFontMetrics(f).horizontalAdvance(caption_);
    // For example, a caption 60 pixels wide in a font 17 high gives 92x32: the text plus 32 but at
    // least 88, and the height plus 14 but at least 32.
    return {std::max(88, textWidth + 32), std::max(32, QFontMetrics(f).height() + 14)};
}

void TMyButton1::paintEvent(QPaintEvent*) {
    if (!built_)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int shift = pressed_ ? 1 : 0;
    const QRectF area = rect();
    if (highlighted_)
        Artwork::Paint(painter, Artwork::ButtonSlot(style_ + 3), area.translated(0, shift));
    else
        Artwork::Paint(painter, Artwork::ButtonSlot(style_), area);
    QFont f = font();
    if (fontSize_ > 0)
        f.setPointSize(fontSize_);
    else
        f.setPixelSize(std::max(9, height() / 3));
    f.setBold(true);
    painter.setFont(f);
    painter.setPen(isEnabled() ? QColor(Qt::white) : QColor(0xC8, 0xC8, 0xC8));
    painter.drawText(rect().translated(0, shift), Qt::AlignCenter, caption_);
    if (hasFocus()) {
        painter.setPen(QPen(QColor(255, 255, 255, 170), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // The dotted focus frame is inset by 3.5 so its one-pixel line falls on pixel centres.
        painter.drawRoundedRect(QRectF(rect()).adjusted(3.5, 3.5, -3.5, -3.5), 4, 4);
    }
}

void TMyButton1::enterEvent(QEnterEvent*) {
    highlighted_ = true;
    update();
}

void TMyButton1::leaveEvent(QEvent*) {
    highlighted_ = false;
    update();
}

void TMyButton1::mousePressEvent(QMouseEvent*) {
    pressed_ = true;
    update();
}

void TMyButton1::mouseReleaseEvent(QMouseEvent*) {
    // A release clicks only after a press on this button, so a press started elsewhere does
    // nothing.
    if (!pressed_)
        return;
    pressed_ = false;
    update();
    Click();
}

void TMyButton1::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

bool TMyButton1::eventFilter(QObject* watched, QEvent* event) {
    if (isDefault_ && event->type() == QEvent::KeyPress && isVisible() && isEnabled()) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Only an unmodified Return or Enter counts; returning true consumes it, so the window
        // does not handle the key as well.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers() == Qt::NoModifier) {
            Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
