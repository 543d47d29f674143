// The import form after a dry run, to look at by hand (not part of the test run):
//   xvfb-run -a -s "-screen 0 1366x768x24" build/tests/importing/import_form_demo [seconds]
// Makes a small shop in a temporary base folder, writes a GB18030 client file
// with a few faulty rows, loads it into "数据导入", runs the dry run and keeps
// the window up for the given seconds (default 4) for a screenshot.
#include "ImportFiles.h"
#include "core/settings/CommonInfo.h"
#include "dao/AppPaths.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "importing/TImportFrm.h"
#include "shell/AppStyle.h"
#include "support/CatalogueFixture.h"
#include "support/TestHome.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ApplyAppStyle(app);
    TestHome home;
    const QString db = AppPaths::DefaultDataPath();
    DatabaseFile::Create(db);
    DatabaseFile::Open(db, QStringLiteral("demo"));
    DBMgr::Instance().SetConnection(QStringLiteral("demo"));
    CatalogueFixture().Build();
    LoginInfo login;
    login.UserId = 1;
    CommonInfo::Instance().SetLogin(login);

    const auto t = [](const char* text) { return QString::fromUtf8(text); };
    const QString file = home.Path() + QStringLiteral("客户.csv");
    ImportFiles::Write(file, ImportFiles::CsvGb18030({
                                 {t("姓名"), t("来源"), t("手机"), t("邮箱"), t("地址")},
                                 {t("张三"), t("线下门店"), t("13812345678"), "", t("杭州")},
                                 {t("李四"), t("网上商城"), t("1381234"), "", ""},
                                 {t("王五"), t("路边"), "", "", ""},
                                 {"", "", "", "", t("无名")},
                                 {t("赵六"), "", "", t("zhao@shop.cn"), t("宁波")},
                                 {t("赵六"), "", "", "", ""},
                             }));
    TImportFrm form;
    form.findChild<QComboBox*>()->setCurrentIndex(1); // 客户
    form.show();
    form.LoadFile(file);
    form.DryRun();
    QTimer::singleShot((argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 4) * 1000, &app,
                       &QApplication::quit);
    const int code = app.exec();
    CommonInfo::Destroy();
    DBMgr::Destroy();
    return code;
}
