#pragma once

#include <QDialog>

class QLineEdit;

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

private:
    QLineEdit* path_;
    QLineEdit* folder_;
    bool browsed_ = false;
};
