#pragma once

#include <QObject>

class QWidget;

// F1 anywhere opens the manual on the topic of the form it was pressed in
// (the help topic in the form table of the nearest window up the parent chain
// that has one, the suppliers' topic where that form shows suppliers; the
// first topic otherwise). Installed once on the application, so every form has it without
// code of its own; before login (no help form yet) F1 shows a help window
// made for that showing.
class HelpKey : public QObject {
    Q_OBJECT
public:
    // Installs the filter on the application (once).
    static void Install();
    // The topic F1 opens from `widget`.
    static int TopicFor(const QWidget* widget);
    // Shows the help on the topic of `widget`: the created help form, or
    // before login one made for this showing. False when the help is
    // already open (F1 within it).
    static bool OpenHelpFor(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
