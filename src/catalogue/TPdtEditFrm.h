#pragma once

#include "core/catalogue/PdtNodeEditor.h"
#include "dao/StyleInfo.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class TMyButton1;
class TPdtTreeFrm;

// The node dialog of the tree editor: adds a category or product beside or
// under the selected node of a tree frame, or changes the selected node.
// Products also get their specification groups bound here. The checks and the
// change of the tree are PdtNodeEditor's; the dialog shows its texts and messages.
//
//     auto* edit = AppForms::Instance().Get<TPdtEditFrm>();
//     if (edit->ShowEdit(*treeFrame, PdtNodeEditor::Action::AddUnder, /*sortFlg*/ false))
//         ... the tree changed; the new node is selected
class TPdtEditFrm : public QDialog {
    Q_OBJECT
public:
    explicit TPdtEditFrm(QWidget* parent = nullptr);
    ~TPdtEditFrm() override;

    // Shows the dialog modally (through Dialogs) for the frame's selected node;
    // `sortFlg` is the kind of a node to add. True when the user confirmed and
    // the tree changed; the added or changed node is then selected in the frame.
    bool ShowEdit(TPdtTreeFrm& frame, PdtNodeEditor::Action action, bool sortFlg = false);
    bool Confirmed() const { return confirmed_; }

    QLineEdit* NameBox() const { return name_; }
    QLineEdit* CodeBox() const { return code_; }
    QCheckBox* AutoCodeBox() const { return autoCode_; }
    QPlainTextEdit* RemBox() const { return rem_; }
    QWidget* BindingArea() const { return binding_; }
    QListWidget* BoundList() const { return bound_; }
    QListWidget* AllStylesList() const { return all_; }
    QLabel* HeaderLabel() const { return header_; }
    QLabel* NameLabel() const { return nameLabel_; }
    QLabel* CodeLabel() const { return codeLabel_; }
    TMyButton1* ConfirmButton() const { return confirm_; }

    // The buttons' handlers.
    void BindStyle();
    void UnbindStyle();
    void ConfirmClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillAllStyles();
    void FillBound();
    void AutoCodeToggled(bool on);

    std::unique_ptr<PdtNodeEditor> editor_;
    StyleListPtr allStyles_;
    StyleList bindings_;
    bool confirmed_ = false;

    QLabel* header_;
    QLabel* nameLabel_;
    QLineEdit* name_;
    QLabel* codeLabel_;
    QLineEdit* code_;
    QCheckBox* autoCode_;
    QPlainTextEdit* rem_;
    QWidget* binding_;
    QListWidget* bound_;
    QListWidget* all_;
    TMyButton1* confirm_;
    TMyButton1* cancel_;
};
