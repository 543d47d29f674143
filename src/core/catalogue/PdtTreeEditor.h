#pragma once

#include <QCoreApplication>
#include <QString>

class CatalogueCache;
class PdtNode;
class ProductTree;

// The tree editor's commands on its own copy of the tree: the checks before
// the node dialog opens, removal with its stock check, moves, the modified
// mark and saving. Each check returns the message to show, or "" to go on.
class PdtTreeEditor {
    Q_DECLARE_TR_FUNCTIONS(PdtTreeEditor)

public:
    explicit PdtTreeEditor(ProductTree& tree) : tree_(tree) {}

    ProductTree& Tree() const { return tree_; }
    bool Modified() const { return modified_; }
    // The form sets it after a confirmed add or change and clears it when shown.
    void SetModified(bool modified) { modified_ = modified; }

    QString CheckAddBeside(const PdtNode* selected) const;
    QString CheckAddUnder(const PdtNode* selected) const;
    QString CheckChange(const PdtNode* selected) const;
    QString CheckDelete(const PdtNode* selected) const;

    // The Yes/No box before a removal: "确认删除" and the question for the node's kind.
    static QString DeleteTitle();
    static QString DeleteQuestion(const PdtNode& node);
    // After the user agreed: refuses while any code of the subtree has stock
    // rows, otherwise removes the node with its subtree and marks the tree.
    QString Delete(PdtNode* node);

    // Mark the tree modified in every case, as the buttons do.
    void MoveUp(PdtNode* node);
    void MoveDown(PdtNode* node);

    // Toolbar save: stores what changed and publishes a copy of the tree as
    // the cache's new master (when given). Returns "保存成功!" or, on a
    // database failure, the no-write message; the tree keeps its changes and
    // stays marked then.
    QString Save(CatalogueCache* cache);
    // Closing the form: as Save() when the tree is marked; "" when there is nothing to save.
    QString SaveOnClose(CatalogueCache* cache);

    static QString SavedMessage();
    static QString SaveFailedMessage();

private:
    ProductTree& tree_;
    bool modified_ = false;
};
