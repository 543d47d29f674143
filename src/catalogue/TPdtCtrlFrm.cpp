/*
 * Dialog for editing the product tree, with the tree on the left, read-only details of the chosen
 * node in the middle and a column of commands on the right. Edits go to a copy of the catalogue
 * tree through PdtTreeEditor. The copy is taken at construction when the catalogue has loaded,
 * otherwise at the first showing. Saving from the toolbar, or on closing through done, hands the
 * result to the master catalogue. After a successful save, PictureFolderMoves renames the picture
 * folders of renamed nodes under the configured root.
 */
#include "catalogue/TPdtCtrlFrm.h"

#include "catalogue/TPdtEditFrm.h"
#include "core/catalogue/CatalogueCache.h"
#include "core/catalogue/PdtNode.h"
#include "core/catalogue/PictureFiles.h"
#include "core/catalogue/PictureFolderMoves.h"
#include "core/catalogue/ProductTree.h"
#include "core/settings/CommonInfo.h"
#include "dao/SysDao.h"
#include "shell/AppForms.h"
#include "shell/Dialogs.h"
#include "shell/TMyButton1.h"
#include "shell/TPdtTreeFrm.h"
#include "shell/Toolbar.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QShowEvent>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Background for the detail boxes, marking them as not editable.
const QColor ReadOnlyBase(0xEE, 0xF2, 0xF8);

// Caption above a detail box, in the same blue as the hint strip.
QLabel* Caption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: #20448E;"));
    return label;
}

// Details are shown, not edited: readable, reachable by a click, skipped by Tab.
void ShowOnly(QWidget* widget) {
    widget->setFocusPolicy(Qt::ClickFocus);
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Base, ReadOnlyBase);
    widget->setPalette(colours);
}

} // namespace

TPdtCtrlFrm::TPdtCtrlFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("商品树编辑"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 10);
    layout->setSpacing(6);

    toolbar_ = new Toolbar(this);
    toolbar_->Add(ToolKind::Save, tr("保存"), [this] { SaveTree(); });
    toolbar_->Add(ToolKind::Close, tr("关闭"), [this] { close(); });
    layout->addWidget(toolbar_);

    auto* hints = new QLabel(
        tr(" 商品信息节点包括商品名称,商品编号和规格组三部分。如果商品包含规格信息可在节点"
           "编辑窗内进行绑定。\n双击商品树节点可直接进入编辑窗。"),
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

    auto* details = new QGroupBox(tr("产品信息"), this);
    auto* detailsColumn = new QVBoxLayout(details);
    name_ = new QLineEdit(details);
    code_ = new QLineEdit(details);
    styles_ = new QListWidget(details);
    for (QLineEdit* box : {name_, code_}) {
        box->setReadOnly(true);
        ShowOnly(box);
    }
    ShowOnly(styles_);
    detailsColumn->addWidget(Caption(tr("商品名称"), details));
    detailsColumn->addWidget(name_);
    detailsColumn->addSpacing(6);
    detailsColumn->addWidget(Caption(tr("商品编号"), details));
    detailsColumn->addWidget(code_);
    detailsColumn->addSpacing(6);
    detailsColumn->addWidget(Caption(tr("规格组列表"), details));
    detailsColumn->addWidget(styles_, 1);
    details->setMinimumWidth(220);
    body->addWidget(details, 1);

    auto* commands = new QGroupBox(tr("商品树操作"), this);
    auto* commandColumn = new QVBoxLayout(commands);
    commandColumn->setSpacing(6);
    // Each entry gives a caption marked for translation, the handler to call and whether a gap
    // goes above it. The table's order is both the column's order and the Tab order.
    const struct {
        const char* caption;
        void (TPdtCtrlFrm::*handler)();
        bool gapBefore;
    } buttons[] = {
        {QT_TR_NOOP("新增同级商品"), &TPdtCtrlFrm::AddProductBeside, false},
        {QT_TR_NOOP("新增下级商品"), &TPdtCtrlFrm::AddProductUnder, false},
        {QT_TR_NOOP("新增同级类别"), &TPdtCtrlFrm::AddCategoryBeside, false},
        {QT_TR_NOOP("新增下级类别"), &TPdtCtrlFrm::AddCategoryUnder, false},
        {QT_TR_NOOP("修改选择节点"), &TPdtCtrlFrm::ChangeNode, true},
        {QT_TR_NOOP("删除选择节点"), &TPdtCtrlFrm::DeleteNode, false},
        {QT_TR_NOOP("上移选择节点"), &TPdtCtrlFrm::MoveUp, true},
        {QT_TR_NOOP("下移选择节点"), &TPdtCtrlFrm::MoveDown, false},
    };
    QWidget* previous = tree_->View();
    // Tab runs from the filter box into the tree, then through the buttons in the table's order.
    setTabOrder(tree_->FilterBox(), tree_->View());
    for (const auto& b : buttons) {
        if (b.gapBefore)
            commandColumn->addSpacing(10);
        // The member pointer is captured by value, so the lambda does not depend on the loop
        // variable.
        auto* button = new TMyButton1(0, commands, tr(b.caption),
                                      [this, handler = b.handler] { (this->*handler)(); });
        // Each button is 16 pixels wider than its text needs.
        button->setFixedWidth(button->sizeHint().width() + 16);
        commandColumn->addWidget(button);
        setTabOrder(previous, button);
        previous = button;
    }
    commandColumn->addStretch(1);
    body->addWidget(commands);

    // Built at login before the catalogue has loaded: the copy to edit is
    // taken at the first showing then.
    if (CommonInfo::Instance().Catalogue().MasterLoaded())
        TakeEditTree();
    else
        tree_->InitTree();
    // A double-click opens the node editor instead of expanding or collapsing the node.
    tree_->View()->setExpandsOnDoubleClick(false);
    connect(tree_, &TPdtTreeFrm::NodeChosen, this, &TPdtCtrlFrm::ShowDetails);
    // Keys moving through the tree show the details too.
    connect(tree_->View()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { ShowDetails(tree_->SelectedNode()); });
    connect(tree_->View(), &QTreeView::doubleClicked, this,
            [this] { Dialogs::Guard([this] { ChangeNode(); }); });
    resize(820, 560);
}

TPdtCtrlFrm::~TPdtCtrlFrm() = default;

// The edit copy must exist before the editor and the folder tracker are bound to it. The tracker
// takes its snapshot of folder names here, so later renames are measured from this point.
void TPdtCtrlFrm::TakeEditTree() {
    tree_->InitEditTree();
    editor_ = std::make_unique<PdtTreeEditor>(tree_->EditTree());
    folderMoves_ = new PictureFolderMoves(tree_->EditTree(), this);
}

void TPdtCtrlFrm::showEvent(QShowEvent* event) {
    // The mark stays set only when saving on the last close failed: those
    // changes are still to be stored.
    // Reset on showing, not when the window system shows it again (restored from the task bar).
    if (!event->spontaneous()) {
        // Without its copy (the catalogue did not load) the editor cannot work.
        if (!editor_ && !Dialogs::Guard([this] { TakeEditTree(); }))
            QTimer::singleShot(0, this, &QDialog::reject);
        // Stale details are cleared first, because ShowDetails leaves the boxes untouched when
        // nothing is selected.
        name_->clear();
        code_->clear();
        styles_->clear();
        ShowDetails(tree_->SelectedNode()); // the node still selected from last time
        tree_->View()->setFocus();
    }
    QDialog::showEvent(event);
}

void TPdtCtrlFrm::ShowDetails(const PdtNode* node) {
    // With no node, the boxes keep what they already hold.
    if (!node)
        return;
    const PdtDefineInfo& record = node->Info();
    name_->setText(record.ShownName());
    code_->setText(record.PdtCode);
    styles_->clear();
    for (const StyleInfo& style : record.Styles)
        styles_->addItem(style.StyleName);
}

// Shared by the four add commands. The editor first checks whether a node may go beside or under
// the selection; a refusal is shown and nothing opens. Only an accepted edit dialog marks the tree
// modified and shows the details of the new selection.
void TPdtCtrlFrm::AddNode(bool category, bool under) {
    PdtNode* selected = tree_->SelectedNode();
    const QString refused =
        under ? editor_->CheckAddUnder(selected) : editor_->CheckAddBeside(selected);
    if (!refused.isEmpty()) {
        Dialogs::Warn(refused);
        return;
    }
    auto* dialog = AppForms::Instance().Reach<TPdtEditFrm>();
    // No editing dialog could be reached, so nothing happens.
    if (!dialog)
        return;
    using Action = PdtNodeEditor::Action;
    // A cancelled dialog leaves earlier changes marked.
    if (dialog->ShowEdit(*tree_, under ? Action::AddUnder : Action::AddBeside, category)) {
        editor_->SetModified(true);
        ShowDetails(tree_->SelectedNode());
    }
}

void TPdtCtrlFrm::AddProductBeside() {
    AddNode(false, false);
}

void TPdtCtrlFrm::AddProductUnder() {
    AddNode(false, true);
}

void TPdtCtrlFrm::AddCategoryBeside() {
    AddNode(true, false);
}

void TPdtCtrlFrm::AddCategoryUnder() {
    AddNode(true, true);
}

void TPdtCtrlFrm::ChangeNode() {
    const QString refused = editor_->CheckChange(tree_->SelectedNode());
    if (!refused.isEmpty()) {
        Dialogs::Warn(refused);
        return;
    }
    auto* dialog = AppForms::Instance().Reach<TPdtEditFrm>();
    if (!dialog)
        return;
    if (dialog->ShowEdit(*tree_, PdtNodeEditor::Action::Change))
        editor_->SetModified(true);
    // Refreshed whether or not the dialog was accepted.
    ShowDetails(tree_->SelectedNode());
}

void TPdtCtrlFrm::DeleteNode() {
    PdtNode* selected = tree_->SelectedNode();
    const QString refused = editor_->CheckDelete(selected);
    if (!refused.isEmpty()) {
        Dialogs::Warn(refused);
        return;
    }
    if (!Dialogs::Current().Question(PdtTreeEditor::DeleteTitle(),
                                     PdtTreeEditor::DeleteQuestion(*selected)))
        return;
    // Taken before the deletion, since the selected node is not used after Delete.
    PdtNode* parent = selected->Parent();
    const QString inStock = editor_->Delete(selected);
    // A non-empty message is shown and the selection is left as it is.
    if (!inStock.isEmpty()) {
        Dialogs::Warn(inStock);
        return;
    }
    // The parent is selected and shown in place of the deleted node.
    tree_->ShowNode(parent);
    ShowDetails(parent);
}

void TPdtCtrlFrm::MoveUp() {
    PdtNode* node = tree_->SelectedNode();
    // The row before the move tells whether the editor actually moved the node. At the edge of its
    // siblings the row stays the same and the tree is left alone.
    const int row = node->Row();
    editor_->MoveUp(node);
    if (node->Row() != row) {
        tree_->ExpandAll();
        tree_->ShowNode(node);
    }
}

void TPdtCtrlFrm::MoveDown() {
    PdtNode* node = tree_->SelectedNode();
    const int row = node->Row();
    editor_->MoveDown(node);
    if (node->Row() != row) {
        tree_->ExpandAll();
        tree_->ShowNode(node);
    }
}

void TPdtCtrlFrm::ShowSaveResult(const QString& message) {
    // Only the exact saved message counts as success and triggers the folder renames; an empty
    // message shows nothing.
    if (message == PdtTreeEditor::SavedMessage()) {
        Dialogs::Info(message);
        MovePictureFolders();
    } else if (!message.isEmpty()) {
        Dialogs::Warn(message);
    }
}

void TPdtCtrlFrm::MovePictureFolders() {
    const PdtDirInfo dirs = SysDao().GetPdtDirSetting();
    // Without a picture root the snapshot is taken again anyway, so the next save compares against
    // the names just saved.
    if (!PictureFiles::RootIsSet(dirs.PdtRootDir)) {
        folderMoves_->Snapshot();
        return;
    }
    // Lists the old relative paths of the folders that could not be renamed.
    const QStringList failed = folderMoves_->Apply(dirs.PdtRootDir);
    if (!failed.isEmpty())
        Dialogs::Warn(tr("以下商品图片目录未能随商品改名,请手工处理:\n%1")
                          .arg(failed.join(QLatin1Char('\n'))));
}

void TPdtCtrlFrm::SaveTree() {
    // Handing the saved tree to the master here too: otherwise closing without
    // further changes would leave every other form on the old tree for the run.
    ShowSaveResult(editor_->Save(&CommonInfo::Instance().Catalogue()));
}

void TPdtCtrlFrm::SaveOnClose() {
    // Never shown this run: nothing was edited (the editor comes with the first showing).
    if (!editor_)
        return;
    Dialogs::Guard(
        [this] { ShowSaveResult(editor_->SaveOnClose(&CommonInfo::Instance().Catalogue())); });
}

// Every way of ending the dialog that passes through done saves the tree first and only then
// closes.
void TPdtCtrlFrm::done(int result) {
    SaveOnClose();
    QDialog::done(result);
}
