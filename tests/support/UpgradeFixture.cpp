/*
 * Drives the sqlite3 command-line tool to run SQL on a database file and to build the
 * first-release shop from the fixtures folder.
 */
#include "support/UpgradeFixture.h"

#include <QProcess>

QString Sqlite3(const QString& path, const QString& sql) {
    QProcess tool;
    tool.start(QStringLiteral("sqlite3"), {path, sql});
    if (!tool.waitForFinished(20000) || tool.exitCode() != 0)
        return QStringLiteral("<sqlite3 failed: %1>")
            .arg(QString::fromUtf8(tool.readAllStandardError()));
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

QString MakeFirstReleaseFile(const QString& path) {
    Sqlite3(path,
            QStringLiteral(".read '%1/vendalo-v1.sql'").arg(QStringLiteral(VENDALO_TEST_FIXTURES)));
    return path;
}
