/*
 * Bookkeeping for a tree node: its depth, copy-on-write editing of its record, appending children
 * and keeping each child's row number equal to its index.
 */
#include "core/catalogue/PdtNode.h"

int PdtNode::Depth() const {
    int depth = 0;
    for (const PdtNode* node = parent_; node; node = node->parent_)
        ++depth;
    return depth;
}

PdtDefineInfo& PdtNode::Edit() {
    // A use count above one means a tree copy or a SharedInfo() holder shares the record, so it is
    // copied to leave theirs unchanged.
    if (info_.use_count() > 1)
        info_ = std::make_shared<PdtDefineInfo>(*info_);
    return *info_;
}

PdtNode* PdtNode::Append(std::shared_ptr<PdtDefineInfo> info) {
    children_.push_back(std::unique_ptr<PdtNode>(new PdtNode(std::move(info), this)));
    // The new child is last, so its row is the new count minus one.
    children_.back()->row_ = ChildCount() - 1;
    return children_.back().get();
}

void PdtNode::Renumber(int first) {
    // After an insert or removal at `first`, every later sibling's row is reset to its index.
    for (int row = first; row < ChildCount(); ++row)
        children_[static_cast<size_t>(row)]->row_ = row;
}
