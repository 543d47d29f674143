#pragma once

#include "core/catalogue/BarcodeLookup.h"

#include <QWidget>

#include <memory>

class PdtDefineInfo;
class PdtNode;
class ProductTree;
class ProductTreeFilter;
class ProductTreeModel;
class QLineEdit;
class QModelIndex;
class QTreeView;

// The product tree frame every product form embeds: a title strip, a filter
// box that narrows the tree to nodes whose name or code contains the typed
// text (or whose variant has it as barcode), and the tree. Enter in the
// filter box (a scanner ends its code so) chooses the product of the
// barcode, with BarcodeScanned, or of the code typed; when nothing matches
// it says so and keeps the box's focus. A form that only reads the catalogue shows the shared
// master tree itself (no copy); the tree editor works on its own copy.
//
//     tree_ = new TPdtTreeFrm(this);
//     tree_->InitTree();                         // at creation, after login
//     connect(tree_, &TPdtTreeFrm::NodeChosen, this, &MyForm::ProductChosen);
//     tree_->SyncTree();                         // in the form's showEvent
//     const PdtDefineInfo& pdt = tree_->GetSelectedPdt();
class TPdtTreeFrm : public QWidget {
    Q_OBJECT
public:
    explicit TPdtTreeFrm(QWidget* parent = nullptr);
    ~TPdtTreeFrm() override;

    // Shows the shared master tree, selects the root and opens it one level;
    // before the catalogue has loaded, the bare root.
    void InitTree();
    // For the tree editor: as InitTree() on an editable copy of the master,
    // which the frame keeps for its life (SyncTree() leaves it alone).
    void InitEditTree();
    // Takes the current master (loading it when it is not yet) when it was
    // replaced since; true when it did. Throws DbError.
    bool SyncTree();

    // The selected node's record; the root's when nothing is selected.
    const PdtDefineInfo& GetSelectedPdt() const;
    // The selected node; the root when nothing is selected.
    PdtNode* SelectedNode() const;
    void SelectNode(const PdtNode* node);

    // For the tree editor: selects the node, clearing the filter first when
    // the filter hides it.
    void ShowNode(const PdtNode* node);
    // Opens every category (after a move, so the user sees where the node went).
    void ExpandAll();

    const ProductTree& Tree() const { return *tree_; }
    // The editor's copy; only after InitEditTree().
    ProductTree& EditTree() const;
    QTreeView* View() const { return view_; }
    QLineEdit* FilterBox() const { return filter_; }

signals:
    // The user picked a node (click, or keys moving the selection).
    void NodeChosen(PdtNode* node);
    // A barcode was entered in the filter box: after NodeChosen of its product.
    void BarcodeScanned(const ScannedVariant& variant);

private:
    void ShowTree(const ProductTree* tree);
    void SelectRoot();
    void FilterChanged(const QString& text);
    void FilterEntered();
    // The variant whose barcode `text` is; none when there is none or it
    // cannot be asked (a failed look-up only narrows less).
    std::optional<ScannedVariant> Scanned(const QString& text) const;
    PdtNode* NodeOf(const QModelIndex& viewIndex) const;
    QModelIndex ViewIndexOf(const PdtNode* node) const;

    // The shown tree: the shared master, or own_ in the editor.
    std::shared_ptr<const ProductTree> shared_;
    std::unique_ptr<ProductTree> own_;
    const ProductTree* tree_;
    ProductTreeModel* model_;
    ProductTreeFilter* proxy_;
    QLineEdit* filter_;
    QTreeView* view_;
};
