#pragma once

#include "support/TestHome.h"

#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

// A fresh database made from schema and fixed rows in a temporary
// $VENDALO_HOME, registered as the program's connection.
class DbTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // First column of the first row of `sql`, or an invalid QVariant.
    static QVariant Value(const QString& sql);
    static int Count(const QString& table);

    TestHome home;
    QString dbPath;
};
