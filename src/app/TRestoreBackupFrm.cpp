/*
 * Lists the backups of one folder and restores a chosen one over the database, with all the work
 * running on the GUI thread. SetPlace stores the two paths and empties the list, and showEvent
 * defers Load so the window paints before the checks start. Load and RestoreChosen each wrap their
 * DatabaseRestore call in Busy(true)/Busy(false) and pass Tell as the progress callback. Tell
 * repaints and answers false once stop_ is set. While busy, reject only sets stop_, so Esc,
 * closing the window and the "停止" button (Stop calls reject) cancel the work instead of closing.
 * The dialog is accepted only after a restore finished.
 */
#include "app/TRestoreBackupFrm.h"

#include "dao/DbError.h"
#include "shell/Dialogs.h"
#include "shell/TMyButton1.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// One decimal in the traditional format, which counts in powers of 1024: for example, 1536 bytes
// gives "1.5 KB".
QString SizeText(qint64 bytes) {
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

// Falls back to the file name when the candidate carries no valid time.
QString TakenText(const DatabaseRestore::Candidate& c) {
    return c.Taken.isValid() ? c.Taken.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                             : QFileInfo(c.Path).fileName();
}

} // namespace

TRestoreBackupFrm::TRestoreBackupFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("从备份恢复"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(10);
    folderLabel_ = new QLabel(this);
    folderLabel_->setWordWrap(true);
    layout->addWidget(folderLabel_);

    list_ = new QTableWidget(0, 3, this);
    list_->setHorizontalHeaderLabels({tr("备份时间"), tr("大小"), tr("检查结果")});
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->verticalHeader()->hide();
    list_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    list_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    list_->horizontalHeader()->setStretchLastSection(true);
    list_->setMinimumSize(560, 220);
    layout->addWidget(list_, 1);

    stage_ = new QLabel(this);
    progress_ = new QProgressBar(this);
    progress_->setRange(0, 100);
    layout->addWidget(stage_);
    layout->addWidget(progress_);
    stage_->hide();
    progress_->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    restore_ = new TMyButton1(0, this, tr("恢复"), [this] { RestoreChosen(); });
    close_ = new TMyButton1(0, this, tr("关闭"), [this] { Stop(); });
    buttons->addWidget(restore_);
    buttons->addWidget(close_);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    setTabOrder(list_, restore_);
    setTabOrder(restore_, close_);
}

// Empties both the table and candidates_, so rows from an earlier folder can never be restored
// from; the new list is built only by Load.
void TRestoreBackupFrm::SetPlace(const QString& folder, const QString& databasePath) {
    folder_ = folder;
    database_ = databasePath;
    folderLabel_->setText(tr("备份文件夹: %1").arg(folder));
    list_->setRowCount(0);
    candidates_.clear();
}

void TRestoreBackupFrm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Checking every backup takes a while: the window shows first.
    QTimer::singleShot(0, this, [this] {
        // busy_ keeps a second show, arriving through processEvents during work, from starting
        // Load again; isVisible skips the load when the window was hidden before the timer fired.
        if (!busy_ && isVisible())
            Load();
    });
}

void TRestoreBackupFrm::Load() {
    list_->setRowCount(0);
    // Disables the list and the restore button, shows the progress bar and clears stop_ before the
    // checks start.
    Busy(true);
    candidates_ = DatabaseRestore::Candidates(
        folder_, [this](const QString& stage, int percent) { return Tell(stage, percent); });
    Busy(false);
    list_->setRowCount(int(candidates_.size()));
    for (int row = 0; row < candidates_.size(); ++row) {
        const DatabaseRestore::Candidate& c = candidates_.at(row);
        const QString check =
            c.Problem.isEmpty() ? tr("可以恢复") : tr("不可用: %1").arg(c.Problem);
        const QStringList cells = {TakenText(c), SizeText(c.Size), check};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells.at(column));
            // The check column's tip repeats the full check text, which a narrow column may cut
            // off; the other cells show the backup's path.
            item->setToolTip(column == 2 ? check : c.Path);
            // Every cell of a failing row turns dark red, not only the check text.
            if (!c.Problem.isEmpty())
                item->setForeground(QColor(0xA0, 0x00, 0x00));
            list_->setItem(row, column, item);
        }
    }
    // The newest copy that can be restored is offered first.
    for (int row = 0; row < candidates_.size(); ++row)
        if (candidates_.at(row).Problem.isEmpty()) {
            // When no row passes the checks, nothing is selected, and RestoreChosen then asks the
            // user to choose.
            list_->selectRow(row);
            break;
        }
}

void TRestoreBackupFrm::RestoreChosen() {
    // Refuses to start while a load or restore runs, for example when a call arrives through the
    // processEvents in Tell.
    if (busy_)
        return;
    const int row = list_->currentRow();
    // currentRow can stay set while nothing is selected, so an actual selection is required too;
    // the bound check keeps the row inside candidates_.
    if (row < 0 || row >= candidates_.size() || list_->selectedItems().isEmpty()) {
        Dialogs::Warn(tr("请先选择一个备份!"));
        return;
    }
    const DatabaseRestore::Candidate chosen = candidates_.at(row);
    if (!chosen.Problem.isEmpty()) {
        Dialogs::Warn(tr("该备份未通过检查，不能用来恢复:\n%1").arg(chosen.Problem));
        return;
    }
    // Answering No returns here with nothing changed.
    if (!Dialogs::Current().Question(
            tr("确认恢复"),
            tr("将用 %1 的备份替换当前的数据库，恢复前的数据库会先备份到备份文件夹。"
               "是否继续？")
                .arg(TakenText(chosen))))
        return;
    // Declared outside the try so that it can still be read after the catch.
    DatabaseRestore::Outcome outcome;
    Busy(true);
    try {
        outcome = DatabaseRestore::Restore(
            chosen.Path, database_, folder_,
            [this](const QString& stage, int percent) { return Tell(stage, percent); });
    } catch (const DbError& e) {
        // Busy(false) runs before the error box, so the controls are usable again behind it.
        Busy(false);
        Dialogs::Current().ErrorDetails(Dialogs::DefaultTitle(),
                                        tr("数据库恢复失败，当前数据库没有改变!"), e.Text());
        return;
    }
    Busy(false);
    // Cancelled means Tell returned false after 停止 or Esc; the message states that the database
    // was left as it was.
    if (outcome.Cancelled) {
        Dialogs::Info(tr("已停止恢复，当前数据库没有改变。"));
        return;
    }
    Dialogs::Info(tr("数据库已恢复为 %1 的备份（%2）。\n恢复前的数据库已备份为: %3\n"
                     "程序将关闭，请重新启动后登录。")
                      .arg(TakenText(chosen), outcome.Restored, outcome.SavedAs));
    // The Accepted result is how the caller learns that the database was replaced.
    accept();
}

void TRestoreBackupFrm::Stop() {
    reject();
}

// While busy, this only sets stop_, which the next Tell hands back as false; otherwise the window
// closes as usual.
void TRestoreBackupFrm::reject() {
    if (busy_)
        stop_ = true;
    else
        QDialog::reject();
}

// The progress callback for both Candidates and Restore. It answers true to go on and false to
// stop.
bool TRestoreBackupFrm::Tell(const QString& stage, int percent) {
    stage_->setText(stage);
    progress_->setValue(percent);
    // The work runs in pieces on this thread: the window paints between them.
    QCoreApplication::processEvents();
    return !stop_;
}

void TRestoreBackupFrm::Busy(bool busy) {
    busy_ = busy;
    // stop_ is cleared on entering and on leaving, so a stop pressed in one run never cancels the
    // next one.
    stop_ = false;
    stage_->setVisible(busy);
    progress_->setVisible(busy);
    progress_->setValue(0);
    restore_->setEnabled(!busy);
    list_->setEnabled(!busy);
    // While busy, the close button becomes "停止", and the same click then cancels the work instead
    // of closing.
    close_->SetCaption(busy ? tr("停止") : tr("关闭"));
}
