/*
 * Exercises OpenDatabaseAtStartup in a fresh test home per case. It checks which settings and
 * files lead to an opened, newly created or refused database, and what the settings file holds
 * afterwards. It also covers the lock that keeps a second program off the same file and the
 * refusal of a read-only file. The settings reads and writes are tested too: their defaults when
 * the file or keys are missing, and the section they use.
 */
#include "core/settings/Startup.h"
#include "core/settings/SettingsFile.h"
#include "dao/AppPaths.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

QByteArray FileText(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as a fixed marker, so a missing settings file compares
    // equal before and after a refused start.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

struct StartCase {
    const char* name;
    // Prepares the home folder.
    std::function<void(const TestHome&)> prepare;
    bool opens;
    bool creates;
    // Expected settings afterwards (relative to the home folder when not absolute);
    // an empty expectation means the settings file must be unchanged.
    QString dataPath;
    QString bakPath;
    bool defaultFileAfter; // whether a file is at the default database place afterwards
};

// The home argument is unused; it only lets this function serve as a case's prepare step.
void WriteDefaultDatabase(const TestHome&) {
    DatabaseFile::Create(AppPaths::DefaultDataPath());
}

TEST(Startup, CasesAndTheSettingsFileAfterEach) {
    // A first start creates or opens the default file. A DataPath naming a missing file fails
    // without falling back to the default. A later start (MainModuleId 3) with no DataPath creates
    // nothing. A file that is not a database is refused but left in place.
    const StartCase cases[] = {
        {"first start, nothing there: a new database at the default place", [](const TestHome&) {},
         true, true, QStringLiteral("Data/Vendalo.data"), QStringLiteral("Bak/"), true},
        {"first start with a database at the default place", WriteDefaultDatabase, true, false,
         QStringLiteral("Data/Vendalo.data"), QStringLiteral("Bak/"), true},
        {"DataPath names a missing file: the default is not tried",
         [](const TestHome& home) {
             WriteDefaultDatabase(home);
             WriteDbPaths(home.Path() + QStringLiteral("gone/Shop.data"),
                          home.Path() + QStringLiteral("Bak/"));
         },
         false,
         false,
         {},
         {},
         true},
        {"custom backup folder is written back unchanged",
         [](const TestHome& home) {
             DatabaseFile::Create(home.Path() + QStringLiteral("Elsewhere/Shop.data"));
             WriteDbPaths(home.Path() + QStringLiteral("Elsewhere/Shop.data"),
                          home.Path() + QStringLiteral("MyBackups/"));
         },
         true, false, QStringLiteral("Elsewhere/Shop.data"), QStringLiteral("MyBackups/"), false},
        {"empty DataPath, later start, default missing: nothing is created",
         [](const TestHome&) { WriteMainModuleId(3); },
         false,
         false,
         {},
         {},
         false},
        {"DataPath names a file that is not a Vendalo database",
         [](const TestHome& home) {
             QDir().mkpath(home.Path() + QStringLiteral("Data"));
             QFile f(home.Path() + QStringLiteral("Data/Vendalo.data"));
             f.open(QIODevice::WriteOnly);
             f.write("not a database");
             f.close();
             WriteDbPaths(home.Path() + QStringLiteral("Data/Vendalo.data"), QString());
         },
         false,
         false,
         {},
         {},
         true},
    };

    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestHome home;
        c.prepare(home);
        // The settings are captured after preparing, so a refused start is checked to leave
        // exactly what the case wrote.
        const QByteArray settingsBefore = FileText(AppPaths::IniFile());

        const StartupResult result = OpenDatabaseAtStartup();
        EXPECT_EQ(result.Opened, c.opens);
        EXPECT_EQ(result.Created, c.creates);
        EXPECT_EQ(DBMgr::Instance().HasConnection(), c.opens);
        if (c.opens) {
            const IniInfo ini = ReadIni();
            // Expected paths are relative, so home.Path() is prefixed; the result must also report
            // the DataPath the settings now hold.
            EXPECT_EQ(ini.DataPath, home.Path() + c.dataPath);
            EXPECT_EQ(ini.BakDataPath, home.Path() + c.bakPath);
            EXPECT_EQ(result.DataPath, ini.DataPath);
        } else {
            EXPECT_FALSE(result.Error.isEmpty());
            EXPECT_EQ(FileText(AppPaths::IniFile()), settingsBefore);
        }
        EXPECT_EQ(QFileInfo::exists(AppPaths::DefaultDataPath()), c.defaultFileAfter);
        // Dropping the connection between cases keeps one case's open database out of the next
        // case's HasConnection check.
        DBMgr::Destroy();
    }
}

TEST(Startup, ASecondProgramOnTheSameFileIsToldWhy) {
    TestHome home;
    DatabaseFile::Create(AppPaths::DefaultDataPath());
    // Holding the database's ".lock" file first makes the start find it taken; the refusal still
    // reports the path it tried.
    QLockFile other(AppPaths::DefaultDataPath() + QStringLiteral(".lock"));
    ASSERT_TRUE(other.tryLock(0));
    const StartupResult refused = OpenDatabaseAtStartup();
    EXPECT_FALSE(refused.Opened);
    EXPECT_EQ(refused.DataPath, AppPaths::DefaultDataPath());
    EXPECT_TRUE(refused.Error.contains(QStringLiteral("正在被另一个程序使用")))
        << refused.Error.toStdString();
    EXPECT_FALSE(DBMgr::Instance().HasConnection());

    other.unlock();
    EXPECT_TRUE(OpenDatabaseAtStartup().Opened);
    // The running program holds the lock now.
    QLockFile second(AppPaths::DefaultDataPath() + QStringLiteral(".lock"));
    // After a successful open the lock stays held until DBMgr::Destroy releases it.
    EXPECT_FALSE(second.tryLock(0));
    DBMgr::Destroy();
    EXPECT_TRUE(second.tryLock(0));
}

TEST(Startup, AReadOnlyDatabaseIsToldAndLeftAsItWas) {
    TestHome home;
    const QString path = AppPaths::DefaultDataPath();
    DatabaseFile::Create(path);
    // With the file owner-read-only, the open must be refused with the read-only message, its
    // bytes left unchanged and no -wal file created beside it.
    QFile::setPermissions(path, QFile::ReadOwner);
    const QByteArray before = FileText(path);
    const StartupResult result = OpenDatabaseAtStartup();
    EXPECT_FALSE(result.Opened);
    EXPECT_TRUE(result.Error.contains(QStringLiteral("只读"))) << result.Error.toStdString();
    EXPECT_EQ(FileText(path), before);
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-wal")));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

TEST(SettingsFile, MissingFileOrKeysReadAsEmptyAndZero) {
    TestHome home;
    EXPECT_EQ(ReadIni().DataPath, QString());
    EXPECT_EQ(ReadIni().BakDataPath, QString());
    EXPECT_EQ(ReadMainModuleId(), 0);
    // Reading the settings must not create the file.
    EXPECT_FALSE(QFileInfo::exists(AppPaths::IniFile()));
}

TEST(SettingsFile, KeysLiveInTheInfosSection) {
    TestHome home;
    WriteDbPaths(QStringLiteral("/srv/店铺/Vendalo.data"), QStringLiteral("/srv/备份/"));
    WriteMainModuleId(7);
    EXPECT_EQ(ReadIni().DataPath, QStringLiteral("/srv/店铺/Vendalo.data"));
    EXPECT_EQ(ReadIni().BakDataPath, QStringLiteral("/srv/备份/"));
    EXPECT_EQ(ReadMainModuleId(), 7);
    const QString text = QString::fromUtf8(FileText(AppPaths::IniFile()));
    // Both the path writer and the MainModuleId writer put their keys under the [Infos] section at
    // the top of the file.
    EXPECT_TRUE(text.startsWith(QStringLiteral("[Infos]")));
    EXPECT_TRUE(text.contains(QStringLiteral("MainModuleId=7")));
    EXPECT_EQ(AppPaths::IniFile(), home.Path() + QStringLiteral("Vendalo.ini"));
}

} // namespace
