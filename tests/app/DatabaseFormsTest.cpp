#include "app/StartupFlow.h"
#include "app/TDatabaseSettingFrm.h"
#include "app/TFindDatabaseFrm.h"
#include "app/TLoginFrm.h"
#include "dao/AppPaths.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "shell/SettingsFile.h"
#include "shell/Startup.h"
#include "support/ScriptedDialogs.h"
#include "support/TestHome.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

class DatabaseFormsTest : public ::testing::Test {
protected:
    void TearDown() override { DBMgr::Destroy(); }
    TestHome home;
};

TEST_F(DatabaseFormsTest, AMissingDatabaseIsLocatedThenTheLoginWindowAppears) {
    const QString good = home.Path() + QStringLiteral("Moved/Shop.data");
    DatabaseFile::Create(good);
    const QString bad = home.Path() + QStringLiteral("notes.txt");
    QFile text(bad);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a database");
    text.close();
    WriteDbPaths(home.Path() + QStringLiteral("Gone/Vendalo.data"),
                 home.Path() + QStringLiteral("MyBak/"));

    ScriptedDialogs dialogs;
    const StartupResult start = OpenDatabaseAtStartup();
    ASSERT_FALSE(start.Opened);
    StartupFlow flow(start.Opened, start.DataPath, start.Error);
    flow.Start();
    ASSERT_NE(flow.Find(), nullptr);
    EXPECT_TRUE(flow.Find()->isVisible());
    // The file that did not open and why.
    EXPECT_TRUE(flow.Find()->ReasonLabel()->isVisible());
    EXPECT_EQ(flow.Find()->ReasonLabel()->text(),
              QStringLiteral("数据库文件：") + home.Path() +
                  QStringLiteral("Gone/Vendalo.data\n原因：数据库文件不存在: ") + home.Path() +
                  QStringLiteral("Gone/Vendalo.data"));
    EXPECT_FALSE(flow.Login()->isVisible());

    flow.Find()->OpenChosen();
    EXPECT_EQ(dialogs.Texts(), QStringList{"路径为空!"});
    dialogs.QueueOpenFile(bad);
    flow.Find()->Browse();
    EXPECT_EQ(flow.Find()->PathBox()->text(), bad);
    EXPECT_TRUE(flow.Find()->PathBox()->isReadOnly());
    flow.Find()->OpenChosen();
    EXPECT_EQ(dialogs.Texts().last(), QStringLiteral("无法打开") + bad +
                                          QStringLiteral("路径上数据库文件无效！请重新选择!\n"
                                                         "原因：该文件不是本系统可用的数据库文件"));
    EXPECT_TRUE(flow.Find()->isVisible());
    EXPECT_FALSE(DBMgr::Instance().HasConnection());

    dialogs.QueueOpenFile(good);
    flow.Find()->Browse();
    flow.Find()->OpenChosen();
    EXPECT_FALSE(flow.Find()->isVisible());
    EXPECT_TRUE(flow.Login()->isVisible());
    EXPECT_TRUE(DBMgr::Instance().HasConnection());
    EXPECT_EQ(ReadIni().DataPath, good);
    EXPECT_EQ(ReadIni().BakDataPath, AppPaths::DefaultBakDir());

    QSignalSpy finished(&flow, &StartupFlow::finished);
    flow.Login()->reject(); // closing the login window ends the run
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(DatabaseFormsTest, ANewEmptyDatabaseCanBeMadeAtAChosenPlace) {
    WriteDbPaths(home.Path() + QStringLiteral("Gone/Vendalo.data"), QString());
    ScriptedDialogs dialogs;
    StartupFlow flow(false);
    flow.Start();
    const QString chosen = home.Path() + QStringLiteral("新店/Shop");
    dialogs.QueueSaveFile(chosen);
    flow.Find()->CreateNew();
    EXPECT_TRUE(QFileInfo::exists(chosen + QStringLiteral(".data")));
    EXPECT_EQ(ReadIni().DataPath, chosen + QStringLiteral(".data"));
    EXPECT_TRUE(flow.Login()->isVisible());
    EXPECT_TRUE(dialogs.Texts().isEmpty());

    // Creating over an existing file is refused.
    StartupFlow again(false);
    again.Start();
    dialogs.QueueSaveFile(chosen + QStringLiteral(".data"));
    again.Find()->CreateNew();
    EXPECT_EQ(dialogs.Texts(), QStringList{"无法创建数据库文件!"});
    EXPECT_TRUE(again.Find()->isVisible());

    QSignalSpy finished(&again, &StartupFlow::finished);
    again.Find()->reject(); // "退出"
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(DatabaseFormsTest, DatabaseSettingForm) {
    WriteDbPaths(QStringLiteral("/srv/shop/Vendalo.data"), QStringLiteral("/srv/bak/"));
    ScriptedDialogs dialogs;
    TDatabaseSettingFrm form;
    EXPECT_EQ(form.PathBox()->text(), QStringLiteral("/srv/shop/Vendalo.data"));
    EXPECT_EQ(form.FolderBox()->text(), QStringLiteral("/srv/bak/"));

    // Browse, then cancel: the boxes keep their texts, the file is unchanged.
    dialogs.QueueOpenFile(QStringLiteral("/mnt/usb/Vendalo.data"));
    dialogs.QueueFolder(QStringLiteral("/mnt/usb/备份"));
    Dialogs::Current().ShowModal(&form);
    form.BrowseDatabase();
    form.BrowseFolder();
    form.reject();
    EXPECT_EQ(dialogs.Shown()[dialogs.Shown().size() - 1].title, QStringLiteral("选择文件夹"));
    Dialogs::Current().ShowModal(&form);
    EXPECT_EQ(form.PathBox()->text(), QStringLiteral("/mnt/usb/Vendalo.data"));
    EXPECT_EQ(form.FolderBox()->text(), QStringLiteral("/mnt/usb/备份/"));
    EXPECT_EQ(ReadIni().DataPath, QStringLiteral("/srv/shop/Vendalo.data"));

    // Default paths and save: only "保存成功!".
    TDatabaseSettingFrm fresh;
    dialogs.Clear();
    fresh.DefaultDatabase();
    fresh.DefaultFolder();
    fresh.Save();
    EXPECT_EQ(dialogs.Texts(), QStringList{"保存成功!"});
    EXPECT_EQ(ReadIni().DataPath, AppPaths::DefaultDataPath());
    EXPECT_EQ(ReadIni().BakDataPath, AppPaths::DefaultBakDir());

    // A browsed database path also tells when it takes effect.
    dialogs.Clear();
    dialogs.QueueOpenFile(QStringLiteral("/mnt/usb/Vendalo.data"));
    fresh.BrowseDatabase();
    fresh.Save();
    EXPECT_EQ(dialogs.Texts(),
              (QStringList{"保存成功!", "您改变了数据库文件的路径,将在下次启动时生效!"}));
    EXPECT_EQ(ReadIni().DataPath, QStringLiteral("/mnt/usb/Vendalo.data"));
}

} // namespace
