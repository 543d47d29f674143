#pragma once

#include "dao/StyleInfo.h"

#include <memory>

class ProductTree;

// What the application keeps of the catalogue for the whole run: the master
// product tree, loaded once after login, and the list of every specification
// group, read again on first use after it was marked stale.
class CatalogueCache {
public:
    CatalogueCache();
    ~CatalogueCache();

    // Loads the master tree unless it is loaded already. Throws DbError.
    void LoadMasterTree();
    bool MasterLoaded() const { return loaded_; }
    // Holds only the root until LoadMasterTree().
    ProductTree& MasterTree() const { return *master_; }

    // A new list object after each reload. Throws DbError.
    StyleListPtr GetAllStyles();
    void SetStylesStale() { stylesStale_ = true; }
    bool StylesStale() const { return stylesStale_; }

private:
    std::unique_ptr<ProductTree> master_;
    bool loaded_ = false;
    StyleListPtr styles_;
    bool stylesStale_ = false;
};
