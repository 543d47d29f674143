/*
 * Holds the application-wide record as a singleton built on first use by Instance and dropped by
 * Destroy. It decodes enciphered title and version constants on demand, caches the system-user
 * list until cleared, and keeps the login, passing its user to DBMgr for the operation log.
 */
#include "core/settings/CommonInfo.h"

#include "dao/DBMgr.h"

#include "dao/SysDao.h"

#include <QCoreApplication>

std::unique_ptr<CommonInfo> CommonInfo::instance_;

CommonInfo& CommonInfo::Instance() {
    // After Destroy the next call builds a fresh record, so the login and every cache start empty
    // again.
    if (!instance_)
        instance_.reset(new CommonInfo());
    return *instance_;
}

void CommonInfo::Destroy() {
    instance_.reset();
}

CommonInfo::CommonInfo() = default;

QString CommonInfo::AppTitle() {
    // "Vendalo网店管理系统"
    return QStringLiteral(
        "178250238380354133280204172334227219249352274177153204316193203261292367");
}

QString CommonInfo::VersionText() {
    // "1.0.0 (2026-12)"
    return QStringLiteral("286201320276202291246288176227342170360374236378");
}

QString CommonInfo::AppTitleText() const {
    // Translated by its deciphered text, which the marker below gives the translations.
    static_cast<void>(QT_TRANSLATE_NOOP("CommonInfo", "Vendalo网店管理系统"));
    // translate looks the text up by its source, so the deciphered text must match the text marked
    // above exactly; otherwise the deciphered text comes back untranslated.
    return QCoreApplication::translate("CommonInfo", DecodeText(AppTitle()).toUtf8().constData());
}

QString CommonInfo::VersionTextPlain() const {
    return DecodeText(VersionText());
}

const QList<SysUserInfo>& CommonInfo::SysUsers() {
    // std::optional tells "not read yet" from "read, empty", so an empty user list is read only
    // once too.
    if (!sysUsers_)
        sysUsers_ = SysDao().GetSysUsers();
    return *sysUsers_;
}

void CommonInfo::SetLogin(const LoginInfo& login) {
    login_ = login;
    // A user id of zero or below is passed on as -1.
    DBMgr::Instance().SetOperator(login.UserId > 0 ? login.UserId : -1);
}
