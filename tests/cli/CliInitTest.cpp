/*
 * Tests the init command, which makes a new database file that must pass check, be unreadable by
 * group and others, and never replace a file already there. Digest hashes a file's bytes so a
 * refused run can be shown to leave them unchanged. A second test blocks the parent folder with a
 * plain file to force a code 4 failure.
 */
#include "CliFixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QByteArray Digest(const QString& path) {
    // Returns an empty array when the file cannot be opened.
    QFile file(path);
    return file.open(QIODevice::ReadOnly)
               ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
               : QByteArray();
}

class CliInit : public CliFixture {};

// A new database made from the command line is one the program and `check`
// accept; made once, never over an existing file.
TEST_F(CliInit, MakesANewDatabaseThatPassesTheCheckAndNeverOverwritesOne) {
    // The folder "new" does not exist yet, so init must make it.
    const QString path = QDir(home.Path()).filePath(QStringLiteral("new/shop.data"));
    const CliRun made = RunCli({"init", "--db", path});
    ASSERT_EQ(made.Code, 0) << made.Err.toStdString();
    EXPECT_TRUE(made.Out.contains(path)) << made.Out.toStdString();
    // Neither the group nor the other read bit may be set.
    EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);

    const CliRun checked = RunCli({"check", "--db", path});
    EXPECT_EQ(checked.Code, 0) << checked.Out.toStdString() << checked.Err.toStdString();

    // The shop's own database and the new one: both stay as they were.
    for (const QString& existing : {path, dbPath}) {
        const QByteArray before = Digest(existing);
        const CliRun again = RunCli({"init", "--db", existing});
        EXPECT_EQ(again.Code, 3) << again.Err.toStdString();
        EXPECT_TRUE(again.Err.contains(existing)) << again.Err.toStdString();
        EXPECT_EQ(Digest(existing), before);
    }
}

TEST_F(CliInit, AFolderThatCannotBeMadeFailsWithCodeFourAndLeavesNoFile) {
    // A plain file where a folder is expected, so the parent folder of path cannot be made.
    const QString blocker = QDir(home.Path()).filePath(QStringLiteral("plain-file"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString path = blocker + QStringLiteral("/shop.data");
    const CliRun run = RunCli({"init", "--db", path});
    EXPECT_EQ(run.Code, 4) << run.Err.toStdString();
    EXPECT_FALSE(run.Err.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path));
}

} // namespace
