#pragma once

#include <QDialog>

class QLineEdit;
class TMyButton1;
class TRestoreBackupFrm;

// "数据库设置": edits the database path and the backup folder that the
// settings file records for the next start. The boxes are read once, when
// the form is created; the running program keeps its open connection.
class TDatabaseSettingFrm : public QDialog {
    Q_OBJECT
public:
    explicit TDatabaseSettingFrm(QWidget* parent = nullptr);

    QLineEdit* PathBox() const { return path_; }
    QLineEdit* FolderBox() const { return folder_; }
    // The picture buttons' handlers.
    void BrowseDatabase();
    void DefaultDatabase();
    void BrowseFolder();
    void DefaultFolder();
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
    QLineEdit* path_;
    QLineEdit* folder_;
    TMyButton1* restoreButton_;
    TMyButton1* moveButton_;
    TMyButton1* exportButton_;
    TRestoreBackupFrm* restore_;
    bool browsed_ = false;
};
