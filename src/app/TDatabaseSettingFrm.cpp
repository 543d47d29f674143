/*
 * Edits where the books are kept. A pair of radio buttons switches a stacked widget between a file
 * page (database path and backup folder) and a server page built around ServerBoxes. The
 * constructor fills both pages from the settings file and keeps the engine and server parameters
 * it read; Save compares against these to pick its notices. ShowChoice runs at construction and on
 * each show: it sizes the form to the visible page and decides which of the restore, move and
 * export buttons appear. Restoring or moving closes the form and emits databaseRestored.
 */
#include "app/TDatabaseSettingFrm.h"

#include "app/ServerBoxes.h"
#include "app/TRestoreBackupFrm.h"
#include "app/TServerMoveFrm.h"
#include "core/messages/Messages.h"
#include "core/settings/SettingsFile.h"
#include "dao/AppPaths.h"
#include "dao/BackupDao.h"
#include "dao/DBMgr.h"
#include "dao/DbError.h"
#include "dao/ServerDatabase.h"
#include "dao/SqlDialect.h"
#include "shell/AppForms.h"
#include "shell/Dialogs.h"
#include "shell/FormLook.h"
#include "shell/TMyButton1.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Compares every field, the password included. SaveServer uses it to tell whether the saved server
// differs from the one read at construction.
bool SameServer(const ServerParams& a, const ServerParams& b) {
    return a.Host == b.Host && a.Port == b.Port && a.Database == b.Database && a.User == b.User &&
           a.Password == b.Password && a.Encryption == b.Encryption && a.CaFile == b.CaFile;
}

} // namespace

TDatabaseSettingFrm::TDatabaseSettingFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("数据库设置"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(10);

    auto* choice = new QHBoxLayout;
    fileChoice_ = new QRadioButton(tr("本机数据文件"), this);
    serverChoice_ = new QRadioButton(tr("数据库服务器"), this);
    choice->addWidget(fileChoice_);
    choice->addSpacing(24);
    choice->addWidget(serverChoice_);
    choice->addStretch(1);
    layout->addLayout(choice);
    pages_ = new QStackedWidget(this);
    // Index 0 is the file page and index 1 the server page; ShowChoice relies on this order.
    pages_->addWidget(FilePage());
    pages_->addWidget(ServerPage());
    layout->addWidget(pages_);
    // One signal is enough: both radio buttons share this parent and are auto-exclusive, so
    // checking either one toggles fileChoice_.
    connect(fileChoice_, &QRadioButton::toggled, this, [this] { ShowChoice(); });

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
        // Emitted after accept, so the dialog has already closed when listeners end the run.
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
    setTabOrder(restoreButton_, moveButton_);
    setTabOrder(moveButton_, exportButton_);
    setTabOrder(exportButton_, ok);
    setTabOrder(ok, cancel);
    restore_ = new TRestoreBackupFrm(this);

    // Both pages are filled whatever the engine, so switching the radio buttons shows the stored
    // values of the other kind too.
    const IniInfo ini = ReadIni();
    path_->setText(ini.DataPath);
    folder_->setText(ini.BakDataPath);
    engine_ = ServerSettings::ReadEngine();
    server_ = ServerSettings::Read();
    boxes_->Show(server_);
    (engine_ == ServerSettings::Engine::Server ? serverChoice_ : fileChoice_)->setChecked(true);
    // When the server choice is checked, fileChoice_ stays unchecked and emits no toggled signal,
    // so ShowChoice is called here for both cases.
    ShowChoice();
}

QWidget* TDatabaseSettingFrm::FilePage() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    path_ = new QLineEdit(page);
    path_->setReadOnly(true);
    path_->setMinimumWidth(380);
    folder_ = new QLineEdit(page);
    folder_->setReadOnly(true);
    auto* browseDb = new TMyButton1(0, page, tr("浏览"), [this] { BrowseDatabase(); });
    auto* defaultDb = new TMyButton1(0, page, tr("默认路径"), [this] { DefaultDatabase(); });
    auto* browseBak = new TMyButton1(0, page, tr("浏览"), [this] { BrowseFolder(); });
    auto* defaultBak = new TMyButton1(0, page, tr("默认路径"), [this] { DefaultFolder(); });
    grid->addWidget(FormLook::Header(tr("数据库文件路径设置"), page), 0, 0, 1, 3);
    grid->addWidget(path_, 1, 0);
    grid->addWidget(browseDb, 1, 1);
    grid->addWidget(defaultDb, 1, 2);
    grid->addWidget(FormLook::Header(tr("数据库备份路径设置"), page), 2, 0, 1, 3);
    grid->addWidget(folder_, 3, 0);
    grid->addWidget(browseBak, 3, 1);
    grid->addWidget(defaultBak, 3, 2);
    grid->setRowMinimumHeight(2, 36);
    grid->setRowStretch(4, 1);
    setTabOrder(browseDb, defaultDb);
    setTabOrder(defaultDb, browseBak);
    setTabOrder(browseBak, defaultBak);
    return page;
}

QWidget* TDatabaseSettingFrm::ServerPage() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    boxes_ = new ServerBoxes(page);
    auto* test = new TMyButton1(0, page, tr("测试连接"), [this] { TestConnection(); });
    backupNote_ = new QLabel(tr("数据库服务器上的数据由服务器管理员备份（例如用 pg_dump）；"
                                "登录时的备份和从备份恢复只用于本机数据文件。"),
                             page);
    backupNote_->setWordWrap(true);
    auto* testLine = new QHBoxLayout;
    testLine->addWidget(test);
    testLine->addStretch(1);

    grid->addWidget(FormLook::Header(tr("数据库服务器设置"), page), 0, 0);
    grid->addWidget(boxes_, 1, 0);
    grid->addLayout(testLine, 2, 0);
    grid->addWidget(backupNote_, 3, 0);
    grid->setRowStretch(4, 1);
    // Tabbing continues from the CA browse button of ServerBoxes to 测试连接.
    setTabOrder(boxes_->Last(), test);
    return page;
}

void TDatabaseSettingFrm::ShowChoice() {
    const bool server = serverChoice_->isChecked();
    pages_->setCurrentIndex(server ? 1 : 0);
    // The form takes the height of the page shown, not of the taller one.
    for (int i = 0; i < pages_->count(); ++i)
        pages_->widget(i)->setSizePolicy(QSizePolicy::Preferred, i == pages_->currentIndex()
                                                                     ? QSizePolicy::Preferred
                                                                     : QSizePolicy::Ignored);
    pages_->updateGeometry();
    // Invalidating and activating the layout applies the new size policies before adjustSize
    // measures the form.
    layout()->invalidate();
    layout()->activate();
    adjustSize();
    // Backups of a server are its administrator's: a program working on one
    // restores no file over it.
    const bool onServer =
        DBMgr::Instance().HasConnection() && DBMgr::Instance().Dialect().IsServer();
    // Shown only on the file page, only when the open connection is not to a server, and only if
    // the quiet admission check passes. RestoreFromBackup repeats the check with a message.
    restoreButton_->setVisible(!server && !onServer &&
                               AppForms::Admit<TRestoreBackupFrm>(-1, FormRefusal::Quiet()));
    // An open file moves to a server; the books on a server are written
    // into a file.
    const bool mover = AppForms::Admit<TServerMoveFrm>(-1, FormRefusal::Quiet());
    // The conditions exclude each other: move needs an open connection that is not to a server,
    // and export needs a server one. At most one of the two buttons shows, and neither shows
    // without a connection or admission.
    moveButton_->setVisible(mover && DBMgr::Instance().HasConnection() && !onServer);
    exportButton_->setVisible(mover && onServer);
}

ServerParams TDatabaseSettingFrm::ServerInBoxes() const {
    return boxes_->Params();
}

void TDatabaseSettingFrm::BrowseDatabase() {
    // The picker starts in the folder of the current path. Picking nothing leaves the box as it
    // was.
    const QString file = Dialogs::Current().OpenFile(Messages::ChooseDatabaseFile(),
                                                     QFileInfo(path_->text()).absolutePath(),
                                                     tr("数据库文件 (*.data);;所有文件 (*)"));
    if (file.isEmpty())
        return;
    path_->setText(file);
    // Set only here, not by DefaultDatabase, so Save's path notice appears only after a browsed
    // file.
    browsed_ = true;
}

void TDatabaseSettingFrm::DefaultDatabase() {
    path_->setText(AppPaths::DefaultDataPath());
}

void TDatabaseSettingFrm::BrowseFolder() {
    QString folder = Dialogs::Current().ChooseFolder(tr("选择文件夹"), folder_->text());
    if (folder.isEmpty())
        return;
    // A missing trailing slash is added: /data/bak becomes /data/bak/.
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
    // Run again on each show, so the buttons follow the connection and the admission as they stand
    // when the form opens.
    ShowChoice();
    QDialog::showEvent(event);
}

void TDatabaseSettingFrm::TestConnection() {
    const ServerParams params = ServerInBoxes();
    int version = 0;
    try {
        // Probe throws DbError on failure and otherwise returns a number. 0 is taken as an empty
        // database; any other value is plain success.
        version = ServerDatabase::Probe(params);
    } catch (const DbError& e) {
        Dialogs::Warn(e.Text());
        return;
    }
    Dialogs::Info(version == 0 ? tr("连接成功。这个数据库是空的，启动时将在其中建立数据表。")
                               : tr("连接成功。"));
}

void TDatabaseSettingFrm::Save() {
    // Only the chosen kind is saved. On the server page, a failed check in SaveServer keeps the
    // form open.
    if (serverChoice_->isChecked()) {
        if (SaveServer())
            accept();
        return;
    }
    // Refused before anything is written, so such a pair never reaches the settings file.
    if (BackupDao::IsInBackupFolder(path_->text(), folder_->text())) {
        Dialogs::Warn(InBackupFolderText());
        return;
    }
    WriteDbPaths(path_->text(), folder_->text());
    // Back from a server: its settings stay for a later change of mind.
    if (engine_ == ServerSettings::Engine::Server)
        ServerSettings::Write(ServerSettings::Engine::LocalFile, ServerInBoxes());
    Dialogs::Info(Messages::Saved());
    // At most one notice: a browsed path comes before the change of engine. After SetOpensAtOnce,
    // neither appears.
    if (!opensAtOnce_ && browsed_)
        Dialogs::Info(tr("您改变了数据库文件的路径,将在下次启动时生效!"));
    else if (!opensAtOnce_ && engine_ == ServerSettings::Engine::Server)
        Dialogs::Info(tr("您改变了数据库设置,将在下次启动时生效!"));
    accept();
}

bool TDatabaseSettingFrm::SaveServer() {
    const ServerParams params = ServerInBoxes();
    // Host, database and user are required; an empty password is accepted.
    if (params.Host.isEmpty() || params.Database.isEmpty() || params.User.isEmpty()) {
        Dialogs::Warn(tr("请填写服务器地址、数据库名和用户名!"));
        return false;
    }
    // Only certificate verification needs the CA file; the other encryption choices do not.
    if (params.Encryption == ServerParams::Tls::VerifyServer && params.CaFile.isEmpty()) {
        Dialogs::Warn(tr("验证服务器证书需要CA证书文件，请选择CA证书文件!"));
        return false;
    }
    ServerSettings::Write(ServerSettings::Engine::Server, params);
    Dialogs::Info(Messages::Saved());
    // The next-start notice appears when the engine was the file before, or when any field differs
    // from what was read, for example only the password.
    if (!opensAtOnce_ &&
        (engine_ != ServerSettings::Engine::Server || !SameServer(params, server_)))
        Dialogs::Info(tr("您改变了数据库设置,将在下次启动时生效!"));
    return true;
}

void TDatabaseSettingFrm::RestoreFromBackup() {
    if (!AppForms::Admit<TRestoreBackupFrm>(-1, {tr("只有管理员才能从备份恢复数据库!")}))
        return;
    // An empty folder box falls back to the default backup folder.
    const QString folder = folder_->text().isEmpty() ? AppPaths::DefaultBakDir() : folder_->text();
    // The restore form gets both the folder to list and the name of the database now open.
    restore_->SetPlace(folder, DBMgr::Instance().GetConnection().databaseName());
    if (Dialogs::Current().ShowModal(restore_) != QDialog::Accepted)
        return;
    accept();
    // As with the move, the form closes before databaseRestored is emitted.
    emit databaseRestored();
}
