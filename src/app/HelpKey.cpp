#include "app/HelpKey.h"

#include "app/HelpTopics.h"
#include "app/THelpFrm.h"
#include "shell/AppForms.h"
#include "shell/Dialogs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

void HelpKey::Install() {
    static HelpKey* filter = nullptr;
    if (filter)
        return;
    filter = new HelpKey;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}

int HelpKey::TopicFor(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const int topic =
            HelpTopics::TopicOfForm(QString::fromLatin1(w->metaObject()->className()));
        if (topic >= 0)
            return topic;
    }
    return 0;
}

bool HelpKey::OpenHelpFor(const QWidget* widget) {
    auto* help = qobject_cast<THelpFrm*>(AppForms::Instance().Find(QStringLiteral("THelpFrm")));
    if (!help || help->isVisible())
        return false;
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
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
