#pragma once

#include <QObject>

class QWidget;

// F1 anywhere opens the manual on the topic of the form it was pressed in
// (HelpTopics::TopicOfForm of the nearest window up the parent chain that has
// one; the first topic otherwise). Installed once on the application, so every
// form has it without code of its own.
class HelpKey : public QObject {
    Q_OBJECT
public:
    // Installs the filter on the application (once).
    static void Install();
    // The topic F1 opens from `widget`.
    static int TopicFor(const QWidget* widget);
    // Shows the created help form on the topic of `widget`; false when there
    // is no help form yet (before login) or the help is already open.
    static bool OpenHelpFor(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
