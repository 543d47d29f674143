/*
 * Shows one picture at a time from a list of file names in a folder, with a toolbar for paging and
 * zooming and a row of status panels below. SetFiles stores the folder and list and picks the
 * index, then ShowFile loads that file and fills the position, name and size panels before handing
 * over to ApplyZoom. ApplyZoom scales the loaded image to the current zoom step and sizes the
 * picture label, and LayOut then centres the scroll area on the fixed stage around that label.
 * Paging reloads from disk and resets the zoom, while the zoom actions only rescale the image
 * already held in image_.
 */
#include "catalogue/TPdtImage.h"

#include "core/catalogue/PictureFiles.h"
#include "core/messages/Messages.h"
#include "shell/Toolbar.h"

#include <QDir>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// The stage never grows, so the scroll area is at most 850 by 600 and any larger picture scrolls
// inside it.
constexpr int AreaWidth = 850;
constexpr int AreaHeight = 600;
} // namespace

TPdtImage::TPdtImage(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("商品图片查看"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    toolbar_ = new Toolbar(this);
    toolbar_->Add(ToolKind::Previous, tr("上一张"), [this] { Previous(); });
    toolbar_->Add(ToolKind::Next, tr("下一张"), [this] { Next(); });
    toolbar_->Add(ToolKind::ZoomIn, tr("放大"), [this] { ZoomIn(); });
    toolbar_->Add(ToolKind::ZoomOut, tr("缩小"), [this] { ZoomOut(); });
    toolbar_->Add(ToolKind::ActualSize, tr("实际大小"), [this] { ActualSize(); });
    toolbar_->Add(ToolKind::Close, tr("关闭"), [this] { close(); });
    layout->addWidget(toolbar_);

    // The scroll area is a child of the fixed stage rather than of a layout, so LayOut can place
    // and size it by hand.
    stage_ = new QWidget(this);
    stage_->setFixedSize(AreaWidth, AreaHeight);
    scroll_ = new QScrollArea(stage_);
    scroll_->setAlignment(Qt::AlignCenter);
    // The label has no parent here; setWidget makes the scroll area its owner.
    picture_ = new QLabel;
    picture_->setAlignment(Qt::AlignCenter);
    scroll_->setWidget(picture_);
    layout->addWidget(stage_);

    auto* status = new QWidget(this);
    auto* panels = new QHBoxLayout(status);
    panels->setContentsMargins(2, 2, 2, 2);
    panels->setSpacing(2);
    // Seven fixed-width panels left-aligned by the stretch after them; ShowFile and LayOut write
    // panels 0 to 3 (position, file name, pixel size or the read message, zoom percent).
    for (int width : {50, 200, 150, 100, 50, 50, 50}) {
        auto* panel = new QLabel(status);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setFixedWidth(width);
        panels->addWidget(panel);
        panels_.append(panel);
    }
    panels->addStretch(1);
    layout->addWidget(status);
}

// With auto-transform on, a photo whose EXIF orientation says it is rotated is shown upright; an
// unreadable file gives a null image.
QImage TPdtImage::Load(const QString& path) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
}

void TPdtImage::SetFiles(const QString& folder, const QStringList& files, int index) {
    folder_ = folder;
    files_ = files;
    // Clamps the start index into the list: with 5 files an index of 9 becomes 4 and -2 becomes 0;
    // an empty list gives -1, which ShowFile treats as nothing to show.
    index_ = files_.isEmpty() ? -1 : qBound(0, index, int(files_.size()) - 1);
    ShowFile();
}

void TPdtImage::ShowFile() {
    // Every newly shown file starts at the actual-size step, whatever zoom the previous one had.
    step_ = PictureZoom::ActualStep;
    // With no file, the image and every panel are cleared so no name or size of an earlier list
    // stays visible.
    if (index_ < 0) {
        image_ = QImage();
        picture_->clear();
        for (QLabel* panel : panels_)
            panel->clear();
        return;
    }
    const QString name = files_.at(index_);
    image_ = Load(QDir(folder_).filePath(name));
    // One-based position: the third of five files shows "3/5".
    panels_[0]->setText(QStringLiteral("%1/%2").arg(index_ + 1).arg(files_.size()));
    panels_[1]->setText(name);
    // An unreadable file still shows its position and name; the size panel carries the message
    // instead.
    if (image_.isNull())
        panels_[2]->setText(Messages::CannotReadPicture());
    else
        panels_[2]->setText(QStringLiteral("%1x%2").arg(image_.width()).arg(image_.height()));
    ApplyZoom();
}

void TPdtImage::ApplyZoom() {
    if (image_.isNull()) {
        picture_->setPixmap(QPixmap());
        picture_->setText(Messages::CannotReadPicture());
        // A fixed label size for the message, so LayOut sizes the scroll area around it (220 by
        // 60).
        picture_->resize(200, 40);
    } else {
        // Always scales from the loaded original, so zooming in and out repeatedly does not add
        // blur.
        const QSize size = PictureZoom::Zoomed(image_.size(), step_);
        picture_->setPixmap(QPixmap::fromImage(
            image_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        picture_->resize(size);
    }
    LayOut();
}

void TPdtImage::LayOut() {
    const QSize content = picture_->size();
    // Leaves 20 pixels around the picture, capped at the stage: a 300 by 200 picture gets a 320 by
    // 220 scroll area placed at (265, 190); a larger one fills the stage at (0, 0).
    const int width = qMin(content.width() + 20, AreaWidth);
    const int height = qMin(content.height() + 20, AreaHeight);
    scroll_->setGeometry((AreaWidth - width) / 2, (AreaHeight - height) / 2, width, height);
    panels_[3]->setText(QString::number(PictureZoom::Percent(step_)) + QLatin1Char('%'));
}

void TPdtImage::Previous() {
    if (index_ > 0) {
        --index_;
        ShowFile();
    }
}

void TPdtImage::Next() {
    // The index check keeps an empty list from being paged; the second check stops at the last
    // file.
    if (index_ >= 0 && index_ + 1 < files_.size()) {
        ++index_;
        ShowFile();
    }
}

void TPdtImage::ZoomIn() {
    // Zooming in is refused at the last step, where StepIn returns the same step, or when
    // PictureZoom refuses that step for this image size; ZoomOut has no such check here.
    const int next = PictureZoom::StepIn(step_);
    if (next == step_ || !PictureZoom::Allowed(image_.size(), next))
        return;
    step_ = next;
    ApplyZoom();
}

void TPdtImage::ZoomOut() {
    step_ = PictureZoom::StepOut(step_);
    ApplyZoom();
}

void TPdtImage::ActualSize() {
    step_ = PictureZoom::ActualStep;
    ApplyZoom();
}
