#pragma once

#include "dao/PdtDefineInfo.h"

#include <memory>
#include <vector>

// A node of a ProductTree. Its record may be shared with copies of the tree
// and with holders of SharedInfo(); the tree copies it before changing it,
// so a record once handed out never changes under its holder.
class PdtNode {
public:
    const PdtDefineInfo& Info() const { return *info_; }
    std::shared_ptr<const PdtDefineInfo> SharedInfo() const { return info_; }

    PdtNode* Parent() const { return parent_; }
    bool IsRoot() const { return parent_ == nullptr; }
    bool IsCategory() const { return info_->SortFlg; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    PdtNode* Child(int row) const { return children_.at(static_cast<size_t>(row)).get(); }
    // Position among its siblings; 0 for the root.
    int Row() const { return row_; }
    // 0 for the root, 1 for the nodes directly under it.
    int Depth() const;

private:
    friend class ProductTree;

    PdtNode(std::shared_ptr<PdtDefineInfo> info, PdtNode* parent)
        : info_(std::move(info)), parent_(parent) {}

    // The record, copied first when someone else holds it too.
    PdtDefineInfo& Edit();
    PdtNode* Append(std::shared_ptr<PdtDefineInfo> info);
    // Sets Row() of the children from `first` on.
    void Renumber(int first);

    std::shared_ptr<PdtDefineInfo> info_;
    // The record as its row was last read or written; null until the node is
    // stored. While the node is unchanged it is info_ itself.
    std::shared_ptr<const PdtDefineInfo> stored_;
    PdtNode* parent_;
    int row_ = 0;
    std::vector<std::unique_ptr<PdtNode>> children_;
};
