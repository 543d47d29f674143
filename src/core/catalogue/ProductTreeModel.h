#pragma once

#include <QAbstractItemModel>

class PdtNode;
class ProductTree;

// Item model over a ProductTree: one column, a single top row for the root
// "所有类别", the nodes below it. Follows the tree's changes as they happen;
// SetTree() shows another tree (a reading form taking a newer master).
class ProductTreeModel : public QAbstractItemModel {
    Q_OBJECT

public:
    enum Role {
        CodeRole = Qt::UserRole + 1, // PdtCode
        IsCategoryRole,              // SortFlg
        // Picture index: 0 category (1 when the view shows it open), 2 product.
        ImageRole,
    };
    enum Image { ClosedCategoryImage = 0, OpenCategoryImage = 1, ProductImage = 2 };

    explicit ProductTreeModel(const ProductTree* tree, QObject* parent = nullptr);

    const ProductTree* Tree() const { return tree_; }
    void SetTree(const ProductTree* tree);
    // The node of an index of this model; null for the invalid index.
    PdtNode* NodeAt(const QModelIndex& index) const;
    QModelIndex IndexOf(const PdtNode* node) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void Follow(const ProductTree* tree);

    const ProductTree* tree_;
};
