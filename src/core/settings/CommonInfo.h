#pragma once

#include "dao/LoginInfo.h"
#include "dao/StyleInfo.h"
#include "dao/SysUserInfo.h"
#include "dao/TextCipher.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class CatalogueCache;
class ProductTree;

// Application-wide record: the cipher key, the program's enciphered texts, the
// logged-in user, the cached user list and the catalogue caches. Created on
// first use; Destroy() ends it at shut-down.
class CommonInfo {
public:
    static CommonInfo& Instance();
    static void Destroy();

    const TextCipher::Key& TextKey() const { return TextCipher::AppKey(); }

    // Enciphered digit-group constants and their display texts.
    static QString AppTitle();
    static QString VersionText();
    QString AppTitleText() const;
    QString VersionTextPlain() const;

    // Catalogue (CommonInfoCatalogue.cpp): the master product tree, loaded
    // once after login and shared read-only by the forms, and the cached list
    // of every specification group. MasterTree and SharedMasterTree load it
    // when it is not loaded yet; Catalogue().MasterTree() does not (only the
    // root until then). Throw DbError.
    void LoadMasterTree();
    const ProductTree& MasterTree();
    std::shared_ptr<const ProductTree> SharedMasterTree();
    CatalogueCache& Catalogue();
    StyleListPtr GetAllStyles();
    void SetStylesStale();

    // The logged-in user, set once a login succeeded.
    const LoginInfo& Login() const { return login_; }
    // Also books the changes the operation log records to this login's user.
    void SetLogin(const LoginInfo& login);
    // Every system user, read on first request; ClearSysUsers makes the next
    // request read them again.
    const QList<SysUserInfo>& SysUsers();
    void ClearSysUsers() { sysUsers_.reset(); }

private:
    CommonInfo();

    LoginInfo login_;
    std::optional<QList<SysUserInfo>> sysUsers_;
    std::shared_ptr<CatalogueCache> catalogue_;
    static std::unique_ptr<CommonInfo> instance_;
};
