/*
 * Holds the run-wide catalogue: a shared, immutable master product tree and a cached list of every
 * specification group. LoadMasterTree loads the tree once, and PublishMasterTree replaces it with
 * a copy of a saved tree. GetAllStyles rereads the groups when the list is absent or marked stale.
 */
#include "core/catalogue/CatalogueCache.h"

#include "core/catalogue/ProductTree.h"
#include "dao/PdtStyleDao.h"

CatalogueCache::CatalogueCache() : master_(std::make_shared<const ProductTree>()) {}

CatalogueCache::~CatalogueCache() = default;

void CatalogueCache::LoadMasterTree() {
    if (loaded_)
        return;
    // The tree is loaded into a new object and swapped in afterwards; if LoadTree throws, the old
    // master and loaded_ stay as they were.
    auto tree = std::make_shared<ProductTree>();
    tree->LoadTree();
    master_ = std::move(tree);
    loaded_ = true;
}

void CatalogueCache::PublishMasterTree(const ProductTree& saved) {
    auto tree = std::make_shared<ProductTree>();
    tree->AssignFrom(saved);
    // The new tree's revision is one above the current one, for example 4 becomes 5.
    tree->SetTreeRevision(master_->TreeRevision() + 1);
    master_ = std::move(tree);
    loaded_ = true;
}

StyleListPtr CatalogueCache::GetAllStyles() {
    if (!styles_ || stylesStale_) {
        styles_ =
            std::make_shared<const StyleList>(PdtStyleDao().GetPdtStyles(QStringLiteral("0")));
        stylesStale_ = false;
    }
    return styles_;
}
