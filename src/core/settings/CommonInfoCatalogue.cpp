#include "core/settings/CommonInfo.h"

#include "core/catalogue/CatalogueCache.h"
#include "core/catalogue/ProductTree.h"

CatalogueCache& CommonInfo::Catalogue() {
    if (!catalogue_)
        catalogue_ = std::make_shared<CatalogueCache>();
    return *catalogue_;
}

void CommonInfo::LoadMasterTree() {
    Catalogue().LoadMasterTree();
}

// The catalogue loads after the main window shows; whoever needs it before
// that loads it now.
const ProductTree& CommonInfo::MasterTree() {
    Catalogue().LoadMasterTree();
    return *Catalogue().MasterTree();
}

std::shared_ptr<const ProductTree> CommonInfo::SharedMasterTree() {
    Catalogue().LoadMasterTree();
    return Catalogue().MasterTree();
}

StyleListPtr CommonInfo::GetAllStyles() {
    return Catalogue().GetAllStyles();
}

void CommonInfo::SetStylesStale() {
    Catalogue().SetStylesStale();
}
