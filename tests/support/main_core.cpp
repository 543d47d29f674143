/*
 * Skips the whole run, reporting success, when DbTest finds no server for it.
 */
#include <QCoreApplication>

#include "support/DbTest.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (DbTest::NoServerForThisRun())
        return 0;
    return RUN_ALL_TESTS();
}
