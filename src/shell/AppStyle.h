#pragma once

class QApplication;

// Application-wide look: a font that renders Chinese text whole.
void ApplyAppStyle(QApplication& app);
// Loads Qt's own Chinese texts (file dialog, standard buttons) for the default
// locale; false when the translations are not installed.
bool InstallQtTranslations(QApplication& app);
