#pragma once

#include "core/settings/ServerSettings.h"

#include "app/ServerBoxes.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class TMyButton1;
class TRestoreBackupFrm;

// "数据库设置": where the books are kept from the next start on, either
// "本机数据文件" (the database path and the backup folder) or "数据库服务器"
// (host, port, database, user, password and how the connection is
// encrypted), recorded in the settings file with the password sealed. The
// boxes are read once, when the form is created; the running program keeps
// its open connection.
class TDatabaseSettingFrm : public QDialog {
    Q_OBJECT
public:
    explicit TDatabaseSettingFrm(QWidget* parent = nullptr);

    QLineEdit* PathBox() const { return path_; }
    QLineEdit* FolderBox() const { return folder_; }
    QRadioButton* FileChoice() const { return fileChoice_; }
    QRadioButton* ServerChoice() const { return serverChoice_; }
    QLineEdit* HostBox() const { return boxes_->Host(); }
    QSpinBox* PortBox() const { return boxes_->Port(); }
    QLineEdit* DatabaseBox() const { return boxes_->Database(); }
    QLineEdit* UserBox() const { return boxes_->User(); }
    QLineEdit* PasswordBox() const { return boxes_->Password(); }
    // The encryption choices, ServerParams::Tls in the item data.
    QComboBox* TlsBox() const { return boxes_->Tls(); }
    QLineEdit* CaFileBox() const { return boxes_->CaFile(); }
    // Says that the server's backups are its administrator's.
    QLabel* ServerBackupNote() const { return backupNote_; }

    // The picture buttons' handlers.
    void BrowseDatabase();
    void DefaultDatabase();
    void BrowseFolder();
    void DefaultFolder();
    // "测试连接": connects with the boxes' settings and tells how it went.
    void TestConnection();
    void Save();
    // "从备份恢复…" (administrators only): the backups of the folder in the
    // box, restored over the open database.
    void RestoreFromBackup();
    TMyButton1* RestoreButton() const { return restoreButton_; }
    // "迁移到数据库服务器…" on a file, "导出为本机数据文件…" on a server
    // (administrators only).
    TMyButton1* MoveButton() const { return moveButton_; }
    TMyButton1* ExportButton() const { return exportButton_; }
    TRestoreBackupFrm* RestoreForm() const { return restore_; }

    // The database is opened as soon as the form is saved (at start-up),
    // so saving does not say "at the next start".
    void SetOpensAtOnce() { opensAtOnce_ = true; }

    // The server settings in the boxes.
    ServerParams ServerInBoxes() const;

    // A database file may not lie in the backup folder: pruning would take
    // it for an old copy, and a backup is restored by copying it out.
    static QString InBackupFolderText();

signals:
    // A backup replaced the database, or the shop moved to a server: the run
    // should end, since every form still shows the data as it stood.
    void databaseRestored();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* FilePage();
    QWidget* ServerPage();
    void ShowChoice();
    bool SaveServer();

    QRadioButton* fileChoice_;
    QRadioButton* serverChoice_;
    QStackedWidget* pages_;
    QLineEdit* path_;
    QLineEdit* folder_;
    ServerBoxes* boxes_;
    QLabel* backupNote_;
    TMyButton1* restoreButton_;
    TMyButton1* moveButton_;
    TMyButton1* exportButton_;
    TRestoreBackupFrm* restore_;
    ServerSettings::Engine engine_; // as the settings file had it
    ServerParams server_;           // as the settings file had it
    bool browsed_ = false;
    bool opensAtOnce_ = false;
};
