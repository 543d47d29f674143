/*
 * Handles F1 for the whole application. eventFilter catches the key for the focused widget,
 * OpenHelpFor picks or makes the help window, and TopicFor walks up the parents, asking the form
 * registry for each class name's topic.
 */
#include "app/HelpKey.h"

#include "app/THelpFrm.h"
#include "shell/AppForms.h"
#include "shell/Dialogs.h"
#include "shell/FormRegistry.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QWidget>

#include <memory>

void HelpKey::Install() {
    // The static pointer turns later calls into no-ops. Parenting the filter to qApp ties its
    // lifetime to the application.
    static HelpKey* filter = nullptr;
    if (filter)
        return;
    filter = new HelpKey;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}

int HelpKey::TopicFor(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const int topic = FormRegistry::Program().HelpTopicOf(
            QString::fromLatin1(w->metaObject()->className()), qobject_cast<const QDialog*>(w));
        // A negative result means that class has no topic, so the search moves on to the parent.
        if (topic >= 0)
            return topic;
    }
    return 0;
}

bool HelpKey::OpenHelpFor(QWidget* widget) {
    // Pressing F1 inside the help window itself opens nothing.
    if (qobject_cast<const THelpFrm*>(widget->window()))
        return false;
    auto* help = qobject_cast<THelpFrm*>(AppForms::Instance().Find(QStringLiteral("THelpFrm")));
    // ownHelp deletes the temporary window when this function returns. A registered help form is
    // not owned here.
    std::unique_ptr<THelpFrm> ownHelp;
    if (!help) {
        // Before login: a help window over the one F1 was pressed in, for this showing.
        ownHelp = std::make_unique<THelpFrm>(widget->window());
        help = ownHelp.get();
    } else if (help->isVisible()) {
        return false;
    }
    // When Admit refuses, the key still counts as handled and no help is shown.
    if (!AppForms::Admit<THelpFrm>())
        return true;
    help->ShowTopic(TopicFor(widget));
    Dialogs::Guard([help] { Dialogs::Current().ShowModal(help); });
    return true;
}

bool HelpKey::eventFilter(QObject* watched, QEvent* event) {
    // Only the widget with the focus (or a window) acts, not each parent the
    // key event travels through.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
        watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget == QApplication::focusWidget() || widget->isWindow() ||
            !QApplication::focusWidget()) {
            OpenHelpFor(widget);
            // The key is consumed even when OpenHelpFor shows nothing.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
