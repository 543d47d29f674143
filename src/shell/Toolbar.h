#pragma once

#include <QList>
#include <QWidget>

#include <functional>

// One picture of a Toolbar: an icon with its caption under it. It lifts by
// one pixel (up and left) while the pointer is over it.
class ToolbarPicture : public QWidget {
    Q_OBJECT
public:
    ToolbarPicture(const QString& picture, const QString& caption, QWidget* parent);
    QString Caption() const { return caption_; }
    bool Lifted() const { return lifted_; }
    void SetLifted(bool lifted);
    QSize sizeHint() const override;

signals:
    void released(ToolbarPicture* picture);
    void hovered(ToolbarPicture* picture);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString picture_;
    QString caption_;
    bool lifted_ = false;
    bool pressed_ = false;
};

// The strip of picture actions at the top of a form, with one callback for
// all of them. The form keeps the pictures it added and compares:
//
//     toolbar_ = new Toolbar(this);
//     save_ = toolbar_->AddPicture(Toolbar::Save, QStringLiteral("保存"));
//     close_ = toolbar_->AddPicture(Toolbar::Close, QStringLiteral("关闭"));
//     toolbar_->InitToolbar([this](QWidget* picture) {
//         if (picture == save_) Save(); else if (picture == close_) close();
//     });
//
// A release over a picture runs the callback (through Dialogs::Guard); a
// press puts the picture back at its home place; the pointer over the strip
// outside the pictures puts every picture back. At most ten pictures. A
// disabled picture is drawn faded, does not lift and reports nothing.
class Toolbar : public QWidget {
    Q_OBJECT
public:
    enum Picture { Add, Change, Delete, Save, SaveClose, Close, Query, Export, Print, Refresh };
    static constexpr int MaxPictures = 10;

    explicit Toolbar(QWidget* parent = nullptr);

    // Returns the new picture, or nullptr when ten are there already.
    QWidget* AddPicture(Picture picture, const QString& caption);
    // A picture of resources/art by name (e.g. "tool_save").
    QWidget* AddPicture(const QString& artName, const QString& caption);
    // Pictures added after this stand at the far right.
    void AddStretch();
    // Any widget (e.g. the hints of an entry form) after what was added so far.
    void AddWidget(QWidget* widget);
    void InitToolbar(std::function<void(QWidget* picture)> callback);

    int Count() const { return static_cast<int>(pictures_.size()); }
    ToolbarPicture* PictureAt(int index) const { return pictures_.value(index); }
    static QString ArtName(Picture picture);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void PictureReleased(ToolbarPicture* picture);

    QList<ToolbarPicture*> pictures_;
    std::function<void(QWidget*)> callback_;
};
