#include "app/TDatabaseSettingFrm.h"

#include "app/TRestoreBackupFrm.h"
#include "app/TServerMoveFrm.h"
#include "core/messages/Messages.h"
#include "core/settings/SettingsFile.h"
#include "dao/AppPaths.h"
#include "dao/BackupDao.h"
#include "dao/DBMgr.h"
#include "dao/SqlDialect.h"
#include "shell/AppForms.h"
#include "shell/Dialogs.h"
#include "shell/FormLook.h"
#include "shell/TMyButton1.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TDatabaseSettingFrm::TDatabaseSettingFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("数据库设置"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(10);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    path_ = new QLineEdit(this);
    path_->setReadOnly(true);
    path_->setMinimumWidth(380);
    folder_ = new QLineEdit(this);
    folder_->setReadOnly(true);
    auto* browseDb = new TMyButton1(0, this, tr("浏览"), [this] { BrowseDatabase(); });
    auto* defaultDb = new TMyButton1(0, this, tr("默认路径"), [this] { DefaultDatabase(); });
    auto* browseBak = new TMyButton1(0, this, tr("浏览"), [this] { BrowseFolder(); });
    auto* defaultBak = new TMyButton1(0, this, tr("默认路径"), [this] { DefaultFolder(); });
    grid->addWidget(FormLook::Header(tr("数据库文件路径设置"), this), 0, 0, 1, 3);
    grid->addWidget(path_, 1, 0);
    grid->addWidget(browseDb, 1, 1);
    grid->addWidget(defaultDb, 1, 2);
    grid->addWidget(FormLook::Header(tr("数据库备份路径设置"), this), 2, 0, 1, 3);
    grid->addWidget(folder_, 3, 0);
    grid->addWidget(browseBak, 3, 1);
    grid->addWidget(defaultBak, 3, 2);
    grid->setRowMinimumHeight(2, 36);
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    restoreButton_ = new TMyButton1(0, this, tr("从备份恢复…"), [this] { RestoreFromBackup(); });
    restoreButton_->setMinimumWidth(110);
    buttons->addWidget(restoreButton_);
    moveButton_ = new TMyButton1(0, this, tr("迁移到数据库服务器…"), [this] {
        TServerMoveFrm move(this);
        if (Dialogs::Current().ShowModal(&move) != QDialog::Accepted)
            return;
        // The books live on the server now: the run ends, so that nothing
        // more is written into the file the shop has left.
        accept();
        emit databaseRestored();
    });
    exportButton_ = new TMyButton1(0, this, tr("导出为本机数据文件…"),
                                   [this] { TServerMoveFrm::ExportToFile(this); });
    buttons->addWidget(moveButton_);
    buttons->addWidget(exportButton_);
    buttons->addStretch(1);
    auto* ok = new TMyButton1(0, this, tr("确定"), [this] { Save(); });
    auto* cancel = new TMyButton1(0, this, tr("取消"), [this] { reject(); });
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    setTabOrder(browseDb, defaultDb);
    setTabOrder(defaultDb, browseBak);
    setTabOrder(browseBak, defaultBak);
    setTabOrder(defaultBak, restoreButton_);
    setTabOrder(restoreButton_, moveButton_);
    setTabOrder(moveButton_, exportButton_);
    setTabOrder(exportButton_, ok);
    setTabOrder(ok, cancel);
    restore_ = new TRestoreBackupFrm(this);

    const IniInfo ini = ReadIni();
    path_->setText(ini.DataPath);
    folder_->setText(ini.BakDataPath);
}

void TDatabaseSettingFrm::BrowseDatabase() {
    const QString file = Dialogs::Current().OpenFile(Messages::ChooseDatabaseFile(),
                                                     QFileInfo(path_->text()).absolutePath(),
                                                     tr("数据库文件 (*.data);;所有文件 (*)"));
    if (file.isEmpty())
        return;
    path_->setText(file);
    browsed_ = true;
}

void TDatabaseSettingFrm::DefaultDatabase() {
    path_->setText(AppPaths::DefaultDataPath());
}

void TDatabaseSettingFrm::BrowseFolder() {
    QString folder = Dialogs::Current().ChooseFolder(tr("选择文件夹"), folder_->text());
    if (folder.isEmpty())
        return;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    folder_->setText(folder);
}

void TDatabaseSettingFrm::DefaultFolder() {
    folder_->setText(AppPaths::DefaultBakDir());
}

QString TDatabaseSettingFrm::InBackupFolderText() {
    return tr("数据库文件不能放在备份文件夹中（旧的备份会被自动删除）。"
              "请选择其他数据库文件或其他备份文件夹!");
}

void TDatabaseSettingFrm::showEvent(QShowEvent* event) {
    restoreButton_->setVisible(AppForms::Admit<TRestoreBackupFrm>(-1, FormRefusal::Quiet()));
    const bool mover = AppForms::Admit<TServerMoveFrm>(-1, FormRefusal::Quiet());
    const DBMgr& db = DBMgr::Instance();
    const bool onServer = db.HasConnection() && SqlDialect::Of(db.GetConnection()).IsServer();
    moveButton_->setVisible(mover && db.HasConnection() && !onServer);
    exportButton_->setVisible(mover && onServer);
    QDialog::showEvent(event);
}

void TDatabaseSettingFrm::Save() {
    if (BackupDao::IsInBackupFolder(path_->text(), folder_->text())) {
        Dialogs::Warn(InBackupFolderText());
        return;
    }
    WriteDbPaths(path_->text(), folder_->text());
    Dialogs::Info(Messages::Saved());
    if (browsed_)
        Dialogs::Info(tr("您改变了数据库文件的路径,将在下次启动时生效!"));
    accept();
}

void TDatabaseSettingFrm::RestoreFromBackup() {
    if (!AppForms::Admit<TRestoreBackupFrm>(-1, {tr("只有管理员才能从备份恢复数据库!")}))
        return;
    const QString folder = folder_->text().isEmpty() ? AppPaths::DefaultBakDir() : folder_->text();
    restore_->SetPlace(folder, DBMgr::Instance().GetConnection().databaseName());
    if (Dialogs::Current().ShowModal(restore_) != QDialog::Accepted)
        return;
    accept();
    emit databaseRestored();
}
