/*
 * Carries out the tree editor's commands on the shared ProductTree: checks before the node dialog,
 * removal guarded by a stock lookup, moves, and saving. Every command that changes the tree sets
 * modified_, and only a save that completes without an exception clears it, so SaveOnClose tries
 * again after a failed save. After a successful save, the tree is published to the cache when one
 * is given. Results come back as strings, where an empty string means go on or done.
 */
#include "core/catalogue/PdtTreeEditor.h"

#include "core/catalogue/CatalogueCache.h"
#include "core/catalogue/ProductTree.h"
#include "core/messages/Messages.h"
#include "dao/DbError.h"
#include "dao/FinanceDao.h"

#include <exception>

// The empty-root test comes before the selection test, so a user with no nodes at all is pointed
// to the root, even with nothing selected.
QString PdtTreeEditor::CheckAddBeside(const PdtNode* selected) const {
    if (tree_.Root()->ChildCount() == 0) {
        return tr("您还未建立任何类目或商品，请先在\"所有类别\"节点上建立下级类目或商品!");
    }
    if (!selected || selected->IsRoot())
        return tr("您未选择指定节点，或您选择了根节点，此情况下不能建立同级类目!");
    return {};
}

QString PdtTreeEditor::CheckAddUnder(const PdtNode* selected) const {
    // No selection counts as the root, which takes children.
    if (selected && !selected->IsCategory())
        return tr("此节点为商品节点，不能添加下级项目!");
    return {};
}

QString PdtTreeEditor::CheckChange(const PdtNode* selected) const {
    if (!selected || selected->IsRoot())
        return tr("请先选择您要修改的节点！");
    return {};
}

QString PdtTreeEditor::CheckDelete(const PdtNode* selected) const {
    if (!selected || selected->IsRoot())
        return tr("请先选择您要删除的节点！");
    return {};
}

QString PdtTreeEditor::DeleteTitle() {
    return Messages::ConfirmDeleteTitle();
}

QString PdtTreeEditor::DeleteQuestion(const PdtNode& node) {
    return node.IsCategory() ? tr("确认删除此类别吗？此操作将删除此类别下所有子节点!")
                             : tr("确认删除此商品信息吗？");
}

QString PdtTreeEditor::Delete(PdtNode* node) {
    // Delete repeats the check because callers may reach it without CheckDelete.
    const QString refused = CheckDelete(node);
    if (!refused.isEmpty())
        return refused;
    // Stock rows are keyed by code. The category's code covers what carries
    // its prefix; nodes below with typed codes are asked for by code.
    const QString code = node->Info().PdtCode;
    QStringList others;
    // Example: deleting category "01" whose subtree holds "0101" and "X9". "0101" is covered by
    // the lookup on "01", so only "X9" goes into `others`.
    for (const QString& below : ProductTree::SubtreeCodes(node)) {
        if (!below.startsWith(code))
            others << below;
    }
    FinanceDao finance;
    // Both lookups run before anything is removed. If either finds rows, the tree and its modified
    // mark stay as they were.
    if (finance.IsCodeInStock(code, node->IsCategory()) || finance.IsAnyCodeInStock(others))
        return tr("此节点信息已经在库存中使用,不能被删除!");
    modified_ = true;
    tree_.DeleteNode(node);
    return {};
}

void PdtTreeEditor::MoveUp(PdtNode* node) {
    tree_.MoveUp(node);
    modified_ = true;
}

void PdtTreeEditor::MoveDown(PdtNode* node) {
    tree_.MoveDown(node);
    modified_ = true;
}

QString PdtTreeEditor::Save(CatalogueCache* cache) {
    try {
        tree_.SaveTree();
    } catch (const DbError& error) {
        // A write-denied DbError and any other standard exception both give the general no-write
        // message, while other database errors show their own reason. modified_ stays set in every
        // failure case.
        return error.IsWriteDenied() ? SaveFailedMessage() : error.Reason();
    } catch (const std::exception&) {
        return SaveFailedMessage();
    }
    modified_ = false;
    // Every other form takes the new tree the next time it is shown.
    if (cache)
        cache->PublishMasterTree(tree_);
    return SavedMessage();
}

QString PdtTreeEditor::SaveOnClose(CatalogueCache* cache) {
    // An unmarked tree causes no database write and no publish.
    return modified_ ? Save(cache) : QString();
}

QString PdtTreeEditor::SavedMessage() {
    return Messages::Saved();
}

QString PdtTreeEditor::SaveFailedMessage() {
    return Messages::WriteDenied();
}
