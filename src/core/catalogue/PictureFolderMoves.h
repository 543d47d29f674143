#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class PdtNode;
class ProductTree;

// Keeps a product's picture folder with the product: remembers each node's
// folder path as last stored, and after a save renames the folders of nodes
// whose name or code changed. Nodes removed from the tree are forgotten (their
// folders stay on disk); a reload of the tree takes a new snapshot.
class PictureFolderMoves : public QObject {
    Q_OBJECT
public:
    struct Move {
        QStringList From; // below the picture root, one name per level (NodeNames)
        QStringList To;
    };

    explicit PictureFolderMoves(ProductTree& tree, QObject* parent = nullptr);

    // Remembers the current paths as the stored ones.
    void Snapshot();
    // The renames that bring the stored folders to the tree's paths, deepest
    // first; each renames a folder in place inside its old parent folder, so
    // the parents' renames that follow carry it along.
    QList<Move> PendingMoves() const;
    // Renames the folders under `root` (both paths built by PicturePath) and
    // takes a new snapshot. Returns the old paths below the root that could
    // not be renamed or were refused (a missing old folder is no failure).
    QStringList Apply(const QString& root);

private:
    void Forget(PdtNode* parent, int row);

    ProductTree& tree_;
    QHash<const PdtNode*, QStringList> stored_;
};
