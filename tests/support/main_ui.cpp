#include <QApplication>

#include "support/DbTest.h"

#include <gtest/gtest.h>

// Widget tests run offscreen; nothing may block on a real dialog.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (DbTest::NoServerForThisRun())
        return 0;
    return RUN_ALL_TESTS();
}
