#include "app/HelpKey.h"

#include "app/HelpTopics.h"
#include "app/THelpFrm.h"
#include "finance/TFinanceHistoryFrm.h"
#include "parties/TClientMailFrm.h"
#include "shell/AppForms.h"
#include "shell/Dialogs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <memory>

namespace {

// Whether the form shows suppliers rather than clients.
bool ShowsSuppliers(const QWidget* form) {
    if (const auto* history = qobject_cast<const TFinanceHistoryFrm*>(form))
        return history->ShowsSuppliers();
    if (const auto* mail = qobject_cast<const TClientMailFrm*>(form))
        return mail->ForSuppliers();
    return false;
}

} // namespace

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
        const int topic = HelpTopics::TopicOfForm(QString::fromLatin1(w->metaObject()->className()),
                                                  ShowsSuppliers(w));
        if (topic >= 0)
            return topic;
    }
    return 0;
}

bool HelpKey::OpenHelpFor(QWidget* widget) {
    if (qobject_cast<const THelpFrm*>(widget->window()))
        return false;
    auto* help = qobject_cast<THelpFrm*>(AppForms::Instance().Find(QStringLiteral("THelpFrm")));
    std::unique_ptr<THelpFrm> ownHelp;
    if (!help) {
        // Before login: a help window over the one F1 was pressed in, for this showing.
        ownHelp = std::make_unique<THelpFrm>(widget->window());
        help = ownHelp.get();
    } else if (help->isVisible()) {
        return false;
    }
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
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
