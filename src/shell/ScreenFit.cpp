/*
 * An application-wide event filter that caps the width of drop-downs and line edits when they are
 * polished, and fits each top-level window into its screen's available area when it is shown.
 * Install makes one filter owned by the application. eventFilter sends Polish events on those
 * fields to LimitField and Show events on windows to FitWindow, and then lets every event go on as
 * usual. A dynamic property on each field keeps a repeated Polish from connecting the tooltip a
 * second time.
 */
#include "shell/ScreenFit.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QScreen>

namespace {

// The property LimitField sets on a field it has handled; a field polished again returns at once,
// so its tooltip slot is connected only once.
const char* const limitedMark = "vendaloFieldLimited";
} // namespace

void ScreenFit::Install() {
    // The function-local static remembers the one filter, so a second Install returns without
    // installing another; parented to qApp, the filter is deleted with the application.
    static ScreenFit* filter = nullptr;
    if (filter)
        return;
    filter = new ScreenFit;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}

void ScreenFit::LimitField(QWidget* field) {
    if (field->property(limitedMark).toBool())
        return;
    field->setProperty(limitedMark, true);
    // A field a form made wider on purpose keeps its own minimum.
    const int most = qMax(MaxFieldWidth, field->minimumWidth());
    // The cap only lowers a maximum; a field already narrower keeps its own.
    if (field->maximumWidth() > most)
        field->setMaximumWidth(most);
    if (auto* combo = qobject_cast<QComboBox*>(field)) {
        // Sized by a few characters, not by the longest item.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // A length the form set itself is kept; only the default of zero becomes eight characters.
        if (combo->minimumContentsLength() == 0)
            combo->setMinimumContentsLength(8);
        // The tooltip carries the whole current text that the capped width may cut; it is called
        // once now so the initial text is there too.
        auto tip = [combo] { combo->setToolTip(combo->currentText()); };
        QObject::connect(combo, &QComboBox::currentTextChanged, combo, tip);
        tip();
    } else if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        // Such an inner editor has already been marked and capped above; it only gets no tooltip
        // of its own.
        if (edit->parentWidget() && (qobject_cast<QComboBox*>(edit->parentWidget()) ||
                                     edit->parentWidget()->inherits("QAbstractSpinBox")))
            return; // the box inside a drop-down or spin box
        auto tip = [edit] { edit->setToolTip(edit->text()); };
        QObject::connect(edit, &QLineEdit::textChanged, edit, tip);
        tip();
    }
}

void ScreenFit::FitWindow(QWidget* window) {
    // A window with no screen yet uses the primary one; with no screen at all nothing is changed.
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The frame (caption and borders) takes part of the area too.
    const int frameW = qMax(0, window->frameGeometry().width() - window->width());
    const int frameH = qMax(0, window->frameGeometry().height() - window->height());
    const QSize most(area.width() - frameW, area.height() - frameH);
    // The cap never goes below the window's minimum: with an area of 1366x728 and a frame of
    // 16x39, most is 1350x689, but a window with minimum height 720 keeps 720 and stays taller
    // than the screen rather than break its layout.
    window->setMaximumSize(window->maximumSize().boundedTo(QSize(
        qMax(most.width(), window->minimumWidth()), qMax(most.height(), window->minimumHeight()))));
    // Only shrinks; a window that fits keeps its size.
    if (window->width() > most.width() || window->height() > most.height())
        window->resize(window->size().boundedTo(most));
    QRect frame = window->frameGeometry();
    // The upper bound goes through qMax so it is never below the lower one: area left 0 and right
    // 1365 with a frame 1400 wide give 1365-1400+1 = -34, raised to 0, so the frame's left edge is
    // pinned to the area's left.
    if (!area.contains(frame)) {
        frame.moveLeft(
            qBound(area.left(), frame.left(), qMax(area.left(), area.right() - frame.width() + 1)));
        frame.moveTop(
            qBound(area.top(), frame.top(), qMax(area.top(), area.bottom() - frame.height() + 1)));
        window->move(frame.topLeft());
    }
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Polish &&
        (qobject_cast<QComboBox*>(watched) || qobject_cast<QLineEdit*>(watched)))
        LimitField(static_cast<QWidget*>(watched));
    else if (event->type() == QEvent::Show && watched->isWidgetType() &&
             static_cast<QWidget*>(watched)->isWindow())
        FitWindow(static_cast<QWidget*>(watched));
    // The filter never consumes an event.
    return QObject::eventFilter(watched, event);
}
