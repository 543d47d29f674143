/*
 * Builds the product tree frame: a title strip, a filter box, and a tree view that reads a
 * ProductTreeModel through a ProductTreeFilter proxy, with a delegate choosing each row's picture.
 * The tree shown is owned either by shared_ (the catalogue's master) or by own_ (the editor's
 * copy), and tree_ points at whichever one the model was given. ShowTree hands the model a new
 * tree and reselects the root. Typing re-filters and re-expands the tree. Enter looks up a barcode
 * or a code and emits NodeChosen and BarcodeScanned. Clicks and activations map proxy indexes back
 * to nodes.
 */
#include "shell/TPdtTreeFrm.h"

#include "core/catalogue/CatalogueCache.h"
#include "core/catalogue/ProductTree.h"
#include "core/catalogue/ProductTreeFilter.h"
#include "core/catalogue/ProductTreeModel.h"
#include "core/settings/CommonInfo.h"
#include "shell/Artwork.h"
#include "shell/Dialogs.h"

#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QSvgRenderer>
#include <QTreeView>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// Draws the Artwork picture into a transparent 16×16 pixmap, so every tree icon has the same fixed
// size.
QIcon TreeIcon(const QString& name) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    Artwork::Paint(painter, name, QRectF(0, 0, 16, 16));
    return QIcon(pixmap);
}

// Closed and open categories differ by picture; the view knows which is open.
class TreeImageDelegate : public QStyledItemDelegate {
public:
    TreeImageDelegate(QTreeView* view)
        : QStyledItemDelegate(view), view_(view),
          closed_(TreeIcon(QStringLiteral("tree_category"))),
          open_(TreeIcon(QStringLiteral("tree_category_open"))),
          product_(TreeIcon(QStringLiteral("tree_product"))) {}

protected:
    // The open picture is used only while the view has this proxy index expanded. Every
    // non-category row gets the product picture.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->features |= QStyleOptionViewItem::HasDecoration;
        const bool category = index.data(ProductTreeModel::IsCategoryRole).toBool();
        option->icon = !category ? product_ : view_->isExpanded(index) ? open_ : closed_;
        option->decorationSize = QSize(16, 16);
    }

private:
    QTreeView* view_;
    QIcon closed_, open_, product_;
};

class TitleStrip : public QLabel {
public:
    explicit TitleStrip(QWidget* parent)
        : QLabel(QStringLiteral("  ") + TPdtTreeFrm::tr("商品类别"), parent) {
        setFixedHeight(26);
        setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    }

protected:
    // The background is drawn and the painter is ended first. Only one painter may be active on
    // the widget, and QLabel opens its own to draw the caption on top.
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        Artwork::Paint(painter, QStringLiteral("tree_title"), QRectF(rect()));
        painter.end();
        QLabel::paintEvent(event);
    }
};

} // namespace

// The model needs a valid tree at construction. tree_ therefore points into the default-built
// shared_ tree, which relies on shared_ being declared before tree_ and model_.
TPdtTreeFrm::TPdtTreeFrm(QWidget* parent)
    : QWidget(parent), shared_(std::make_shared<const ProductTree>()), tree_(shared_.get()),
      model_(new ProductTreeModel(tree_, this)), proxy_(new ProductTreeFilter(this)),
      filter_(new QLineEdit(this)), view_(new QTreeView(this)) {
    proxy_->setSourceModel(model_);
    filter_->setPlaceholderText(tr("输入名称、编码或条码筛选"));
    filter_->setClearButtonEnabled(true);
    view_->setModel(proxy_);
    view_->setHeaderHidden(true);
    view_->setItemDelegate(new TreeImageDelegate(view_));
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setUniformRowHeights(true);
    view_->header()->setStretchLastSection(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(new TitleStrip(this));
    layout->addWidget(filter_);
    layout->addWidget(view_, 1);
    setMinimumWidth(200);

    connect(filter_, &QLineEdit::textChanged, this, &TPdtTreeFrm::FilterChanged);
    // FilterEntered calls BarcodeLookup::Find without a try of its own, so its exceptions go to
    // Dialogs::Guard.
    connect(filter_, &QLineEdit::returnPressed, this,
            [this] { Dialogs::Guard([this] { FilterEntered(); }); });
    // A click and an activation both report the node. An invalid index becomes the root through
    // NodeOf.
    connect(view_, &QTreeView::clicked, this,
            [this](const QModelIndex& index) { emit NodeChosen(NodeOf(index)); });
    connect(view_, &QTreeView::activated, this,
            [this](const QModelIndex& index) { emit NodeChosen(NodeOf(index)); });
}

// The explicit deletes are needed because, as children, these objects would only be deleted in
// ~QObject, after shared_ and own_ have already been destroyed.
TPdtTreeFrm::~TPdtTreeFrm() {
    // The view and its model go before the tree they show.
    delete view_;
    delete proxy_;
    delete model_;
}

// tree_ changes before the model resets, so code that reads tree_ during the reset already sees
// the new tree.
void TPdtTreeFrm::ShowTree(const ProductTree* tree) {
    tree_ = tree;
    model_->SetTree(tree);
    SelectRoot();
}

void TPdtTreeFrm::InitTree() {
    // Forms are built before the catalogue has loaded: until then the tree
    // is the bare root, taken over by SyncTree when the form shows. The tree
    // shown so far goes only once the model has let go of it.
    std::shared_ptr<const ProductTree> master = CommonInfo::Instance().Catalogue().MasterTree();
    // After the move and the swap, the locals own and master hold the previous tree until the
    // closing brace. Dropping own_ also ends edit mode, so SyncTree works again afterwards.
    std::unique_ptr<ProductTree> own = std::move(own_);
    std::swap(shared_, master);
    ShowTree(shared_.get());
}

void TPdtTreeFrm::InitEditTree() {
    auto copy = std::make_unique<ProductTree>();
    const ProductTree& master = CommonInfo::Instance().MasterTree();
    copy->AssignFrom(master);
    copy->SetTreeRevision(master.TreeRevision());
    own_ = std::move(copy);
    ShowTree(own_.get());
    // shared_ is released only after the model shows the copy, so the shared tree is never freed
    // while it is on screen.
    shared_.reset();
}

ProductTree& TPdtTreeFrm::EditTree() const {
    if (!own_)
        throw std::logic_error("TPdtTreeFrm::EditTree before InitEditTree");
    return *own_;
}

// The editor's copy is never replaced. Pointer equality means the master has not been swapped
// since the last call; a new master object is swapped in, shown, and reported with true.
bool TPdtTreeFrm::SyncTree() {
    if (own_)
        return false;
    std::shared_ptr<const ProductTree> master = CommonInfo::Instance().SharedMasterTree();
    if (master == shared_)
        return false;
    // The old tree goes once the view no longer shows it.
    std::swap(shared_, master);
    ShowTree(shared_.get());
    return true;
}

void TPdtTreeFrm::SelectRoot() {
    const QModelIndex root = ViewIndexOf(tree_->Root());
    view_->setCurrentIndex(root);
    view_->expand(root);
}

// When the model gives no node (an invalid index, or nothing selected), the root stands in, so
// callers never receive null.
PdtNode* TPdtTreeFrm::NodeOf(const QModelIndex& viewIndex) const {
    PdtNode* node = model_->NodeAt(proxy_->mapToSource(viewIndex));
    return node ? node : tree_->Root();
}

QModelIndex TPdtTreeFrm::ViewIndexOf(const PdtNode* node) const {
    return proxy_->mapFromSource(model_->IndexOf(node));
}

PdtNode* TPdtTreeFrm::SelectedNode() const {
    return NodeOf(view_->currentIndex());
}

const PdtDefineInfo& TPdtTreeFrm::GetSelectedPdt() const {
    return SelectedNode()->Info();
}

// A node that is filtered out, or is not in the shown tree, maps to an invalid index, and the
// selection stays as it was.
void TPdtTreeFrm::SelectNode(const PdtNode* node) {
    const QModelIndex index = ViewIndexOf(node);
    if (!index.isValid())
        return;
    view_->setCurrentIndex(index);
    view_->scrollTo(index);
}

// Clearing the filter triggers FilterChanged. Once the tree is unfiltered, the node is visible and
// can be selected.
void TPdtTreeFrm::ShowNode(const PdtNode* node) {
    if (!ViewIndexOf(node).isValid() && !filter_->text().isEmpty())
        filter_->clear();
    SelectNode(node);
}

void TPdtTreeFrm::ExpandAll() {
    view_->expandAll();
}

std::optional<ScannedVariant> TPdtTreeFrm::Scanned(const QString& text) const {
    try {
        return BarcodeLookup::Find(*tree_, text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The selection is read before re-filtering and restored afterwards, if its node is still visible.
// The barcode's product code is passed along so that this product stays visible. Whitespace-only
// text counts as empty: all categories close and the root opens one level.
void TPdtTreeFrm::FilterChanged(const QString& text) {
    const PdtNode* selected = SelectedNode();
    const std::optional<ScannedVariant> scanned = Scanned(text);
    proxy_->SetFilterText(text, scanned ? scanned->Node->Info().PdtCode : QString());
    if (text.trimmed().isEmpty()) {
        view_->collapseAll();
        view_->expand(ViewIndexOf(tree_->Root()));
    } else {
        view_->expandAll();
    }
    SelectNode(selected);
}

// The barcode is tried first, then the code. The node must be visible under the current filter.
// The warning appears only when the filter leaves the root with no children. When other nodes
// still match, the text is just selected for the next scan.
void TPdtTreeFrm::FilterEntered() {
    const QString text = filter_->text().trimmed();
    if (text.isEmpty())
        return;
    const std::optional<ScannedVariant> scanned = BarcodeLookup::Find(*tree_, text);
    // ScannedVariant holds a const node, and NodeChosen takes a mutable one.
    PdtNode* node = scanned ? const_cast<PdtNode*>(scanned->Node) : tree_->FindCode(text);
    if (node && ViewIndexOf(node).isValid()) {
        SelectNode(node);
        emit NodeChosen(node);
        if (scanned)
            emit BarcodeScanned(*scanned);
    } else if (!proxy_->hasChildren(ViewIndexOf(tree_->Root()))) {
        Dialogs::Warn(tr("没有条码或编码为“%1”的商品!").arg(text));
    }
    // The next scan replaces the text.
    filter_->setFocus();
    filter_->selectAll();
}
