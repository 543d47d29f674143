#pragma once

#include "dao/LoginInfo.h"
#include "dao/SysUserInfo.h"
#include "dao/TextCipher.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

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

    // The logged-in user, set once a login succeeded.
    const LoginInfo& Login() const { return login_; }
    void SetLogin(const LoginInfo& login) { login_ = login; }
    // Every system user, read on first request; ClearSysUsers makes the next
    // request read them again.
    const QList<SysUserInfo>& SysUsers();
    void ClearSysUsers() { sysUsers_.reset(); }
    // Loads the master product tree from the database (called at login).
    void LoadMasterTree();

private:
    CommonInfo();

    TextCipher::Key textKey_{};
    LoginInfo login_;
    std::optional<QList<SysUserInfo>> sysUsers_;
    static std::unique_ptr<CommonInfo> instance_;
};
