#pragma once

#include "dao/StyleInfo.h"

#include <memory>

class ProductTree;

// What the application keeps of the catalogue for the whole run: the master
// product tree, loaded once after login, and the list of every specification
// group, read again on first use after it was marked stale.
//
// The master is immutable and shared: every form that only reads the
// catalogue holds the same tree. A save does not change it but replaces it
// with a new one, so a form still holding the old tree keeps a valid one
// until it takes the new one when next shown.
class CatalogueCache {
public:
    CatalogueCache();
    ~CatalogueCache();

    // Loads the master tree unless it is loaded already. Throws DbError.
    void LoadMasterTree();
    bool MasterLoaded() const { return loaded_; }
    // Never null; holds only the root until LoadMasterTree().
    std::shared_ptr<const ProductTree> MasterTree() const { return master_; }
    // Replaces the master with a copy of the saved tree, one revision higher.
    void PublishMasterTree(const ProductTree& saved);

    // A new list object after each reload. Throws DbError.
    StyleListPtr GetAllStyles();
    void SetStylesStale() { stylesStale_ = true; }
    bool StylesStale() const { return stylesStale_; }

private:
    std::shared_ptr<const ProductTree> master_;
    bool loaded_ = false;
    StyleListPtr styles_;
    bool stylesStale_ = false;
};
