#pragma once

#include <QString>

class QCoreApplication;

// The language of the user interface ("界面语言"), kept per workstation in the
// settings file ("Ui/Language") and applied at the next start. Chinese is the
// source language of every text; English comes from the translations compiled
// into the program (translations/en/*.ts).
enum class UiLanguage { Chinese, English };

namespace UiLanguages {

UiLanguage Read();
void Write(UiLanguage language);

// Installs the program's and Qt's own translations for `language` and the
// matching default locale. Call once, before any form or message is made.
void Install(QCoreApplication& app, UiLanguage language);
// The language Install was last called with (Chinese before any call).
UiLanguage Current();

} // namespace UiLanguages
