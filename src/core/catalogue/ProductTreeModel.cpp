/*
 * Presents a ProductTree to Qt views as a one-column item model whose indexes carry PdtNode
 * pointers as their internal pointer. The top level has a single row, the tree's root node, and
 * every lower level reads ChildCount and Child straight from the nodes. Follow turns each tree
 * signal into the matching begin or end call, so the tree must signal before it changes and again
 * after. SetTree swaps trees inside a model reset.
 */
#include "core/catalogue/ProductTreeModel.h"

#include "core/catalogue/ProductTree.h"

ProductTreeModel::ProductTreeModel(const ProductTree* tree, QObject* parent)
    : QAbstractItemModel(parent), tree_(tree) {
    Follow(tree);
}

void ProductTreeModel::SetTree(const ProductTree* tree) {
    if (tree == tree_)
        return;
    beginResetModel();
    // Only connections from the old tree to this model are dropped; other receivers keep theirs.
    disconnect(tree_, nullptr, this, nullptr);
    tree_ = tree;
    Follow(tree);
    endResetModel();
}

void ProductTreeModel::Follow(const ProductTree* tree) {
    connect(tree, &ProductTree::nodeAboutToBeInserted, this,
            [this](PdtNode* node, int row) { beginInsertRows(IndexOf(node), row, row); });
    connect(tree, &ProductTree::nodeInserted, this, [this] { endInsertRows(); });
    connect(tree, &ProductTree::nodeAboutToBeRemoved, this,
            [this](PdtNode* node, int row) { beginRemoveRows(IndexOf(node), row, row); });
    connect(tree, &ProductTree::nodeRemoved, this, [this] { endRemoveRows(); });
    connect(tree, &ProductTree::nodeAboutToBeMoved, this, [this](PdtNode* node, int from, int to) {
        const QModelIndex parentIndex = IndexOf(node);
        beginMoveRows(parentIndex, from, from, parentIndex, to);
    });
    connect(tree, &ProductTree::nodeMoved, this, [this] { endMoveRows(); });
    connect(tree, &ProductTree::nodeChanged, this, [this](PdtNode* node) {
        const QModelIndex index = IndexOf(node);
        emit dataChanged(index, index);
    });
    connect(tree, &ProductTree::aboutToBeReset, this, [this] { beginResetModel(); });
    connect(tree, &ProductTree::wasReset, this, [this] { endResetModel(); });
}

PdtNode* ProductTreeModel::NodeAt(const QModelIndex& index) const {
    return index.isValid() ? static_cast<PdtNode*>(index.internalPointer()) : nullptr;
}

QModelIndex ProductTreeModel::IndexOf(const PdtNode* node) const {
    if (!node)
        return {};
    // The row comes from the node's own Row(), so it must agree with the node's place among its
    // siblings.
    return createIndex(node->Row(), 0, const_cast<PdtNode*>(node));
}

QModelIndex ProductTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0)
        return {};
    if (!parent.isValid())
        return row == 0 ? IndexOf(tree_->Root()) : QModelIndex();
    const PdtNode* node = NodeAt(parent);
    return row < node->ChildCount() ? IndexOf(node->Child(row)) : QModelIndex();
}

QModelIndex ProductTreeModel::parent(const QModelIndex& child) const {
    const PdtNode* node = NodeAt(child);
    return node ? IndexOf(node->Parent()) : QModelIndex();
}

int ProductTreeModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return 1;
    // Only column 0 has children.
    if (parent.column() != 0)
        return 0;
    return NodeAt(parent)->ChildCount();
}

int ProductTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant ProductTreeModel::data(const QModelIndex& index, int role) const {
    const PdtNode* node = NodeAt(index);
    if (!node)
        return {};
    const PdtDefineInfo& record = node->Info();
    switch (role) {
    case Qt::DisplayRole:
        return record.ShownName();
    case Qt::ToolTipRole:
        return ProductTree::NodeDirName(record);
    case CodeRole:
        return record.PdtCode;
    case IsCategoryRole:
        return record.SortFlg;
    case ImageRole:
        // OpenCategoryImage is never returned here; a view chooses it itself for expanded
        // categories.
        return record.SortFlg ? ClosedCategoryImage : ProductImage;
    default:
        return {};
    }
}

QHash<int, QByteArray> ProductTreeModel::roleNames() const {
    QHash<int, QByteArray> names = QAbstractItemModel::roleNames();
    names.insert(CodeRole, "code");
    names.insert(IsCategoryRole, "isCategory");
    names.insert(ImageRole, "image");
    return names;
}
