/*
 * Lets the user name a database when the start-up one failed. A red headline and a reason label
 * say what went wrong, and a read-only path box is filled by browsing or by creating a new file.
 * OpenChosen opens that path, records it and accepts. OpenSettings runs TDatabaseSettingFrm in its
 * opens-at-once mode and then opens whatever kind of database was saved. Each failure warns and
 * leaves the form open, so the user can try again or leave with 退出.
 */
#include "app/TFindDatabaseFrm.h"

#include "app/TDatabaseSettingFrm.h"
#include "core/messages/Messages.h"
#include "core/settings/ServerSettings.h"
#include "core/settings/SettingsFile.h"
#include "core/settings/Startup.h"
#include "dao/AppPaths.h"
#include "dao/BackupDao.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "dao/DbError.h"
#include "shell/Dialogs.h"
#include "shell/TMyButton1.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QString DatabaseFilter() {
    return TFindDatabaseFrm::tr("数据库文件 (*.data);;所有文件 (*)");
}

QString HeadlineText(bool inUse) {
    return inUse ? TFindDatabaseFrm::tr(
                       "数据库文件正在被另一个程序使用，同一数据库文件不能同时打开两次。"
                       "请先关闭另一个程序后重新启动，或选择其他数据库文件!")
                 : TFindDatabaseFrm::tr(
                       "无法打开您设置的或默认路径下的数据库文件,数据库文件已损坏或丢失，"
                       "请重新输入有效的数据库文件路径!");
}

QString ServerHeadlineText() {
    return TFindDatabaseFrm::tr("无法连接数据库服务器。请在“数据库设置”中检查服务器的设置，"
                                "或改用本机数据文件!");
}

} // namespace

TFindDatabaseFrm::TFindDatabaseFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("设置数据库路径"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->setSpacing(14);

    // Starts with the damaged-or-missing headline; ShowReason and ShowServerReason replace it.
    headline_ = new QLabel(HeadlineText(false), this);
    headline_->setWordWrap(true);
    headline_->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold;"));
    layout->addWidget(headline_);
    reason_ = new QLabel(this);
    reason_->setWordWrap(true);
    reason_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    reason_->hide();
    layout->addWidget(reason_);

    auto* row = new QHBoxLayout;
    path_ = new QLineEdit(this);
    path_->setReadOnly(true);
    path_->setMinimumWidth(360);
    row->addWidget(path_, 1);
    auto* browse = new TMyButton1(0, this, tr("浏览"), [this] { Browse(); });
    row->addWidget(browse);
    layout->addLayout(row);

    auto* buttons = new QHBoxLayout;
    auto* create = new TMyButton1(0, this, tr("新建数据库"), [this] { CreateNew(); });
    auto* settings = new TMyButton1(0, this, tr("数据库设置…"), [this] { OpenSettings(); });
    auto* ok = new TMyButton1(0, this, tr("确定"), [this] { OpenChosen(); });
    auto* quit = new TMyButton1(0, this, tr("退出"), [this] { reject(); });
    buttons->addWidget(create);
    buttons->addWidget(settings);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(quit);
    layout->addLayout(buttons);
    setTabOrder(browse, create);
    setTabOrder(create, settings);
    setTabOrder(settings, ok);
    setTabOrder(ok, quit);
    setMinimumWidth(560);
}

void TFindDatabaseFrm::ShowReason(const QString& path, const QString& reason, bool inUse) {
    headline_->setText(HeadlineText(inUse));
    reason_->setText(tr("数据库文件：%1\n原因：%2").arg(path, reason));
    // Shown when either part is given, so a reason with no path still shows. When both are empty
    // the label is hidden.
    reason_->setVisible(!path.isEmpty() || !reason.isEmpty());
}

void TFindDatabaseFrm::ShowServerReason(const QString& where, const QString& reason) {
    headline_->setText(ServerHeadlineText());
    reason_->setText(tr("数据库服务器：%1\n原因：%2").arg(where, reason));
    // Unlike ShowReason, this always shows the label.
    reason_->show();
}

void TFindDatabaseFrm::showEvent(QShowEvent* event) {
    // Cleared on every show, so a path chosen before the form was last hidden is not offered
    // again.
    path_->clear();
    QDialog::showEvent(event);
}

void TFindDatabaseFrm::Browse() {
    const QString file = Dialogs::Current().OpenFile(Messages::ChooseDatabaseFile(),
                                                     AppPaths::BaseDir(), DatabaseFilter());
    if (!file.isEmpty())
        path_->setText(file);
}

void TFindDatabaseFrm::CreateNew() {
    QString file = Dialogs::Current().SaveFile(tr("新建数据库文件"), AppPaths::DefaultDataPath(),
                                               DatabaseFilter());
    if (file.isEmpty())
        return;
    // A name with no suffix gets .data: shop becomes shop.data, while shop.db stays as it is.
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".data");
    try {
        DatabaseFile::Create(file);
    } catch (const DbError& e) {
        Dialogs::Current().ErrorDetails(Dialogs::DefaultTitle(), tr("无法创建数据库文件!"),
                                        e.Text());
        return;
    }
    path_->setText(file);
    // The new file is opened at once, as if it had been chosen and confirmed.
    OpenChosen();
}

void TFindDatabaseFrm::OpenChosen() {
    const QString file = path_->text();
    if (file.isEmpty()) {
        Dialogs::Warn(tr("路径为空!"));
        return;
    }
    // Checked against the default backup folder, because that is the folder recorded below.
    if (BackupDao::IsInBackupFolder(file, AppPaths::DefaultBakDir())) {
        Dialogs::Warn(TDatabaseSettingFrm::InBackupFolderText());
        return;
    }
    QString notes;
    try {
        // The file is opened before anything is written, so a file that fails to open is never
        // recorded. The notes it returns are shown only after success.
        notes = OpenMainDatabase(file);
    } catch (const DbError& e) {
        Dialogs::Warn(
            tr("无法打开%1路径上数据库文件无效！请重新选择!\n原因：%2").arg(file, e.Text()));
        return;
    }
    const QString bak = AppPaths::DefaultBakDir();
    // The default backup folder is created before it is recorded with the file.
    AppPaths::MakePrivateDir(bak);
    WriteDbPaths(file, bak);
    // Back from a server that did not answer: the file is the books from now on.
    if (ServerSettings::ReadEngine() == ServerSettings::Engine::Server)
        ServerSettings::Write(ServerSettings::Engine::LocalFile, ServerSettings::Read());
    if (!notes.isEmpty())
        Dialogs::Warn(notes);
    accept();
}

void TFindDatabaseFrm::OpenSettings() {
    TDatabaseSettingFrm settings(this);
    // Turns off the settings form's next-start notices, because the database is opened right
    // after.
    settings.SetOpensAtOnce();
    if (Dialogs::Current().ShowModal(&settings) != QDialog::Accepted)
        return;
    // The engine is read back from the settings file, so what opens is what the form saved.
    if (ServerSettings::ReadEngine() == ServerSettings::Engine::LocalFile) {
        path_->setText(ReadIni().DataPath);
        // OpenChosen makes its own checks and may warn and leave the form open.
        OpenChosen();
        return;
    }
    const ServerParams params = ServerSettings::Read();
    try {
        OpenMainServer(params);
    } catch (const DbError& e) {
        // A server that does not open is reported in the headline and reason, and the form stays
        // for another try.
        ShowServerReason(params.Where(), e.Text());
        return;
    }
    accept();
}
