#pragma once

#include "support/TestHome.h"

#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

// A fresh database made from schema and fixed rows, registered as the
// program's connection: a file in a temporary $VENDALO_HOME, or a new database
// on the test PostgreSQL server when the run is on the server engine
// (VENDALO_TEST_PG names the cluster ctest started, VENDALO_TEST_ENGINE=postgres
// starts one of the program's own). A derived SetUp returns when IsSkipped().
class DbTest : public ::testing::Test {
public:
    // Whether this run's tests use the server engine.
    static bool OnServer();
    // On the server engine where this machine cannot run a server: says why,
    // as a skipped test does, and returns true; the test program then runs
    // nothing (fixtures need not each stop after a skipped SetUp).
    static bool NoServerForThisRun();

protected:
    void SetUp() override;
    void TearDown() override;

    // First column of the first row of `sql`, or an invalid QVariant.
    static QVariant Value(const QString& sql);
    static int Count(const QString& table);

    TestHome home;
    QString dbPath; // on the server a path of no file
};

// For a test about the database file itself, which a server has not.
#define SKIP_ON_SERVER()                                                                           \
    if (DbTest::OnServer())                                                                        \
    GTEST_SKIP() << "about the database file, which the server engine has not"
