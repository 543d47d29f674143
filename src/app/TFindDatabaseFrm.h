#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

// Shown at start-up when the database did not open: the user browses for
// the database file, or creates a new empty one at a chosen place, and
// "确定" opens it, records it in the settings file (with the default backup
// folder, and the local file as the engine), registers the connection and
// closes the form as accepted, after which the login window appears.
// "数据库设置…" edits the settings (a database server's among them) and
// opens what they then name. "退出" (rejected) ends the program.
class TFindDatabaseFrm : public QDialog {
    Q_OBJECT
public:
    explicit TFindDatabaseFrm(QWidget* parent = nullptr);

    QLineEdit* PathBox() const { return path_; }
    // Names the file that did not open and why; hidden when both are empty.
    // `inUse`: another program holds it, which the headline then says.
    void ShowReason(const QString& path, const QString& reason, bool inUse = false);
    // The database server `where` ("host:port/database") did not open.
    void ShowServerReason(const QString& where, const QString& reason);
    QLabel* ReasonLabel() const { return reason_; }
    QLabel* Headline() const { return headline_; }
    // The picture buttons' handlers.
    void Browse();
    void CreateNew();
    void OpenChosen();
    // "数据库设置…": the settings form; once it is saved, the database it
    // names is opened.
    void OpenSettings();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* path_;
    QLabel* headline_;
    QLabel* reason_;
};
