#pragma once

#include "core/catalogue/PdtTreeEditor.h"

#include <QDialog>

#include <memory>

class PdtNode;
class PictureFolderMoves;
class QLineEdit;
class QListWidget;
class TPdtTreeFrm;
class Toolbar;

// The product tree editor ("商品树编辑"): the form's own copy of the product
// tree, the details of the clicked node and the eight commands. Changes stay
// in the copy until the toolbar's save or closing the form stores the whole
// tree and hands it to the master, so other forms' trees follow when shown.
// The node dialog is TPdtEditFrm; the checks are PdtTreeEditor's.
class TPdtCtrlFrm : public QDialog {
    Q_OBJECT
public:
    explicit TPdtCtrlFrm(QWidget* parent = nullptr);
    ~TPdtCtrlFrm() override;

    TPdtTreeFrm* TreeFrame() const { return tree_; }
    bool Modified() const { return editor_->Modified(); }
    QLineEdit* NameBox() const { return name_; }
    QLineEdit* CodeBox() const { return code_; }
    QListWidget* StyleList() const { return styles_; }

    // The buttons' handlers, in the panel's order.
    void AddProductBeside();
    void AddProductUnder();
    void AddCategoryBeside();
    void AddCategoryUnder();
    void ChangeNode();
    void DeleteNode();
    void MoveUp();
    void MoveDown();
    // The toolbar's save picture.
    void SaveTree();
    // Stores the tree when it holds unsaved changes, as closing the form does.
    // The main window calls it when the program ends.
    void SaveOnClose();

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The editable copy of the master and what works on it.
    void TakeEditTree();
    void AddNode(bool category, bool under);
    void ShowDetails(const PdtNode* node);
    void ShowSaveResult(const QString& message);
    // After a save: the picture folders of renamed nodes follow them.
    void MovePictureFolders();

    TPdtTreeFrm* tree_;
    std::unique_ptr<PdtTreeEditor> editor_;
    QLineEdit* name_;
    QLineEdit* code_;
    QListWidget* styles_;
    Toolbar* toolbar_;
    PictureFolderMoves* folderMoves_;
};
