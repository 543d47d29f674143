/*
 * Gives CommonInfo one catalogue cache, made on first use, and forwards the master tree and style
 * calls to it.
 */
#include "shell/CommonInfo.h"

#include "catalogue/CatalogueCache.h"
#include "catalogue/ProductTree.h"

CatalogueCache& CommonInfo::Catalogue() {
    if (!catalogue_)
        catalogue_ = std::make_shared<CatalogueCache>();
    return *catalogue_;
}

void CommonInfo::LoadMasterTree() {
    Catalogue().LoadMasterTree();
}

// Dereferences the cache's pointer, so a master tree must exist when this runs.
const ProductTree& CommonInfo::MasterTree() {
    return *Catalogue().MasterTree();
}

std::shared_ptr<const ProductTree> CommonInfo::SharedMasterTree() {
    return Catalogue().MasterTree();
}

StyleListPtr CommonInfo::GetAllStyles() {
    return Catalogue().GetAllStyles();
}

void CommonInfo::SetStylesStale() {
    Catalogue().SetStylesStale();
}
