#pragma once

#include "dao/StyleInfo.h"
#include "dao/TextCipher.h"

#include <QString>

#include <memory>

class CatalogueCache;
class ProductTree;

// Application-wide record: the cipher key and the program's enciphered texts.
// Created on first use; Destroy() ends it at shut-down.
class CommonInfo {
public:
    static CommonInfo& Instance();
    static void Destroy();

    const TextCipher::Key& TextKey() const { return textKey_; }

    // Enciphered digit-group constants and their display texts.
    static QString AppTitle();
    static QString VersionText();
    QString AppTitleText() const;
    QString VersionTextPlain() const;

    // Catalogue (CommonInfoCatalogue.cpp): the master product tree, loaded
    // once after login, and the cached list of every specification group.
    void LoadMasterTree();
    ProductTree& MasterTree();
    StyleListPtr GetAllStyles();
    void SetStylesStale();

private:
    CommonInfo();

    TextCipher::Key textKey_{};
    static std::unique_ptr<CommonInfo> instance_;
    CatalogueCache& Catalogue();
    std::shared_ptr<CatalogueCache> catalogue_;
};
