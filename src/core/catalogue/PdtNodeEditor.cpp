/*
 * Backs the dialog that adds or changes a category or product node. The constructor fixes the
 * action, whether the node is a category, and the proposed code. The text accessors pick labels
 * from these. Confirm checks the name, then the code through CheckCode, then applies the change to
 * the tree and keeps the affected node in result_.
 */
#include "core/catalogue/PdtNodeEditor.h"

#include "core/catalogue/ProductTree.h"
#include "dao/FinanceDao.h"

#include <algorithm>

PdtNodeEditor::PdtNodeEditor(ProductTree& tree, PdtNode* node, Action action, bool sortFlg)
    : tree_(tree), node_(node ? node : tree.Root()), action_(action), sortFlg_(sortFlg) {
    // The tree places a node beside the root under it; the code follows.
    if (action_ == Action::AddBeside && node_->IsRoot())
        action_ = Action::AddUnder;
    if (action_ == Action::Change) {
        sortFlg_ = node_->Info().SortFlg;
        proposedCode_ = node_->Info().PdtCode;
    } else {
        // The proposed code depends on whether the new node goes under node_ or beside it.
        proposedCode_ = tree_.NewCode(node_, action_ == Action::AddUnder);
    }
}

QString PdtNodeEditor::KindWord() const {
    return sortFlg_ ? tr("类别") : tr("商品");
}

QString PdtNodeEditor::HeaderText() const {
    if (sortFlg_)
        return IsAdding() ? tr("新增类别信息") : tr("修改类别信息");
    return IsAdding() ? tr("新增商品信息") : tr("修改商品信息");
}

QString PdtNodeEditor::Caption() const {
    return sortFlg_ ? tr("类别信息") : tr("商品信息");
}

QString PdtNodeEditor::NameLabel() const {
    return sortFlg_ ? tr("类别名称") : tr("商品名称");
}

QString PdtNodeEditor::CodeLabel() const {
    return sortFlg_ ? tr("类别编码") : tr("商品编码");
}

QString PdtNodeEditor::ConfirmText() const {
    return IsAdding() ? tr("确认添加") : tr("确认修改");
}

QString PdtNodeEditor::InitialName() const {
    // A stored name of "0" counts as no name, so the default new-name text is offered instead.
    if (!IsAdding() && node_->Info().Pdt_Name != QStringLiteral("0"))
        return node_->Info().Pdt_Name;
    return sortFlg_ ? tr("新类别名称") : tr("新商品名称");
}

QString PdtNodeEditor::InitialRem() const {
    if (!IsAdding() && node_->Info().Rem != QStringLiteral("0"))
        return node_->Info().Rem;
    return {};
}

StyleList PdtNodeEditor::InitialBindings() const {
    return IsAdding() ? StyleList() : node_->Info().Styles;
}

bool PdtNodeEditor::IsRefusedNameChar(QChar c) {
    // These are the characters refused in a name; Confirm applies the same test to the whole
    // trimmed name.
    return QStringLiteral("\"*/:<>?\\|").contains(c);
}

QString PdtNodeEditor::RefusedCharMessage() {
    return tr("抱歉,商品名称中不能包含/:*?\"<>|这些字符,否则建立商品图片目录时候将于"
              "Windows文件系统冲突 !");
}

QString PdtNodeEditor::BindStyle(StyleList& bound, const StyleInfo& group) {
    // Groups are matched by Id; a duplicate leaves `bound` unchanged and returns the message.
    for (const StyleInfo& style : bound) {
        if (style.Id == group.Id)
            return tr("该规格已经存在!");
    }
    bound.append(group);
    return {};
}

QString PdtNodeEditor::CheckCode(const QString& code, bool autoCode) const {
    const QString inUse = sortFlg_ ? tr("此类别编码已经存在,请输入不同的类别编码!")
                                   : tr("此商品编码已经存在,请输入不同的商品编码!");
    // When adding, self is null, so no existing node's code is exempt from the use check.
    const PdtNode* self = IsAdding() ? nullptr : node_;
    if (autoCode) {
        // The proposed code is the node's own when changing. When adding, only
        // the tree is asked: stored rows of nodes deleted in this run are
        // rewritten by the next save.
        return IsAdding() && tree_.IsCodeInTree(code) ? inUse : QString();
    }
    if (code.isEmpty())
        return sortFlg_ ? tr("类别编码不能为空!") : tr("商品编码不能为空!");
    // Keeping the node's current code needs no further check.
    if (self && code == self->Info().PdtCode)
        return {};
    if (tree_.IsCodeUsed(self, code))
        return inUse;
    // A new node has no subtree and no stock or trade rows, so nothing more is checked.
    if (!self)
        return {};

    // A changed code is carried down the subtree; stock and trade rows keep
    // the old codes, so a subtree with such rows keeps its codes.
    const QList<CodeChange> changes = tree_.CodeChanges(self, code);
    // The changed code is carried into the descendants' codes, so each new code must not clash
    // with codes already present.
    if (tree_.CodesClash(changes))
        return tr("此类别下级节点的编码将与已有编码重复,请输入不同的类别编码!");
    QStringList oldCodes;
    for (const CodeChange& change : changes)
        oldCodes << change.OldCode;
    FinanceDao finance;
    if (finance.IsAnyCodeInStock(oldCodes) || finance.IsAnyCodeTraded(oldCodes)) {
        return sortFlg_ ? tr("此类别下的商品已有库存或交易记录,不能修改类别编码!")
                        : tr("此商品已有库存或交易记录,不能修改商品编码!");
    }
    return {};
}

QString PdtNodeEditor::Confirm(const QString& name, const QString& code, const QString& rem,
                               bool autoCode, const StyleList& bindings) {
    const QString trimmedName = name.trimmed();
    if (trimmedName.isEmpty())
        return sortFlg_ ? tr("类别名称不能为空!") : tr("商品名称不能为空!");
    // A pasted name escapes the key check, so the whole name is checked here.
    if (std::any_of(trimmedName.begin(), trimmedName.end(), IsRefusedNameChar))
        return RefusedCharMessage();
    // With automatic coding, the typed text is ignored and the proposed code is used.
    const QString trimmedCode = autoCode ? proposedCode_ : code.trimmed();
    const QString message = CheckCode(trimmedCode, autoCode);
    if (!message.isEmpty())
        return message;

    // Categories never carry specification bindings, whatever the dialog passed in.
    const StyleList styles = sortFlg_ ? StyleList() : bindings;
    switch (action_) {
    case Action::Change:
        tree_.ModifyNode(node_, trimmedName, trimmedCode, rem, styles);
        // A change keeps the same node as the result; the add actions return the newly created
        // node.
        result_ = node_;
        break;
    case Action::AddUnder:
        result_ = tree_.AddChild(node_, trimmedName, trimmedCode, rem, sortFlg_, styles);
        break;
    case Action::AddBeside:
        result_ = tree_.AddSibling(node_, trimmedName, trimmedCode, rem, sortFlg_, styles);
        break;
    }
    return {};
}
