#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QPushButton;

// The program's picture button. Forms lay out ordinary QPushButtons (in a
// layout, with their caption and clicked connections) and replace each with a
// TMyButton1 when they are built:
//
//     auto* save = new QPushButton(tr("保存"), this);
//     layout->addWidget(save);
//     connect(save, &QPushButton::clicked, this, &TMyFrm::saveClicked);
//     new TMyButton1(0, save);   // takes its place, caption, font size and handler
//
// or build one directly: new TMyButton1(0, parent, tr("确定"), [this] { ... });
//
// Looks come from Artwork's slots: style s shows slot s, and slot s + 3 while
// the pointer is over it. A press moves the picture and caption down one
// pixel; the release moves them back and then runs the handler (whichever
// mouse button), through Dialogs::Guard. Space, Enter and Return click it
// when it has focus; SetDefault(true) lets Enter anywhere in its window click
// it. A style of 3 or more builds nothing: the button stays hidden and inert.
// The widget is a child of the parent, which destroys it.
class TMyButton1 : public QWidget {
    Q_OBJECT
public:
    // Replaces `button`: hides it and takes its place in its layout (or its
    // geometry); a click runs button->click(), i.e. its clicked connections.
    TMyButton1(int style, QPushButton* button);
    // fontSize in points; -1: a pixel size of one third of the height.
    TMyButton1(int style, QWidget* parent, const QString& caption,
               std::function<void()> onClick = {}, int fontSize = -1);

    void SetCaption(const QString& caption);
    QString Caption() const { return caption_; }
    bool IsBuilt() const { return built_; }
    bool Highlighted() const { return highlighted_; }
    bool Pressed() const { return pressed_; }
    void SetDefault(bool isDefault);
    // Runs the handler as a release would.
    void Click();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build(int style, const QString& caption, int fontSize);

    int style_ = 0;
    bool built_ = false;
    bool highlighted_ = false;
    bool pressed_ = false;
    bool isDefault_ = false;
    QString caption_;
    int fontSize_ = -1;
    std::function<void()> onClick_;
    QPointer<QPushButton> replaced_;
};
