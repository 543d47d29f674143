/*
 * Manages picture folders laid out after the product tree. Clicking a node in the left tree lists
 * the files of that node's folder under the stored root, and the selected file is previewed. That
 * file can be deleted, renamed or opened in the picture viewer, and new pictures can be added to
 * the folder. info_ holds the stored root folder and the creation flag (1 after the folder
 * structure was built, -1 when it must be rebuilt); it is reread on each program-initiated show
 * and written back by Store after the steps that may change it. folder_ and place_ are set
 * together, only when a clicked node's folder exists, and the file commands check folder_ or the
 * selection before touching files. Handlers reached from signals, the timer, the preview filter
 * and drops run inside Dialogs::Guard.
 */
#include "catalogue/TPdtDirFrm.h"

#include "catalogue/TPdtImage.h"
#include "catalogue/TPdtRootDirEditFrm.h"
#include "core/catalogue/PdtNode.h"
#include "core/catalogue/PictureFiles.h"
#include "core/catalogue/ProductTree.h"
#include "core/messages/Messages.h"
#include "dao/SysDao.h"
#include "shell/AppForms.h"
#include "shell/Dialogs.h"
#include "shell/TMyButton1.h"
#include "shell/TPdtTreeFrm.h"
#include "shell/TQryFrm.h"
#include "shell/Toolbar.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QShowEvent>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// The preview label's fixed size; PreviewRow asks PictureFiles::PreviewSize to fit each picture
// into the label's size.
constexpr int PreviewWidth = 234;
constexpr int PreviewHeight = 321;

QString NoFolderMessage() {
    return QCoreApplication::translate("TPdtDirFrm", "当前商品节点图片目录不存在！");
}

// Finds an already registered form of type Form in AppForms by its Qt class name; qobject_cast
// yields null when none is registered or the object found has another type, and EditRoot and
// OpenViewer then create their own child dialog.
template <class Form> Form* ProgramForm() {
    return qobject_cast<Form*>(
        AppForms::Instance().Find(QString::fromLatin1(Form::staticMetaObject.className())));
}

} // namespace

TPdtDirFrm::TPdtDirFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("商品图片管理"));
    setAcceptDrops(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 10);
    layout->setSpacing(6);

    toolbar_ = new Toolbar(this);
    toolbar_->Add(ToolKind::Folder, tr("根目录设定"), [this] { RootSetting(); });
    toolbar_->Add(ToolKind::View, tr("查看图片"), [this] { ViewPicture(); });
    toolbar_->Add(ToolKind::Close, tr("关闭"), [this] { close(); });
    layout->addWidget(toolbar_);

    auto* hints = new QLabel(
        tr("提示1： 商品图片管理功能为根据商品树结构建立商品图片目录，并根据商品规格信息"
           "规范定义图片文件名。\n提示2：双击文件列表或图片预览可直接进入商品图片浏览窗。"),
        this);
    hints->setWordWrap(true);
    hints->setContentsMargins(12, 6, 12, 6);
    hints->setStyleSheet(QStringLiteral("background: #E4ECF7; color: #20448E;"));
    layout->addWidget(hints);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(10, 0, 10, 0);
    body->setSpacing(12);
    layout->addLayout(body, 1);
    tree_ = new TPdtTreeFrm(this);
    tree_->setFixedWidth(250);
    body->addWidget(tree_);

    auto* right = new QVBoxLayout;
    body->addLayout(right, 1);
    auto* basics = new QGroupBox(tr("商品基本信息"), this);
    auto* basicsLayout = new QVBoxLayout(basics);
    qry_ = new TQryFrm(basics);
    qry_->SetupQryFrm({}, {}, false, false, false);
    basicsLayout->addWidget(qry_);
    right->addWidget(basics);

    auto* columns = new QHBoxLayout;
    right->addLayout(columns, 1);
    auto* listBox = new QGroupBox(tr("商品图片文件列表"), this);
    auto* listLayout = new QVBoxLayout(listBox);
    files_ = new QListWidget(listBox);
    // Names only: a folder of hundreds of pictures lists at once; a picture
    // is read when it is previewed.
    files_->setUniformItemSizes(true);
    files_->setMinimumWidth(200);
    listLayout->addWidget(files_);
    columns->addWidget(listBox, 1);

    auto* previewBox = new QGroupBox(tr("图片预览"), this);
    auto* previewLayout = new QVBoxLayout(previewBox);
    preview_ = new QLabel(previewBox);
    preview_->setFixedSize(PreviewWidth, PreviewHeight);
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setFrameShape(QFrame::StyledPanel);
    preview_->installEventFilter(this);
    previewLayout->addWidget(preview_);
    previewLayout->addStretch(1);
    columns->addWidget(previewBox);

    auto* commands = new QGroupBox(tr("基本操作"), this);
    auto* commandColumn = new QVBoxLayout(commands);
    commandColumn->setSpacing(6);
    freeName_ = new QLineEdit(tr("自定义商品名称"), commands);
    number_ = new QLineEdit(QStringLiteral("1"), commands);
    // Only whole numbers from 1 to 9999 can be typed, but the box can still be left empty, which
    // RenameBySpec treats as 1.
    number_->setValidator(new QIntValidator(1, 9999, number_));
    // previous is the last widget in the tab chain, so each button and field added by the lambdas
    // below follows the one before it, after the chain filter box, tree view, file list set on the
    // next lines.
    QWidget* previous = files_;
    setTabOrder(tree_->FilterBox(), tree_->View());
    setTabOrder(tree_->View(), files_);
    QList<TMyButton1*> buttons;
    // The member-function pointer lets each button's lambda call its handler on this; buttons
    // collects them so they can share one width afterwards.
    const auto addButton = [&](const char* caption, void (TPdtDirFrm::*handler)()) {
        auto* button =
            new TMyButton1(0, commands, tr(caption), [this, handler] { (this->*handler)(); });
        buttons.append(button);
        commandColumn->addWidget(button);
        setTabOrder(previous, button);
        previous = button;
    };
    const auto addField = [&](const char* caption, QLineEdit* box) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(tr(caption), commands));
        row->addWidget(box);
        commandColumn->addLayout(row);
        setTabOrder(previous, box);
        previous = box;
    };
    // QT_TR_NOOP only marks the captions for translation; tr(caption) inside addButton and
    // addField translates them at run time.
    addButton(QT_TR_NOOP("按商品树结构生成图片目录"), &TPdtDirFrm::BuildFolders);
    addButton(QT_TR_NOOP("重新设定商品目录根目录"), &TPdtDirFrm::ResetRoot);
    addButton(QT_TR_NOOP("打开当前节点目录"), &TPdtDirFrm::OpenFolder);
    addButton(QT_TR_NOOP("向此目录添加商品图片"), &TPdtDirFrm::AddPictures);
    addButton(QT_TR_NOOP("删除选定文件"), &TPdtDirFrm::DeleteFile);
    commandColumn->addSpacing(8);
    addButton(QT_TR_NOOP("自定义命名图片文件"), &TPdtDirFrm::RenameFree);
    addField(QT_TR_NOOP("自定义名称："), freeName_);
    commandColumn->addSpacing(8);
    addButton(QT_TR_NOOP("按当前规格重命名图片文件"), &TPdtDirFrm::RenameBySpec);
    addField(QT_TR_NOOP("命名序号："), number_);
    // One width for the column: 180 or the widest caption's.
    int buttonWidth = 180;
    for (TMyButton1* button : std::as_const(buttons))
        buttonWidth = std::max(buttonWidth, button->sizeHint().width());
    for (TMyButton1* button : std::as_const(buttons))
        button->setFixedWidth(buttonWidth);
    auto* note = new QLabel(tr("命名序号为一个商品有多张图片\n的序号(单张默认为1)"), commands);
    note->setStyleSheet(QStringLiteral("color: #666666;"));
    commandColumn->addWidget(note);
    commandColumn->addStretch(1);
    columns->addWidget(commands);

    // Single shot, half a second: after each program-initiated show the root and rebuild questions
    // come once the window is up; showEvent starts it and hideEvent stops it.
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setInterval(500);
    connect(timer_, &QTimer::timeout, this, [this] {
        timer_->stop();
        Dialogs::Guard([this] { OfferRebuild(); });
    });

    tree_->InitTree();
    // The node handler runs under Dialogs::Guard like the other handlers reached from signals.
    connect(tree_, &TPdtTreeFrm::NodeChosen, this,
            [this](PdtNode* node) { Dialogs::Guard([this, node] { NodeClicked(node); }); });
    connect(files_, &QListWidget::currentRowChanged, this, &TPdtDirFrm::PreviewRow);
    connect(files_, &QListWidget::itemDoubleClicked, this,
            [this] { Dialogs::Guard([this] { OpenViewer(); }); });
    resize(1000, 680);
}

TPdtDirFrm::~TPdtDirFrm() = default;

void TPdtDirFrm::showEvent(QShowEvent* event) {
    // Only program-initiated shows reread the settings; a window-system restore keeps the current
    // state. A stored root that is no longer a folder is cleared and the flag set to -1 and
    // stored, so the timer's OfferRebuild then asks for a new root.
    if (!event->spontaneous()) {
        Dialogs::Guard([this] {
            ReadSettings();
            if (PictureFiles::RootIsSet(info_.PdtRootDir) && !QFileInfo(info_.PdtRootDir).isDir()) {
                Dialogs::Info(tr("您设定商品图片根目录检测失败,请检查是否已被移除,"
                                 "并重新进行设定!"));
                info_.PdtRootDir.clear();
                info_.PdtCreateFlg = -1;
                Store();
            }
            timer_->start();
            tree_->SyncTree();
        });
    }
    QDialog::showEvent(event);
}

void TPdtDirFrm::hideEvent(QHideEvent* event) {
    // The question the timer would ask belongs to the form while it is shown
    // (a minimised window is still open).
    if (!event->spontaneous())
        timer_->stop();
    QDialog::hideEvent(event);
}

void TPdtDirFrm::ReadSettings() {
    info_ = SysDao().GetPdtDirSetting();
}

void TPdtDirFrm::Store() {
    SysDao().SetPdtDirSetting(info_);
}

// Asks for a root only when none is set. info_ is stored in every case, even when the user
// declines, and the result is whether a root is set afterwards.
bool TPdtDirFrm::EnsureRoot() {
    if (!PictureFiles::RootIsSet(info_.PdtRootDir) &&
        Dialogs::Current().Question(tr("确认商品树根目录设定"),
                                    tr("您还未为您的商品树设定根目录,是否现在设定?")))
        EditRoot();
    Store();
    return PictureFiles::RootIsSet(info_.PdtRootDir);
}

// With a root set and the flag not 1, offers to build the whole folder structure. After a root
// change EditRoot has set the flag to -1, so the next node click comes here instead of listing
// files.
void TPdtDirFrm::OfferRebuild() {
    if (EnsureRoot() && info_.PdtCreateFlg != 1 &&
        Dialogs::Current().Question(tr("确认商品树目录结构重建"),
                                    tr("您已设定了商品树图片根目录,但还未重建整个商品"
                                       "树目录结构,是否现在进行重建?")))
        BuildTree();
    Store();
}

// Returns false without asking when AppForms::Admit refuses the root form. The form edits info_ in
// place through the pointer and is reused across calls; a changed root sets the flag to -1 because
// nothing is built under the new folder yet. Nothing is stored here; callers call Store.
bool TPdtDirFrm::EditRoot() {
    if (!AppForms::Admit<TPdtRootDirEditFrm>())
        return false;
    if (!rootForm_)
        rootForm_ = ProgramForm<TPdtRootDirEditFrm>();
    if (!rootForm_)
        rootForm_ = new TPdtRootDirEditFrm(this);
    const QString before = info_.PdtRootDir;
    rootForm_->SetInfo(&info_);
    Dialogs::Current().ShowModal(rootForm_);
    const bool changed = info_.PdtRootDir != before;
    if (changed)
        info_.PdtCreateFlg = -1;
    return changed;
}

// Creates folders for the whole edit tree under the root: the flag becomes 1 on success, or -1
// with a warning naming the root. The caller stores the flag.
void TPdtDirFrm::BuildTree() {
    if (tree_->Tree().CreatePictureDirs(info_.PdtRootDir)) {
        info_.PdtCreateFlg = 1;
    } else {
        info_.PdtCreateFlg = -1;
        Dialogs::Warn(
            tr("无法在“%1”下建立商品图片目录,请检查该目录是否可写!").arg(info_.PdtRootDir));
    }
}

void TPdtDirFrm::BuildFolders() {
    if (!EnsureRoot())
        return;
    BuildTree();
    // Stored before the message so the new flag persists; success is reported only when the flag
    // really became 1.
    Store();
    if (info_.PdtCreateFlg == 1)
        Dialogs::Info(tr("建立商品树图片目录成功!"));
}

void TPdtDirFrm::ResetRoot() {
    if (EditRoot()) {
        Store();
        Dialogs::Info(tr("重新设定商品树根目录完成!"));
    }
}

// Asks before replacing a root that is already set. A rebuild is then offered only when the flag
// is -1, which EditRoot sets on a change and showEvent sets when the root folder has vanished.
void TPdtDirFrm::RootSetting() {
    if (!PictureFiles::RootIsSet(info_.PdtRootDir))
        EditRoot();
    else if (Dialogs::Current().Question(tr("确认重新设置"),
                                         tr("您已经设定过商品图片根目录,是否要重新设置?")))
        EditRoot();
    if (PictureFiles::RootIsSet(info_.PdtRootDir) && info_.PdtCreateFlg == -1 &&
        Dialogs::Current().Question(tr("确认商品树目录结构重建"),
                                    tr("您已设定了新的商品树图片根目录,还未重建整个"
                                       "商品树目录结构,是否现在进行重建?")))
        BuildTree();
    Store();
}

// Null nodes are ignored, and until the structure is built (flag not 1) a click only offers the
// rebuild. An existing folder becomes folder_ and place_, the query frame shows the node's
// product, and its files are listed. A missing folder is created on request, and NodeClicked runs
// again so the new folder is then listed.
void TPdtDirFrm::NodeClicked(const PdtNode* node) {
    if (!node)
        return;
    if (info_.PdtCreateFlg != 1) {
        OfferRebuild();
        return;
    }
    const PictureFolder place = PictureFiles::NodeFolder(info_.PdtRootDir, node);
    const PicturePath::Result path = place.Path();
    if (!path.Ok()) {
        Dialogs::Warn(path.Error);
        return;
    }
    if (QFileInfo(path.Path).isDir()) {
        folder_ = path.Path;
        place_ = place;
        qry_->SetQryProduct(&node->Info(), false);
        ShowFiles();
        return;
    }
    if (!Dialogs::Current().Question(tr("确认生成"),
                                     tr("此商品或类别节点图片目录不存在,是否生成这个目录?")))
        return;
    const QString error = PictureFiles::CreateNodeFolders(info_.PdtRootDir, node);
    if (error.isEmpty()) {
        Dialogs::Info(tr("生成完毕!"));
        NodeClicked(node);
    } else {
        Dialogs::Warn(error);
    }
}

// The list and the preview are cleared first, so an empty folder_ leaves both blank. The row named
// select is chosen, or row 0 when select is empty or absent; setCurrentRow fires
// currentRowChanged, so PreviewRow shows it. For example, after adding a.jpg, select is "a.jpg"
// and that row is previewed.
void TPdtDirFrm::ShowFiles(const QString& select) {
    files_->clear();
    preview_->clear();
    if (folder_.isEmpty())
        return;
    files_->addItems(PictureFiles::ListPictures(folder_));
    if (files_->count() == 0)
        return;
    const auto found = files_->findItems(select, Qt::MatchExactly);
    files_->setCurrentRow(found.isEmpty() ? 0 : files_->row(found.first()));
}

void TPdtDirFrm::PreviewRow(int row) {
    preview_->clear();
    // Row -1 arrives when the list is cleared.
    if (row < 0 || folder_.isEmpty())
        return;
    const QImage image = TPdtImage::Load(QDir(folder_).filePath(files_->item(row)->text()));
    if (image.isNull()) {
        preview_->setText(Messages::CannotReadPicture());
        return;
    }
    // PreviewSize already gives the fitted size, so the scaling itself ignores the aspect ratio.
    const QSize size = PictureFiles::PreviewSize(image.size(), preview_->size());
    preview_->setPixmap(
        QPixmap::fromImage(image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

QString TPdtDirFrm::SelectedFile() const {
    const QListWidgetItem* item = files_->currentItem();
    return item ? item->text() : QString();
}

// Tells the user and returns false when no file is selected or no node folder is current.
bool TPdtDirFrm::HasSelectedFile() {
    if (!SelectedFile().isEmpty() && !folder_.isEmpty())
        return true;
    Dialogs::Info(tr("请先在文件列表中选择一个图片文件!"));
    return false;
}

void TPdtDirFrm::OpenFolder() {
    if (folder_.isEmpty() || !QFileInfo(folder_).isDir()) {
        Dialogs::Info(NoFolderMessage());
        return;
    }
    // Gives a chance to set the root or rebuild before the folder is opened in the system file
    // browser.
    OfferRebuild();
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder_)))
        Dialogs::Warn(tr("无法打开目录“%1”!").arg(folder_));
}

void TPdtDirFrm::AddPictures() {
    if (folder_.isEmpty() || !QFileInfo(folder_).isDir()) {
        Dialogs::Info(NoFolderMessage());
        return;
    }
    const QStringList paths = Dialogs::Current().OpenFiles(
        tr("添加商品图片"), QString(),
        tr("所有支持的图片格式 (*.jpg *.bmp *.gif *.png);;JPG图片 (*.jpg);;BMP图片 "
           "(*.bmp);;GIF图片 (*.gif);;PNG图片 (*.png)"));
    AddFiles(paths);
}

void TPdtDirFrm::AddFiles(const QStringList& paths) {
    // An empty list (a cancelled file dialog, or a drop with no picture files) returns silently,
    // before the folder check.
    if (paths.isEmpty())
        return;
    if (folder_.isEmpty() || !QFileInfo(folder_).isDir()) {
        Dialogs::Info(NoFolderMessage());
        return;
    }
    const PictureFiles::AddResult result = PictureFiles::AddPictures(paths, place_);
    // Selects the first copied file; value(0) gives an empty name when nothing was copied, so row
    // 0 is selected then.
    ShowFiles(result.Added.value(0));
    QStringList notes;
    if (!result.Skipped.isEmpty())
        notes << tr("以下文件在此目录中已存在,未复制:\n%1")
                     .arg(result.Skipped.join(QLatin1Char('\n')));
    if (!result.Failed.isEmpty())
        notes << tr("以下文件无法复制:\n%1").arg(result.Failed.join(QLatin1Char('\n')));
    if (!notes.isEmpty())
        Dialogs::Warn(notes.join(QStringLiteral("\n\n")));
}

void TPdtDirFrm::DeleteFile() {
    if (!HasSelectedFile())
        return;
    const QString name = SelectedFile();
    if (!Dialogs::Current().Question(Messages::ConfirmDeleteTitle(),
                                     tr("确认将图片文件“%1”移到回收站吗？").arg(name)))
        return;
    // The row is kept so the selection stays in place after the reload, clamped to the last row.
    // For example, deleting row 4 of 5 selects the new row 3. The list is reloaded even when the
    // move failed.
    const int row = files_->currentRow();
    if (!PictureFiles::MoveToTrash(place_, name))
        Dialogs::Warn(tr("无法将文件“%1”移到回收站,文件未删除!").arg(name));
    ShowFiles();
    if (files_->count() > 0)
        files_->setCurrentRow(qMin(row, files_->count() - 1));
}

void TPdtDirFrm::RenameFree() {
    if (!HasSelectedFile())
        return;
    // CheckFreeName returns an empty string when the name is accepted, otherwise the message to
    // show.
    const QString refused = PictureFiles::CheckFreeName(freeName_->text());
    if (!refused.isEmpty()) {
        Dialogs::Info(refused);
        return;
    }
    const QString message = PictureFiles::Rename(place_, SelectedFile(), freeName_->text());
    if (!message.isEmpty()) {
        Dialogs::Warn(message);
        return;
    }
    // SelectedFile() still gives the old name here, because the list is reloaded only in
    // ShowFiles; the old file's extension is put on the new name to find and select the renamed
    // row.
    ShowFiles(PictureFiles::WithExtensionOf(freeName_->text(), SelectedFile()));
}

void TPdtDirFrm::RenameBySpec() {
    if (!HasSelectedFile())
        return;
    const QString picture = qry_->GetChosenPictureName();
    const PdtDefineInfo* product = qry_->Product();
    // An empty picture name or "0" is treated as having no spec, like a missing product.
    if (picture.isEmpty() || picture == QStringLiteral("0") || !product) {
        Dialogs::Info(tr("此商品没有规格信息,无法按规格重命名!"));
        return;
    }
    // An empty number box counts as 1, the single-picture default.
    const QString number = number_->text().isEmpty() ? QStringLiteral("1") : number_->text();
    const QString base = PictureFiles::SpecName(product->Pdt_FullName, picture, number);
    const QString message = PictureFiles::Rename(place_, SelectedFile(), base);
    if (!message.isEmpty()) {
        Dialogs::Warn(message);
        return;
    }
    ShowFiles(PictureFiles::WithExtensionOf(base, SelectedFile()));
}

void TPdtDirFrm::ViewPicture() {
    if (SelectedFile().isEmpty()) {
        Dialogs::Info(tr("当前无可查看对象!"));
        return;
    }
    OpenViewer();
}

// Returns silently without a selection, a folder or AppForms::Admit's consent. The viewer gets
// every listed name and the current row. After it closes, the list follows the viewer's last index
// when that index is a valid row.
void TPdtDirFrm::OpenViewer() {
    if (SelectedFile().isEmpty() || folder_.isEmpty() || !AppForms::Admit<TPdtImage>())
        return;
    if (!viewer_)
        viewer_ = ProgramForm<TPdtImage>();
    if (!viewer_)
        viewer_ = new TPdtImage(this);
    QStringList names;
    for (int i = 0; i < files_->count(); ++i)
        names << files_->item(i)->text();
    viewer_->SetFiles(folder_, names, files_->currentRow());
    Dialogs::Current().ShowModal(viewer_);
    if (viewer_->CurrentIndex() >= 0 && viewer_->CurrentIndex() < files_->count())
        files_->setCurrentRow(viewer_->CurrentIndex());
}

bool TPdtDirFrm::eventFilter(QObject* watched, QEvent* event) {
    // The event is still passed on to QDialog; double-clicking the preview opens the viewer like
    // double-clicking the list.
    if (watched == preview_ && event->type() == QEvent::MouseButtonDblClick)
        Dialogs::Guard([this] { OpenViewer(); });
    return QDialog::eventFilter(watched, event);
}

void TPdtDirFrm::dragEnterEvent(QDragEnterEvent* event) {
    // Any drag carrying URLs is accepted here; the filtering happens on drop.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TPdtDirFrm::dropEvent(QDropEvent* event) {
    QStringList paths;
    // Only local files whose names match the picture name filters are kept; other dropped items
    // are ignored without a message.
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile() && QDir::match(PictureFiles::NameFilters(), url.fileName()))
            paths << url.toLocalFile();
    event->acceptProposedAction();
    Dialogs::Guard([this, paths] { AddFiles(paths); });
}
