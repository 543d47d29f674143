#pragma once

#include <QObject>

class QWidget;

// Keeps every form on the screen, installed once on the application so forms
// need no code of their own: drop-downs and text fields get a maximum width
// (a long text is cut, the whole of it in the tooltip), and a window being
// shown is shrunk to the screen's available area (down to its layout's
// minimum) and moved inside it.
class ScreenFit : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxFieldWidth = 420;

    static void Install();
    // What the filter does to one field and one window (tests call them too).
    static void LimitField(QWidget* field);
    static void FitWindow(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
