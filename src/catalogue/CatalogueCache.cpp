/*
 * Keeps catalogue data for the run: LoadMasterTree loads the tree at most once, and GetAllStyles
 * rereads the style list only when it is absent or marked stale.
 */
#include "catalogue/CatalogueCache.h"

#include "catalogue/ProductTree.h"
#include "dao/PdtStyleDao.h"

CatalogueCache::CatalogueCache() : master_(std::make_unique<ProductTree>()) {}

CatalogueCache::~CatalogueCache() = default;

void CatalogueCache::LoadMasterTree() {
    if (loaded_)
        return;
    master_->LoadTree();
    // Set only after LoadTree returns, so a throw leaves loaded_ false and the next call tries
    // again.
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
