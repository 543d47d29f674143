#pragma once

#include "core/catalogue/PdtNode.h"
#include "dao/PdtDefineInfo.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// One code a node changes from and to when a category's code changes.
struct CodeChange {
    PdtNode* Node = nullptr;
    QString OldCode;
    QString NewCode;
};

// The rows one save wrote to ProductDefine.
struct SaveCounts {
    int Inserted = 0;
    int Updated = 0;
    int Deleted = 0;
};

// The catalogue as a tree under the fixed root "所有类别" (code "P"): loading
// from and saving to the database, the code scheme, and the edits of the tree
// editor. Views observe it through ProductTreeModel, which follows the signals.
//
// Code scheme: a node's code is its parent's code and its sequence number with
// at least two digits (P01, P0103, P010312). A new node's number is one more
// than the largest among its siblings of this run, 1 when it has none.
class ProductTree : public QObject {
    Q_OBJECT

public:
    explicit ProductTree(QObject* parent = nullptr);
    ~ProductTree() override;

    PdtNode* Root() const { return root_.get(); }
    // Largest sequence number directly under the root.
    int TopMaxCodeInt() const { return root_->Info().MaxChildCodeInt; }
    // Nodes under the root (the root is not counted).
    int NodeCount() const;

    // Revision of the contents this copy holds; each published master is one higher.
    int TreeRevision() const { return treeRevision_; }
    void SetTreeRevision(int revision) { treeRevision_ = revision; }

    // Replaces the contents with the stored tree: two statements, siblings in
    // PdtIndex order; rows whose parent is not reached are left out.
    // Database failures throw DbError.
    void LoadTree();
    // Takes over the other tree's nodes, counters and stored state; records
    // are shared until changed. The revision is not taken over.
    void AssignFrom(const ProductTree& other);

    // The code proposed for a new node beside (asChild false) or under the node;
    // no node means the root. Beside the root: "0".
    QString NewCode(const PdtNode* node, bool asChild) const;
    // Beside a first-level node (or the root) means under the root.
    PdtNode* AddSibling(PdtNode* node, const QString& name, const QString& code, const QString& rem,
                        bool sortFlg, const StyleList& styles);
    PdtNode* AddChild(PdtNode* node, const QString& name, const QString& code, const QString& rem,
                      bool sortFlg, const StyleList& styles);
    // Not for the root. A changed code is carried down: see CodeChanges.
    void ModifyNode(PdtNode* node, const QString& name, const QString& code, const QString& rem,
                    const StyleList& styles);
    // What giving `node` the code `newCode` changes: the node, and every child
    // whose code still starts with its parent's old code takes the new prefix,
    // recursively. Children's ParentCode follows their parent in any case.
    QList<CodeChange> CodeChanges(const PdtNode* node, const QString& newCode) const;
    // False (and nothing changes) for the root and at the ends.
    bool MoveUp(PdtNode* node);
    bool MoveDown(PdtNode* node);
    // Removes the node with its subtree; not the root.
    void DeleteNode(PdtNode* node);

    // Writes to ProductDefine and PdtStyle what changed since the tree was
    // loaded or last saved: new nodes are inserted, changed ones updated by Id,
    // removed ones (and rows the tree never showed) deleted; a product's
    // bindings are rewritten only when they or its code changed. One
    // transaction: on failure (DbError) the stored catalogue is as it was.
    // Refuses when another save was made since this tree's contents were loaded.
    SaveCounts SaveTree();

    // Another node of this tree or a stored row (other than `self`'s own)
    // carries `code`. `self` is null for a node still to be added.
    bool IsCodeUsed(const PdtNode* self, const QString& code) const;
    // Another node of this tree carries `code`.
    bool IsCodeInTree(const QString& code, const PdtNode* except = nullptr) const;
    // Applying the changes would give a code that another node or stored row has.
    bool CodesClash(const QList<CodeChange>& changes) const;

    PdtNode* FindCode(const QString& code) const;
    // The codes of the node and every node below it.
    static QStringList SubtreeCodes(const PdtNode* node);

    // "[P01]服装"
    static QString NodeDirName(const PdtDefineInfo& record);
    // "[P]所有类别/[P01]服装/[P0101]衬衫"; "0" for no node.
    static QString NodePath(const PdtNode* node);
    // The same as one name per level, from the root node down; empty for no node.
    static QStringList NodeNames(const PdtNode* node);
    // Follows first children from the root; the root when the tree is empty.
    PdtNode* FirstLeaf() const;
    // One folder per node under `rootDir` (made when missing), nested like the
    // tree, each path built by PicturePath. False when a folder could not be
    // made or a node's name cannot name a folder (the others are made).
    bool CreatePictureDirs(const QString& rootDir) const;

    // n with at least two digits: 1 → "01", 10 → "10", 100 → "100".
    static QString N2(int n);

    // Visits every node under the root, parents before children, in tree order.
    static void ForEachBelow(const PdtNode* node, const std::function<void(const PdtNode*)>& visit);

signals:
    void nodeAboutToBeInserted(PdtNode* parent, int row);
    void nodeInserted();
    void nodeAboutToBeRemoved(PdtNode* parent, int row);
    void nodeRemoved();
    // `to` as QAbstractItemModel::beginMoveRows counts it.
    void nodeAboutToBeMoved(PdtNode* parent, int from, int to);
    void nodeMoved();
    void nodeChanged(PdtNode* node);
    void aboutToBeReset();
    void wasReset();

private:
    static std::unique_ptr<PdtNode> NewRoot();
    static std::unique_ptr<PdtNode> Clone(const PdtNode& source, PdtNode* parent);
    void Replace(std::unique_ptr<PdtNode> root);
    void SwapWithNext(PdtNode* node);

    std::unique_ptr<PdtNode> root_;
    int treeRevision_ = 0;
    // The database's catalogue revision when this tree's contents were loaded.
    qint64 storedRevision_ = 0;
    // Stored rows that are no node of the tree any more (removed nodes, and
    // rows the loaded tree could not place): the next save deletes them.
    std::vector<std::shared_ptr<const PdtDefineInfo>> removed_;
};
