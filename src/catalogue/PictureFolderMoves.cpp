/*
 * Keeps the folder path each tree node had at the last snapshot, so that nodes renamed in the tree
 * can have their picture folders renamed after a save. The snapshot is taken on construction,
 * again when the tree resets, and again after Apply. Nodes about to be removed are dropped from
 * it. PendingMoves compares the last part of each stored path with the node's current folder name,
 * and Apply performs those renames under a given root.
 */
#include "catalogue/PictureFolderMoves.h"

#include "catalogue/PdtNode.h"
#include "catalogue/ProductTree.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

PictureFolderMoves::PictureFolderMoves(ProductTree& tree, QObject* parent)
    : QObject(parent), tree_(tree) {
    connect(&tree_, &ProductTree::nodeAboutToBeRemoved, this, &PictureFolderMoves::Forget);
    connect(&tree_, &ProductTree::wasReset, this, &PictureFolderMoves::Snapshot);
    Snapshot();
}

void PictureFolderMoves::Snapshot() {
    stored_.clear();
    ProductTree::ForEachBelow(tree_.Root(), [this](const PdtNode* node) {
        stored_.insert(node, ProductTree::NodePath(node));
    });
}

// This runs before the removal, so the child at row still exists and its whole subtree can be
// dropped.
void PictureFolderMoves::Forget(PdtNode* parent, int row) {
    const PdtNode* gone = parent->Child(row);
    stored_.remove(gone);
    ProductTree::ForEachBelow(gone, [this](const PdtNode* node) { stored_.remove(node); });
}

QList<PictureFolderMoves::Move> PictureFolderMoves::PendingMoves() const {
    struct Item {
        int depth;
        Move move;
    };
    QList<Item> items;
    // Nodes added since the snapshot have no stored path and are skipped.
    ProductTree::ForEachBelow(tree_.Root(), [&](const PdtNode* node) {
        const auto it = stored_.constFind(node);
        if (it == stored_.constEnd())
            return;
        const QString oldPath = *it;
        const QString newName = ProductTree::NodeDirName(node->Info());
        if (QFileInfo(oldPath).fileName() == newName)
            return;
        // Only the last part of the path changes: "A/B" with a new name "C" moves to "A/C".
        const QString oldParent = oldPath.section(QLatin1Char('/'), 0, -2);
        items.append({node->Depth(), {oldPath, oldParent + QLatin1Char('/') + newName}});
    });
    // Deepest first, so children are renamed while their parents still carry the old names the
    // stored paths use.
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.depth > b.depth; });
    QList<Move> moves;
    for (const Item& item : items)
        moves.append(item.move);
    return moves;
}

QStringList PictureFolderMoves::Apply(const QString& root) {
    QStringList failed;
    QDir base(root);
    for (const Move& move : PendingMoves()) {
        const QString from = base.filePath(move.From);
        // A folder that does not exist is skipped without being reported.
        if (!QFileInfo(from).isDir())
            continue;
        if (QFileInfo::exists(base.filePath(move.To)) || !base.rename(move.From, move.To))
            failed << move.From;
    }
    // Taken again even after failures, so the next save compares against the current names.
    Snapshot();
    return failed;
}
