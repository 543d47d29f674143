/*
 * Remembers each node's picture folder path as it was at the last snapshot, keyed by node address,
 * and turns the differences from the current tree into folder renames. Signals from the tree keep
 * the map up to date: removed nodes are dropped before they go, and a reset takes a new snapshot.
 * Apply renames the deepest folders first and then snapshots again, so each later save yields
 * moves only for what changed since.
 */
#include "core/catalogue/PictureFolderMoves.h"

#include "core/catalogue/PdtNode.h"
#include "core/catalogue/PicturePath.h"
#include "core/catalogue/ProductTree.h"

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
        stored_.insert(node, ProductTree::NodeNames(node));
    });
}

void PictureFolderMoves::Forget(PdtNode* parent, int row) {
    // The handler runs before the removal, so the child is still at `row`. Dropping its whole
    // subtree keeps a later node that reuses an old address from matching a stale path.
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
    ProductTree::ForEachBelow(tree_.Root(), [&](const PdtNode* node) {
        const auto it = stored_.constFind(node);
        // Nodes added since the snapshot have no entry and produce no move.
        if (it == stored_.constEnd())
            return;
        const QStringList& oldPath = *it;
        const QString newName = ProductTree::NodeDirName(node->Info());
        // Only the last level is replaced, keeping the old parent names, because the parents' own
        // renames come later.
        if (oldPath.isEmpty() || oldPath.last() == newName)
            return;
        QStringList newPath = oldPath;
        newPath.last() = newName;
        items.append({node->Depth(), {oldPath, newPath}});
    });
    // Example: A renamed A2 and its child B renamed B2 give [A,B]→[A,B2] first, then [A]→[A2]. The
    // stable sort keeps tree order within each depth.
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.depth > b.depth; });
    QList<Move> moves;
    for (const Item& item : items)
        moves.append(item.move);
    return moves;
}

QStringList PictureFolderMoves::Apply(const QString& root) {
    QStringList failed;
    for (const Move& move : PendingMoves()) {
        const PicturePath::Result from = PicturePath::Build(root, move.From);
        // A missing old folder is skipped, not reported.
        if (from.Ok() && !QFileInfo(from.Path).isDir())
            continue;
        const PicturePath::Result to = PicturePath::Build(root, move.To);
        // An existing path or link at the target is never renamed over. The move is listed as
        // failed instead.
        if (!from.Ok() || !to.Ok() || QFileInfo::exists(to.Path) ||
            QFileInfo(to.Path).isSymLink() || !QDir().rename(from.Path, to.Path))
            failed << move.From.join(QLatin1Char('/'));
    }
    // The snapshot is taken even when some moves failed, so those moves are not tried again on the
    // next Apply.
    Snapshot();
    return failed;
}
