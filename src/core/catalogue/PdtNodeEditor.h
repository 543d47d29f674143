#pragma once

#include "dao/StyleInfo.h"

#include <QChar>
#include <QCoreApplication>
#include <QString>

class PdtNode;
class ProductTree;

// What the node dialog shows and checks when a node is added beside or under
// the selected node, or changed. Confirm() applies a valid entry to the tree;
// otherwise it returns the message to show and changes nothing.
class PdtNodeEditor {
    Q_DECLARE_TR_FUNCTIONS(PdtNodeEditor)

public:
    enum class Action { Change, AddBeside, AddUnder };

    // `node`: the selected node when adding (null means the root), the node to
    // change otherwise. `sortFlg` is the kind of the node to add; a changed
    // node keeps its own kind.
    PdtNodeEditor(ProductTree& tree, PdtNode* node, Action action, bool sortFlg = false);

    bool IsCategory() const { return sortFlg_; }
    bool IsAdding() const { return action_ != Action::Change; }
    // "类别" or "商品".
    QString KindWord() const;
    // "新增商品信息", "修改类别信息".
    QString HeaderText() const;
    // "商品信息".
    QString Caption() const;
    QString NameLabel() const;
    QString CodeLabel() const;
    // "确认添加" or "确认修改".
    QString ConfirmText() const;
    // Only products bind specification groups.
    bool ShowsBinding() const { return !sortFlg_; }
    QString InitialName() const;
    QString InitialRem() const;
    // The code the dialog proposes: a new code when adding, the node's own when changing.
    QString ProposedCode() const { return proposedCode_; }
    // The groups bound so far: the node's when changing, none when adding.
    StyleList InitialBindings() const;

    // The characters refused in names, since every name becomes a folder name.
    static bool IsRefusedNameChar(QChar c);
    static QString RefusedCharMessage();
    // Appends the group unless it is bound already ("该规格已经存在!").
    static QString BindStyle(StyleList& bound, const StyleInfo& group);

    // Checks the entry (names and codes trimmed) and applies it. With
    // `autoCode` the proposed code is used. Returns "" when the tree changed.
    QString Confirm(const QString& name, const QString& code, const QString& rem, bool autoCode,
                    const StyleList& bindings);
    bool Confirmed() const { return result_ != nullptr; }
    // The added or changed node after a successful Confirm().
    PdtNode* Result() const { return result_; }

private:
    QString CheckCode(const QString& code, bool autoCode) const;

    ProductTree& tree_;
    PdtNode* node_;
    Action action_;
    bool sortFlg_;
    QString proposedCode_;
    PdtNode* result_ = nullptr;
};
