#pragma once

#include <QDialog>
#include <QImage>
#include <QStringList>

class QLabel;
class QScrollArea;
class Toolbar;

// "商品图片查看": one picture of a folder's list with paging and zoom steps.
class TPdtImage : public QDialog {
    Q_OBJECT
public:
    explicit TPdtImage(QWidget* parent = nullptr);

    // The folder's pictures (file names) and the one to show first.
    void SetFiles(const QString& folder, const QStringList& files, int index);
    int CurrentIndex() const { return index_; }
    int ZoomStep() const { return step_; }
    QLabel* Picture() const { return picture_; }
    QLabel* Panel(int i) const { return panels_.value(i); }

    void Previous();
    void Next();
    void ZoomIn();
    void ZoomOut();
    void ActualSize();

    // Reads a picture with its EXIF orientation applied; null when unreadable.
    static QImage Load(const QString& path);

private:
    void ShowFile();
    void ApplyZoom();
    void LayOut();

    QString folder_;
    QStringList files_;
    int index_ = -1;
    int step_ = 7;
    QImage image_;
    Toolbar* toolbar_;
    QWidget* stage_;
    QScrollArea* scroll_;
    QLabel* picture_;
    QList<QLabel*> panels_;
};
