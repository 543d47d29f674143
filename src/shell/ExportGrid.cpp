/*
 * Runs an export from a form's grid: it returns before any dialog when a QueryGrid has no open
 * query or the model has no columns, then asks for a file through Dialogs, offering a name in the
 * documents folder. ExportGridToExcel then writes the file and calls back with progress; the
 * callback drives an application-modal progress dialog and returns whether to go on. Afterwards a
 * success box, which counts any cut cells, or an error box is shown, and the result is returned as
 * it came.
 */
#include "shell/ExportGrid.h"

#include "core/messages/Messages.h"
#include "shell/Dialogs.h"
#include "shell/QueryGrid.h"

#include <QCoreApplication>
#include <QDir>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QTableView>

namespace {

const QString BoxTitle = QStringLiteral("DBGrid2Excel");

// Falls back from a blank `name` to the form's trimmed title, then to a translated default, and
// always adds ".xlsx"; a title " 库存 " gives "库存.xlsx" in the writable documents location. A
// non-blank `name` is used untrimmed.
QString SuggestedPath(const QWidget* form, QString name) {
    if (name.trimmed().isEmpty())
        name = form ? form->windowTitle().trimmed() : QString();
    if (name.isEmpty())
        name = QCoreApplication::translate("ExportGrid", "导出");
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(folder).filePath(name + QStringLiteral(".xlsx"));
}

} // namespace

GridExportResult ExportGrid(QWidget* form, QTableView* grid, const QString& name) {
    if (auto* queryGrid = qobject_cast<QueryGrid*>(grid); queryGrid && !queryGrid->IsOpen())
        return {};
    if (!grid->model() || grid->model()->columnCount() == 0)
        return {};
    const QString file = Dialogs::Current().SaveFile(
        QCoreApplication::translate("ExportGrid", "导出Excel文件"), SuggestedPath(form, name),
        QCoreApplication::translate("ExportGrid", "Excel文件 (*.xlsx)"));
    // An empty path means the save dialog was dismissed: reported as Cancelled with no rows.
    if (file.isEmpty())
        return {GridExportResult::Outcome::Cancelled, {}, 0};

    // Modal to the whole program: nothing may reopen the grid while it is read.
    QProgressDialog progress(QCoreApplication::translate("ExportGrid", "正在导出表格……"),
                             QCoreApplication::translate("ExportGrid", "取消"), 0, 0, form);
    progress.setWindowTitle(BoxTitle);
    progress.setWindowModality(Qt::ApplicationModal);
    // The dialog only appears once the export has run 400 ms, so short exports show nothing.
    progress.setMinimumDuration(400);
    // Without these, reaching the maximum would reset or hide the dialog just as packing starts;
    // it is closed by hand after the export.
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    // Makes the switch to the packing stage happen once, however often ExportGridToExcel reports
    // done == total while it closes the workbook.
    bool packing = false;
    const GridExportResult result = ExportGridToExcel(*grid, file, [&](int done, int total) {
        if (total >= 0 && done >= total && !packing) {
            // The rows are written; packing the file cannot be stopped.
            packing = true;
            progress.setLabelText(QCoreApplication::translate("ExportGrid", "正在保存文件……"));
            progress.setCancelButton(nullptr);
            progress.setRange(0, 0);
        }
        // A negative total means the row count is unknown, so the label counts rows instead of
        // moving a bar.
        if (!packing && total < 0) {
            // Streamed rows: their number is known at the end only.
            progress.setLabelText(
                QCoreApplication::translate("ExportGrid", "正在导出表格……已导出 %1 行").arg(done));
        } else if (!packing) {
            progress.setMaximum(total);
            progress.setValue(done);
        }
        // Keeps the windows painting and lets a click on the cancel button register; returning
        // false asks the export to stop.
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    });
    progress.close();

    switch (result.Status) {
    case GridExportResult::Outcome::Written:
        Dialogs::Current().Information(
            BoxTitle, result.CutCells == 0
                          ? Messages::ExcelExported()
                          : QCoreApplication::translate(
                                "ExportGrid",
                                "导出Excel文件成功!其中%1个单元格的文字超过32767个字符，已截断。")
                                .arg(result.CutCells));
        break;
    case GridExportResult::Outcome::Failed:
        Dialogs::Current().Error(BoxTitle, result.Error);
        break;
    case GridExportResult::Outcome::NotOpen:
    case GridExportResult::Outcome::Cancelled:
        break;
    }
    // NotOpen and Cancelled show nothing; the caller still gets the full result.
    return result;
}
