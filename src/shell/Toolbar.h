#pragma once

#include <QList>
#include <QWidget>

#include <functional>

// What a toolbar picture stands for; each kind has its own artwork.
enum class ToolKind {
    Add,
    Change,
    Delete,
    Save,
    SaveClose,
    Close,
    Query,
    Export,
    Print,
    Refresh,
    Detail,
    Mail,
    MailAll,
    Folder,
    View,
    Previous,
    Next,
    ZoomIn,
    ZoomOut,
    ActualSize,
};

// One picture of a Toolbar: an icon with its caption under it. It lifts by
// one pixel (up and left) while the pointer is over it.
class ToolbarPicture : public QWidget {
    Q_OBJECT
public:
    ToolbarPicture(ToolKind kind, const QString& caption, std::function<void()> action,
                   QWidget* parent);
    ToolKind Kind() const { return kind_; }
    QString Caption() const { return caption_; }
    // Runs the picture's action (through Dialogs::Guard), as a click does.
    void Trigger();
    bool Lifted() const { return lifted_; }
    void SetLifted(bool lifted);
    QSize sizeHint() const override;

signals:
    void hovered(ToolbarPicture* picture);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ToolKind kind_;
    QString caption_;
    std::function<void()> action_;
    bool lifted_ = false;
    bool pressed_ = false;
};

// The strip of picture actions at the top of a form. Each picture is added
// with its kind, caption and action:
//
//     toolbar_ = new Toolbar(this);
//     toolbar_->Add(ToolKind::Save, tr("保存"), [this] { Save(); });
//     toolbar_->Add(ToolKind::Close, tr("关闭"), [this] { close(); });
//     ... toolbar_->Find(ToolKind::Save)->setEnabled(false);
//
// A release over a picture runs its action (through Dialogs::Guard); a press
// puts the picture back at its home place; the pointer over the strip
// outside the pictures puts every picture back. At most ten pictures. A
// disabled picture is drawn faded, does not lift and does nothing.
class Toolbar : public QWidget {
    Q_OBJECT
public:
    static constexpr int MaxPictures = 10;

    explicit Toolbar(QWidget* parent = nullptr);

    // Returns the new picture, or nullptr when ten are there already.
    ToolbarPicture* Add(ToolKind kind, const QString& caption, std::function<void()> action);
    // Pictures added after this stand at the far right.
    void AddStretch();
    // Any widget (e.g. the hints of an entry form) after what was added so far.
    void AddWidget(QWidget* widget);

    int Count() const { return static_cast<int>(pictures_.size()); }
    ToolbarPicture* PictureAt(int index) const { return pictures_.value(index); }
    // The first picture of the kind; nullptr when there is none.
    ToolbarPicture* Find(ToolKind kind) const;
    // The artwork of a kind (a picture of resources/art).
    static QString ArtName(ToolKind kind);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QList<ToolbarPicture*> pictures_;
};
