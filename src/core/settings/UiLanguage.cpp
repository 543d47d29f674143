/*
 * Stores the interface language in the settings file and applies it at start-up. Read and Write
 * map the enum to a code under "Ui/Language"; any stored value other than "en" reads as Chinese.
 * Install records the language in a file-level variable that Current returns, sets the default
 * QLocale and installs translators. For English it installs each .qm file in the resource folder;
 * for Chinese it installs only Qt's own base translation.
 */
#include "core/settings/UiLanguage.h"

#include "core/messages/Messages.h"
#include "dao/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <stdexcept>

namespace {

const QString LanguageKey = QStringLiteral("Ui/Language");
const QString EnglishCode = QStringLiteral("en");
const QString ChineseCode = QStringLiteral("zh_CN");

// Chinese until Install runs; only Install changes it.
UiLanguage current = UiLanguage::Chinese;

bool InstallFile(QCoreApplication& app, const QString& file) {
    // The translator is parented to the application, which owns and later deletes it. A file that
    // fails to load is deleted here instead.
    auto* translator = new QTranslator(&app);
    if (!translator->load(file)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace

namespace UiLanguages {

UiLanguage Read() {
    QSettings settings(AppPaths::IniFile(), QSettings::IniFormat);
    return settings.value(LanguageKey).toString() == EnglishCode ? UiLanguage::English
                                                                 : UiLanguage::Chinese;
}

void Write(UiLanguage language) {
    QSettings settings(AppPaths::IniFile(), QSettings::IniFormat);
    settings.setValue(LanguageKey, language == UiLanguage::English ? EnglishCode : ChineseCode);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw std::runtime_error(Messages::CannotWriteSettings(settings.fileName()).toStdString());
}

void Install(QCoreApplication& app, UiLanguage language) {
    // Recorded before any file loads, so Current reports the requested language even when no
    // translation could be installed.
    current = language;
    if (language == UiLanguage::English) {
        // Dates and numbers as an English reader expects; Qt's own texts are English already.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QDir folder(QStringLiteral(":/i18n/en"));
        // Each .qm file in the folder is installed; one that fails to load is skipped and the
        // others still apply.
        for (const QString& name : folder.entryList({QStringLiteral("*.qm")}, QDir::Files))
            InstallFile(app, folder.filePath(name));
        return;
    }
    // Dates and numbers in the shop's own form, whatever the desktop's language,
    // and Qt's own dialogs and buttons in Chinese too (file dialog, Yes/No).
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    // If this file is missing from Qt's translations folder, nothing is installed and Qt's own
    // dialogs stay in English.
    InstallFile(app, QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                         QStringLiteral("/qtbase_zh_CN.qm"));
}

UiLanguage Current() {
    return current;
}

} // namespace UiLanguages
