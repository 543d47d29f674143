#include "core/settings/UiLanguage.h"
#include "shell/AppStyle.h"

#include <QApplication>

#include <gtest/gtest.h>

// The English-interface tests, offscreen: the program's English translations
// installed before any form is made, the same font as the program.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ApplyAppStyle(app);
    UiLanguages::Install(app, UiLanguage::English);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
