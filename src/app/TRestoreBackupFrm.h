#pragma once

#include <QDialog>
#include <QList>

#include "dao/DatabaseRestore.h"

class QLabel;
class QProgressBar;
class QTableWidget;
class TMyButton1;

// "从备份恢复": the backups of a folder with their date, size and whether
// they pass the checks of open; "恢复" puts the chosen one in place of the
// open database (DatabaseRestore), with progress while the window keeps
// painting and "停止" to cancel. Accepted once a backup was restored.
class TRestoreBackupFrm : public QDialog {
    Q_OBJECT
public:
    explicit TRestoreBackupFrm(QWidget* parent = nullptr);

    // The backups of `folder` are listed, to be restored over `databasePath`,
    // once the window shows.
    void SetPlace(const QString& folder, const QString& databasePath);
    // Lists and checks the backups (with progress).
    void Load();
    QTableWidget* List() const { return list_; }
    QProgressBar* ProgressBar() const { return progress_; }
    const QList<DatabaseRestore::Candidate>& Candidates() const { return candidates_; }
    // The picture buttons' handlers.
    void RestoreChosen();
    void Stop();

protected:
    void showEvent(QShowEvent* event) override;

public slots:
    // Esc or the window's close while working stops the work instead.
    void reject() override;

private:
    bool Tell(const QString& stage, int percent);
    void Busy(bool busy);

    QLabel* folderLabel_;
    QTableWidget* list_;
    QLabel* stage_;
    QProgressBar* progress_;
    TMyButton1* restore_;
    TMyButton1* close_;
    QString folder_;
    QString database_;
    QList<DatabaseRestore::Candidate> candidates_;
    bool busy_ = false;
    bool stop_ = false;
};
