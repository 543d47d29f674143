#pragma once

#include "core/import/ImportEngine.h"
#include "core/import/SheetData.h"

#include <QDialog>

class ImportReportModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QTableWidget;

// "数据导入": brings a catalogue, clients, suppliers, employees or opening
// stock in from a CSV or XLSX file. The file's columns are matched to the
// kind's fields by header and can be changed; "试导入" checks every row and
// shows what would happen; "导入" (only after a dry run of the same settings)
// writes all valid rows at once, with a progress bar whose cancel leaves
// nothing. Templates of each kind can be saved.
class TImportFrm : public QDialog {
    Q_OBJECT
public:
    explicit TImportFrm(QWidget* parent = nullptr);

    // The steps the buttons run (tests call them as a click would).
    void ChooseFile();
    void LoadFile(const QString& path);
    void DryRun();
    void Import();
    void ExportReport();
    void SaveTemplate();

    ImportKind Kind() const;
    const ImportReport& Report() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ReadSheet();
    void FillColumns();
    ColumnMap Columns() const;
    // Settings changed: the last dry run no longer holds.
    void Invalidate();
    ImportRequest Request(bool dryRun) const;
    ImportResult RunWithProgress(const ImportRequest& request, bool cancellable);
    void ShowReport(const ImportReport& report);

    QComboBox* kind_;
    QLineEdit* file_;
    QComboBox* encoding_;
    QComboBox* sheet_;
    QRadioButton* skip_;
    QRadioButton* update_;
    QTableWidget* columns_;
    QLabel* summary_;
    QTableView* grid_;
    ImportReportModel* model_;
    QPushButton* dryRun_;
    QPushButton* import_;
    QPushButton* export_;

    QString path_;
    SheetData data_;
    bool loading_ = false;
};
