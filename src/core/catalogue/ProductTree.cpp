/*
 * Keeps the catalogue as an owned tree of PdtNode records under a fixed root. It builds that tree
 * from the database rows, applies the editor's edits in memory and writes back only the
 * difference. Each structural edit sits between a pair of signals so a following item model can
 * track rows, and loading or copying goes through Replace, which signals a reset. A node holds its
 * current record in info_ and the record last read or saved in stored_, while removed_ gathers
 * stored records that left the tree. SaveTree compares these to choose inserts, updates and
 * deletes, and storedRevision_ makes it refuse when another save came first.
 */
#include "core/catalogue/ProductTree.h"

#include "core/catalogue/PicturePath.h"
#include "dao/DbError.h"
#include "dao/PdtStyleDao.h"
#include "dao/Transaction.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>

ProductTree::ProductTree(QObject* parent) : QObject(parent), root_(NewRoot()) {}

ProductTree::~ProductTree() = default;

// Every new tree and every load starts from this parentless root; LoadTree attaches top-level rows
// by matching their ParentCode against the root's code.
std::unique_ptr<PdtNode> ProductTree::NewRoot() {
    return std::unique_ptr<PdtNode>(
        new PdtNode(std::make_shared<PdtDefineInfo>(PdtDefineInfo::Root()), nullptr));
}

// Copies the node structure only: each copy holds the same record pointers as its source in info_
// and stored_, so the two trees share records, and a copied node that was unchanged stays
// unchanged.
std::unique_ptr<PdtNode> ProductTree::Clone(const PdtNode& source, PdtNode* parent) {
    std::unique_ptr<PdtNode> copy(new PdtNode(source.info_, parent));
    // The row is copied because children are appended in their source order, so the copied rows
    // are already correct without renumbering.
    copy->row_ = source.row_;
    copy->stored_ = source.stored_;
    copy->children_.reserve(source.children_.size());
    for (const auto& child : source.children_)
        copy->children_.push_back(Clone(*child, copy.get()));
    return copy;
}

// The old tree is destroyed between the two signals, so a following model has begun its reset
// before its indexes' node pointers go stale.
void ProductTree::Replace(std::unique_ptr<PdtNode> root) {
    emit aboutToBeReset();
    root_ = std::move(root);
    emit wasReset();
}

// Pre-order walk: each child is visited before its own subtree, and the node passed in is never
// visited itself.
void ProductTree::ForEachBelow(const PdtNode* node,
                               const std::function<void(const PdtNode*)>& visit) {
    for (const auto& child : node->children_) {
        visit(child.get());
        ForEachBelow(child.get(), visit);
    }
}

int ProductTree::NodeCount() const {
    int count = 0;
    ForEachBelow(root_.get(), [&count](const PdtNode*) { ++count; });
    return count;
}

void ProductTree::LoadTree() {
    PdtStyleDao dao;
    // Read before the rows and kept in storedRevision_; SaveTree hands it to
    // AdvanceCatalogueRevision to notice saves made after this load.
    const qint64 revision = dao.CatalogueRevision();
    QList<PdtDefineInfo> rows = dao.ReadAllPdtDefines();
    QHash<QString, StyleList> styles = dao.ReadAllPdtStyles();

    // Rows come in PdtIndex order, so each parent's list is in sibling order.
    QHash<QString, QList<qsizetype>> byParent;
    byParent.reserve(rows.size());
    // Row indexes rather than copies are grouped, so each row can be moved out exactly once; a row
    // whose ParentCode names no placed node is never reached and stays behind.
    for (qsizetype i = 0; i < rows.size(); ++i)
        byParent[rows.at(i).ParentCode].append(i);

    std::unique_ptr<PdtNode> root = NewRoot();
    // A code is placed once, so a row coded "P" or a cycle cannot repeat a subtree.
    QSet<QString> placed{root->info_->PdtCode};
    // An explicit stack replaces recursion. Taking nodes from the back changes only the order in
    // which parents are expanded, and each parent's children are still appended in their list
    // order.
    std::vector<PdtNode*> pending{root.get()};
    while (!pending.empty()) {
        PdtNode* parent = pending.back();
        pending.pop_back();
        const auto children = byParent.constFind(parent->info_->PdtCode);
        if (children == byParent.constEnd())
            continue;
        for (qsizetype index : *children) {
            PdtDefineInfo& row = rows[index];
            // A row whose code is already placed is skipped and keeps its Id, so it ends up among
            // the unplaced rows that the next save deletes.
            if (placed.contains(row.PdtCode))
                continue;
            placed.insert(row.PdtCode);
            row.Styles = styles.value(row.PdtCode);
            row.ParentCode = parent->info_->PdtCode; // equal text, one copy
            // The parent's number becomes at least its largest placed child number: children
            // numbered 1, 4 and 2 raise it to at least 4, so NewCode then proposes "05" after the
            // parent's code.
            parent->info_->MaxChildCodeInt =
                std::max(parent->info_->MaxChildCodeInt, row.PdtCodeInt);
            PdtNode* node = parent->Append(std::make_shared<PdtDefineInfo>(std::move(row)));
            // A stored record identical to the current one marks the node as unchanged since the
            // load, so SaveTree passes over it until it is edited.
            node->stored_ = node->info_;
            // The Id of -1 marks the row as taken; the loop below keeps only rows that still carry
            // their Id.
            row.Id = -1; // moved into the tree
            pending.push_back(node);
        }
    }
    // Rows the tree does not show are known too, so the next save removes them.
    std::vector<std::shared_ptr<const PdtDefineInfo>> unplaced;
    for (PdtDefineInfo& row : rows) {
        if (row.Id != -1)
            unplaced.push_back(std::make_shared<const PdtDefineInfo>(std::move(row)));
    }
    Replace(std::move(root));
    storedRevision_ = revision;
    removed_ = std::move(unplaced);
}

void ProductTree::AssignFrom(const ProductTree& other) {
    if (&other == this)
        return;
    // The other tree's pending removals are taken too, so a save from this copy deletes the same
    // rows; treeRevision_ is left as it was.
    Replace(Clone(*other.root_, nullptr));
    storedRevision_ = other.storedRevision_;
    removed_ = other.removed_;
}

QString ProductTree::N2(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Beside a node means under its parent, and the root has no parent, hence "0". The number is the
// parent's MaxChildCodeInt plus one, or 1 when no children remain: for parent "P01" with a maximum
// of 3 this gives "P0104" while it has children and "P0101" when it has none.
QString ProductTree::NewCode(const PdtNode* node, bool asChild) const {
    if (!node)
        node = root_.get();
    if (!asChild) {
        if (node->IsRoot())
            return QStringLiteral("0");
        node = node->parent_;
    }
    const PdtDefineInfo& parent = node->Info();
    return parent.PdtCode + N2(node->children_.empty() ? 1 : parent.MaxChildCodeInt + 1);
}

PdtNode* ProductTree::AddSibling(PdtNode* node, const QString& name, const QString& code,
                                 const QString& rem, bool sortFlg, const StyleList& styles) {
    // A null node and the root both lead to the top level, the same place as beside a first-level
    // node.
    PdtNode* parent = node && !node->IsRoot() ? node->parent_ : root_.get();
    return AddChild(parent, name, code, rem, sortFlg, styles);
}

PdtNode* ProductTree::AddChild(PdtNode* node, const QString& name, const QString& code,
                               const QString& rem, bool sortFlg, const StyleList& styles) {
    if (!node)
        node = root_.get();
    // The number is counted the way NewCode counts it for this parent. The code itself comes from
    // the caller and is not checked against that number.
    PdtDefineInfo& parent = node->Edit();
    // Numbers start again at 1 once every child is gone.
    if (node->children_.empty())
        parent.MaxChildCodeInt = 0;
    ++parent.MaxChildCodeInt;

    auto record = std::make_shared<PdtDefineInfo>();
    record->Pdt_Name = record->Pdt_FullName = name;
    record->PdtCode = code;
    record->ParentCode = parent.PdtCode;
    record->Rem = rem;
    record->SortFlg = sortFlg;
    // The new node takes its number as both code number and index, so it normally sorts last; if
    // moves have pushed a sibling's index higher, SaveTree raises this one past it.
    record->PdtCodeInt = record->PdtIndex = parent.MaxChildCodeInt;
    record->Styles = styles;

    // The row passed is the child count before appending, the position the new last child takes,
    // as beginInsertRows expects.
    emit nodeAboutToBeInserted(node, node->ChildCount());
    PdtNode* added = node->Append(std::move(record));
    emit nodeInserted();
    return added;
}

QList<CodeChange> ProductTree::CodeChanges(const PdtNode* node, const QString& newCode) const {
    QList<CodeChange> changes;
    // Nothing changes for a null node, the root or an unchanged code.
    if (!node || node->IsRoot() || node->Info().PdtCode == newCode)
        return changes;
    // A child is renamed only while its code starts with its parent's old code, and the rest of
    // its code is kept. Renaming P01 to P05 turns P0103 into P0503 and P010302 into P050302, while
    // a child coded Q7 is left alone along with everything below it. Changes come out parent
    // first.
    const std::function<void(const PdtNode*, const QString&)> rename = [&](const PdtNode* current,
                                                                           const QString& code) {
        const QString oldCode = current->Info().PdtCode;
        // The cast lets ModifyNode edit the nodes through the list it receives.
        changes.append({const_cast<PdtNode*>(current), oldCode, code});
        for (const auto& child : current->children_) {
            const QString& childCode = child->Info().PdtCode;
            if (childCode.startsWith(oldCode))
                rename(child.get(), code + childCode.mid(oldCode.size()));
        }
    };
    rename(node, newCode);
    return changes;
}

void ProductTree::ModifyNode(PdtNode* node, const QString& name, const QString& code,
                             const QString& rem, const StyleList& styles) {
    if (!node || node->IsRoot())
        return;
    // The changes must be computed before any code is written, because CodeChanges compares each
    // child with its parent's old code.
    const QList<CodeChange> changes = CodeChanges(node, code);
    PdtDefineInfo& record = node->Edit();
    record.Pdt_Name = record.Pdt_FullName = name;
    record.Rem = rem;
    record.Styles = styles;
    for (const CodeChange& change : changes)
        change.Node->Edit().PdtCode = change.NewCode;
    // Each child of a renamed node gets the new ParentCode, including children that kept their own
    // code.
    for (const CodeChange& change : changes) {
        for (const auto& child : change.Node->children_)
            child->Edit().ParentCode = change.NewCode;
    }
    // The edited node is signalled first, then each renamed descendant once.
    emit nodeChanged(node);
    for (const CodeChange& change : changes) {
        if (change.Node != node)
            emit nodeChanged(change.Node);
    }
}

// The caller must make sure a next sibling exists; MoveUp and MoveDown check this. The destination
// is row + 2 because beginMoveRows counts it before the move: moving row 3 below row 4 passes 5.
void ProductTree::SwapWithNext(PdtNode* node) {
    PdtNode* parent = node->parent_;
    const int row = node->row_;
    PdtNode* next = parent->Child(row + 1);
    // The indexes only trade one step each; any tie or inversion this leaves is settled by
    // SaveTree.
    ++node->Edit().PdtIndex;
    --next->Edit().PdtIndex;
    emit nodeAboutToBeMoved(parent, row, row + 2);
    std::swap(parent->children_[static_cast<size_t>(row)],
              parent->children_[static_cast<size_t>(row + 1)]);
    parent->Renumber(row);
    emit nodeMoved();
}

bool ProductTree::MoveUp(PdtNode* node) {
    if (!node || node->IsRoot() || node->row_ == 0)
        return false;
    // Moving up is the previous sibling swapping with this node, so both directions share one
    // routine.
    SwapWithNext(node->parent_->Child(node->row_ - 1));
    return true;
}

bool ProductTree::MoveDown(PdtNode* node) {
    if (!node || node->IsRoot() || node->row_ + 1 >= node->parent_->ChildCount())
        return false;
    SwapWithNext(node);
    return true;
}

void ProductTree::DeleteNode(PdtNode* node) {
    if (!node || node->IsRoot())
        return;
    PdtNode* parent = node->parent_;
    const int row = node->row_;
    // Only nodes with a stored record are queued; nodes added since the last save disappear
    // without any database write.
    const auto forget = [this](const PdtNode* gone) {
        if (gone->stored_)
            removed_.push_back(gone->stored_);
    };
    forget(node);
    ForEachBelow(node, forget);
    // removed_ is filled before the subtree is erased, and the queued records outlive the nodes
    // through their shared pointers.
    emit nodeAboutToBeRemoved(parent, row);
    parent->children_.erase(parent->children_.begin() + row);
    parent->Renumber(row);
    emit nodeRemoved();
}

namespace {

// Compares the ProductDefine columns only: Id, MaxChildCodeInt and Styles are left out, so a
// change confined to them does not by itself cause a row update.
bool SameRow(const PdtDefineInfo& a, const PdtDefineInfo& b) {
    return a.Pdt_Name == b.Pdt_Name && a.Pdt_FullName == b.Pdt_FullName &&
           a.ParentCode == b.ParentCode && a.PdtCode == b.PdtCode && a.PdtCodeInt == b.PdtCodeInt &&
           a.PdtIndex == b.PdtIndex && a.SortFlg == b.SortFlg && a.Rem == b.Rem;
}

// What a PdtStyle row keeps of a binding: the group's id and code, in order.
bool SameBindings(const StyleList& a, const StyleList& b) {
    // Lengths must match and order counts, so reordered bindings are treated as changed.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const StyleInfo& x, const StyleInfo& y) {
                          return x.Id == y.Id && x.StyleCode == y.StyleCode;
                      });
}

} // namespace

SaveCounts ProductTree::SaveTree() {
    PdtStyleDao dao;
    // Every write below belongs to this transaction; if anything throws before Commit, nothing is
    // committed and the in-memory bookkeeping after Commit is not touched.
    Transaction transaction;
    // Never over another save: its changes are not in this tree.
    if (!dao.AdvanceCatalogueRevision(storedRevision_))
        throw DbError(tr("商品目录在您打开之后已被另一处修改并保存，为免覆盖这些修改，"
                         "本次未保存。请关闭后重新打开商品目录再修改。"));

    // Reading back by PdtIndex must give the order shown: an index that ties
    // with or falls below its previous sibling's (after moves and deletions)
    // is raised past it. Gaps are fine, so a deletion renumbers nothing.
    struct Change {
        PdtNode* Node;
        const PdtDefineInfo* Before; // null for a new node
        bool Row;                    // the ProductDefine row differs
        bool Bindings;               // its PdtStyle rows must be written again
    };
    std::vector<Change> changes;
    const std::function<void(PdtNode*)> collect = [&](PdtNode* parent) {
        // The first child keeps its index. Siblings indexed 3, 2, 5 become 3, 4, 5, and 3, 3, 3
        // becomes 3, 4, 5.
        int previous = std::numeric_limits<int>::min();
        for (const auto& child : parent->children_) {
            const int index = std::max(child->info_->PdtIndex, previous + 1);
            previous = index;
            // Edited only when a value differs, so an untouched node keeps its stored record and
            // is not compared below.
            if (child->info_->PdtIndex != index ||
                child->info_->ParentCode != parent->info_->PdtCode) {
                PdtDefineInfo& record = child->Edit();
                record.PdtIndex = index;
                record.ParentCode = parent->info_->PdtCode;
            }
            const PdtDefineInfo* record = child->info_.get();
            const PdtDefineInfo* before = child->stored_.get();
            if (!before) {
                changes.push_back({child.get(), nullptr, true, true});
            } else if (before != record) {
                const bool row = !SameRow(*before, *record);
                // A code change forces the bindings to be rewritten because PdtStyle rows are
                // removed and written by code.
                const bool bindings = before->PdtCode != record->PdtCode ||
                                      !SameBindings(before->Styles, record->Styles);
                if (row || bindings)
                    changes.push_back({child.get(), before, row, bindings});
            }
            collect(child.get());
        }
    };
    collect(root_.get());

    SaveCounts counts;
    // Removals run first, by Id and by code, so a code freed by a removed node is no longer held
    // when an inserted or renamed node takes it in this save.
    for (const auto& gone : removed_) {
        dao.DeletePdtDefine(gone->Id);
        dao.DeletePdtStyles(gone->PdtCode);
        ++counts.Deleted;
    }
    // Changed codes are parked first, so codes may change places.
    for (const Change& change : changes) {
        if (!change.Before)
            continue;
        if (change.Before->PdtCode != change.Node->Info().PdtCode)
            dao.ParkPdtCode(change.Before->Id);
        // Old bindings go under the old code before another node may take that code over.
        if (change.Bindings)
            dao.DeletePdtStyles(change.Before->PdtCode);
    }
    // New Ids are applied only after Commit, so a failed save leaves the new nodes unsaved and
    // still counted as new.
    std::vector<std::pair<PdtNode*, qint64>> added;
    for (const Change& change : changes) {
        const PdtDefineInfo& record = change.Node->Info();
        if (!change.Before) {
            added.emplace_back(change.Node, dao.InsertPdtDefine(record));
            ++counts.Inserted;
        } else if (change.Row) {
            dao.UpdatePdtDefine(record);
            ++counts.Updated;
        }
    }
    // Bindings are written after every row exists and every code has its final value.
    for (const Change& change : changes) {
        if (!change.Bindings)
            continue;
        const PdtDefineInfo& record = change.Node->Info();
        // A code new to this node may still have rows no stored node owns.
        if (!change.Before || change.Before->PdtCode != record.PdtCode)
            dao.DeletePdtStyles(record.PdtCode);
        dao.InsertPdtStyles(record.PdtCode, record.Styles);
    }
    transaction.Commit();

    // Kept in step with the revision this save advanced, so the same tree can save again without
    // being refused.
    ++storedRevision_;
    for (const auto& [node, id] : added)
        node->Edit().Id = id;
    removed_.clear();
    // Each written node now counts as unchanged until its next edit.
    for (const Change& change : changes)
        change.Node->stored_ = change.Node->info_;
    return counts;
}

PdtNode* ProductTree::FindCode(const QString& code) const {
    if (root_->Info().PdtCode == code)
        return root_.get();
    PdtNode* found = nullptr;
    // The walk does not stop early; after the first match in pre-order, found no longer changes.
    ForEachBelow(root_.get(), [&](const PdtNode* node) {
        if (!found && node->Info().PdtCode == code)
            found = const_cast<PdtNode*>(node);
    });
    return found;
}

bool ProductTree::IsCodeInTree(const QString& code, const PdtNode* except) const {
    if (root_->Info().PdtCode == code)
        return true;
    bool used = false;
    // except is compared by identity and applies only to tree nodes, never to the root's code.
    ForEachBelow(root_.get(), [&](const PdtNode* node) {
        used = used || (node != except && node->Info().PdtCode == code);
    });
    return used;
}

bool ProductTree::IsCodeUsed(const PdtNode* self, const QString& code) const {
    // self's current code is passed as the one to exclude, so its own stored row does not count as
    // a clash.
    return IsCodeInTree(code, self) ||
           PdtStyleDao().IsCodeStored(code, self ? self->Info().PdtCode : QString());
}

bool ProductTree::CodesClash(const QList<CodeChange>& changes) const {
    if (changes.isEmpty())
        return false;
    QSet<const PdtNode*> changed;
    QSet<QString> oldCodes;
    QStringList newCodes;
    for (const CodeChange& change : changes) {
        changed.insert(change.Node);
        oldCodes.insert(change.OldCode);
        newCodes << change.NewCode;
    }
    const QSet<QString> wanted(newCodes.begin(), newCodes.end());
    if (wanted.contains(root_->Info().PdtCode))
        return true;
    // A new code held by another node of the same change set does not clash, since all renamed
    // nodes are in changed.
    bool clash = false;
    ForEachBelow(root_.get(), [&](const PdtNode* node) {
        clash = clash || (!changed.contains(node) && wanted.contains(node->Info().PdtCode));
    });
    if (clash)
        return true;
    // Stored rows of the renamed nodes themselves are rewritten by the next save.
    return !(PdtStyleDao().StoredCodes(newCodes) - oldCodes).isEmpty();
}

QStringList ProductTree::SubtreeCodes(const PdtNode* node) {
    QStringList codes;
    if (!node)
        return codes;
    codes << node->Info().PdtCode;
    ForEachBelow(node, [&codes](const PdtNode* below) { codes << below->Info().PdtCode; });
    return codes;
}

QString ProductTree::NodeDirName(const PdtDefineInfo& record) {
    return QLatin1Char('[') + record.PdtCode + QLatin1Char(']') + record.Pdt_FullName;
}

QString ProductTree::NodePath(const PdtNode* node) {
    return node ? NodeNames(node).join(QLatin1Char('/')) : QStringLiteral("0");
}

QStringList ProductTree::NodeNames(const PdtNode* node) {
    QStringList names;
    // Walking up and prepending puts the root's name first.
    for (; node; node = node->parent_)
        names.prepend(NodeDirName(node->Info()));
    return names;
}

PdtNode* ProductTree::FirstLeaf() const {
    PdtNode* node = root_.get();
    while (!node->children_.empty())
        node = node->children_.front().get();
    return node;
}

bool ProductTree::CreatePictureDirs(const QString& rootDir) const {
    // The root folder is made first; without it no node folder is attempted.
    if (rootDir.isEmpty() || !QDir().mkpath(rootDir))
        return false;
    const auto make = [&](const PdtNode* node) {
        const PicturePath::Result folder = PicturePath::Build(rootDir, NodeNames(node));
        return folder.Ok() && QDir().mkpath(folder.Path);
    };
    bool made = make(root_.get());
    // Parents first, so a link planted below is seen before anything is made through it.
    ForEachBelow(root_.get(), [&](const PdtNode* node) { made = make(node) && made; });
    return made;
}
