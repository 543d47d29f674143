/*
 * Import dialog that drives one import in stages. LoadFile records the path, ReadSheet parses the
 * file into data_ with the chosen encoding and sheet, and FillColumns offers one column choice per
 * field, pre-matched by header. DryRun runs ImportEngine in dry-run mode and shows its report;
 * Import repeats the run for real after a confirmation. Every settings change calls Invalidate,
 * which disables 导入, so a write only follows a dry run whose settings still stand. The loading_
 * flag stops combo-box signals from re-reading the file while LoadFile or ReadSheet rewrite those
 * combos themselves.
 */
#include "importing/TImportFrm.h"

#include "core/catalogue/CatalogueCache.h"
#include "core/import/ImportError.h"
#include "core/import/ImportTemplate.h"
#include "core/import/TableFile.h"
#include "core/settings/CommonInfo.h"
#include "importing/ImportReportModel.h"
#include "shell/Dialogs.h"
#include "shell/ExportGrid.h"
#include "shell/FormLook.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// These buttons never become default on focus, so Enter keeps triggering 试导入, the one made default
// below.
QPushButton* Button(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setAutoDefault(false);
    button->setMinimumWidth(96);
    return button;
}

} // namespace

TImportFrm::TImportFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("数据导入"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(8);

    layout->addWidget(FormLook::Header(tr("导入文件"), this));
    auto* source = new QGridLayout;
    source->setHorizontalSpacing(8);
    source->setVerticalSpacing(6);
    kind_ = new QComboBox(this);
    // Each item carries the kind's enum value as data, and Kind reads it back from there.
    for (ImportKind kind : ImportKinds::All())
        kind_->addItem(ImportKinds::Title(kind), int(kind));
    auto* saveTemplate = Button(tr("保存模板…"), this);
    file_ = new QLineEdit(this);
    file_->setReadOnly(true);
    file_->setPlaceholderText(tr("请选择CSV或Excel(.xlsx)文件"));
    auto* browse = Button(tr("选择文件…"), this);
    encoding_ = new QComboBox(this);
    // The enum value is stored as item data and cast back in ReadSheet. Index 0 is automatic
    // detection, which LoadFile resets to and ReadSheet's summary tests for.
    encoding_->addItem(tr("自动识别"), int(TextEncoding::Choice::Auto));
    encoding_->addItem(QStringLiteral("UTF-8"), int(TextEncoding::Choice::Utf8));
    encoding_->addItem(QStringLiteral("GB18030"), int(TextEncoding::Choice::Gb18030));
    sheet_ = new QComboBox(this);
    sheet_->setMinimumWidth(140);
    skip_ = new QRadioButton(tr("跳过"), this);
    update_ = new QRadioButton(tr("更新"), this);
    // Skip is the default for rows that already exist; Request reads only update_.
    skip_->setChecked(true);

    source->addWidget(new QLabel(tr("导入内容："), this), 0, 0);
    source->addWidget(kind_, 0, 1);
    source->addWidget(saveTemplate, 0, 2, Qt::AlignLeft);
    source->addWidget(new QLabel(tr("文件："), this), 1, 0);
    source->addWidget(file_, 1, 1, 1, 4);
    source->addWidget(browse, 1, 5);
    auto* options = new QHBoxLayout;
    options->setSpacing(8);
    options->addWidget(new QLabel(tr("CSV编码："), this));
    options->addWidget(encoding_);
    options->addSpacing(16);
    options->addWidget(new QLabel(tr("工作表："), this));
    options->addWidget(sheet_);
    options->addSpacing(16);
    options->addWidget(new QLabel(tr("已有的记录："), this));
    options->addWidget(skip_);
    options->addWidget(update_);
    options->addStretch(1);
    source->addLayout(options, 2, 0, 1, 6);
    // Column 4 stretches, so the file box, spanning columns 1 to 4, takes the spare width.
    source->setColumnStretch(4, 1);
    layout->addLayout(source);

    layout->addWidget(FormLook::Header(tr("列对应（按表头自动匹配，可修改）"), this));
    columns_ = new QTableWidget(0, 2, this);
    columns_->setHorizontalHeaderLabels({tr("字段"), tr("文件中的列")});
    columns_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    columns_->horizontalHeader()->setStretchLastSection(true);
    columns_->verticalHeader()->hide();
    columns_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    columns_->setSelectionMode(QAbstractItemView::NoSelection);
    columns_->setFixedHeight(150);
    layout->addWidget(columns_);

    layout->addWidget(FormLook::Header(tr("检查结果"), this));
    summary_ = new QLabel(tr("请选择文件后点击“试导入”，检查每一行将如何导入。"), this);
    summary_->setWordWrap(true);
    layout->addWidget(summary_);
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("reportGrid"));
    model_ = new ImportReportModel(this);
    grid_->setModel(model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(22);
    grid_->setColumnWidth(ImportReportModel::Line, 60);
    grid_->setColumnWidth(ImportReportModel::Status, 110);
    grid_->setColumnWidth(ImportReportModel::Key, 260);
    grid_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(grid_, 1);

    auto* buttons = new QHBoxLayout;
    dryRun_ = Button(tr("试导入"), this);
    dryRun_->setDefault(true);
    import_ = Button(tr("导入"), this);
    export_ = Button(tr("导出报告…"), this);
    auto* close = Button(tr("关闭"), this);
    buttons->addStretch(1);
    for (QPushButton* button : {dryRun_, import_, export_, close})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    resize(900, 640);

    // A new kind has other fields, so the column table is rebuilt and the last dry run no longer
    // counts.
    connect(kind_, &QComboBox::currentIndexChanged, this, [this] {
        FillColumns();
        Invalidate();
    });
    // Changing the encoding or the sheet re-reads the file. ReadSheet returns early while loading_
    // is set.
    connect(encoding_, &QComboBox::currentIndexChanged, this, [this] { ReadSheet(); });
    connect(sheet_, &QComboBox::currentIndexChanged, this, [this] { ReadSheet(); });
    // One toggled signal covers both radio buttons, since checking update_ unchecks skip_.
    connect(skip_, &QRadioButton::toggled, this, [this] { Invalidate(); });
    connect(browse, &QPushButton::clicked, this,
            [this] { Dialogs::Guard([this] { ChooseFile(); }); });
    connect(saveTemplate, &QPushButton::clicked, this,
            [this] { Dialogs::Guard([this] { SaveTemplate(); }); });
    connect(dryRun_, &QPushButton::clicked, this, [this] { Dialogs::Guard([this] { DryRun(); }); });
    connect(import_, &QPushButton::clicked, this, [this] { Dialogs::Guard([this] { Import(); }); });
    connect(export_, &QPushButton::clicked, this,
            [this] { Dialogs::Guard([this] { ExportReport(); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(kind_, saveTemplate);
    setTabOrder(saveTemplate, browse);
    setTabOrder(browse, encoding_);
    setTabOrder(encoding_, sheet_);
    setTabOrder(sheet_, skip_);
    setTabOrder(skip_, update_);
    setTabOrder(update_, columns_);
    setTabOrder(columns_, grid_);
    setTabOrder(grid_, dryRun_);
    setTabOrder(dryRun_, import_);
    setTabOrder(import_, export_);
    setTabOrder(export_, close);
    // Run once before any file is read, so the table lists the kind's fields with only 不导入
    // offered, and the buttons start in their invalidated state.
    FillColumns();
    Invalidate();
}

void TImportFrm::showEvent(QShowEvent* event) {
    // Reopening the dialog withdraws the import permission left by an earlier dry run, before the
    // base class shows it.
    Invalidate();
    QDialog::showEvent(event);
}

ImportKind TImportFrm::Kind() const {
    // Reads back the enum stored as item data.
    return ImportKind(kind_->currentData().toInt());
}

const ImportReport& TImportFrm::Report() const {
    return model_->Report();
}

void TImportFrm::ChooseFile() {
    // Browsing starts in the documents folder the first time, and later in the folder of the last
    // file chosen.
    const QString folder = path_.isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                               : QFileInfo(path_).absolutePath();
    const QString path = Dialogs::Current().OpenFile(
        tr("选择导入文件"), folder, tr("表格文件 (*.xlsx *.csv *.txt);;所有文件 (*)"));
    // A cancelled dialog returns an empty path and keeps the current file.
    if (!path.isEmpty())
        LoadFile(path);
}

void TImportFrm::LoadFile(const QString& path) {
    path_ = path;
    file_->setText(QDir::toNativeSeparators(path));
    // Clearing the sheets and resetting the encoding would each fire ReadSheet on the new path.
    // loading_ mutes them, so the file is read once, below, with automatic encoding and sheet
    // index -1, which is read as the first sheet.
    loading_ = true;
    sheet_->clear();
    encoding_->setCurrentIndex(0);
    loading_ = false;
    ReadSheet();
}

void TImportFrm::ReadSheet() {
    if (loading_ || path_.isEmpty())
        return;
    // data_ is emptied first, so a read that throws leaves no header behind. That disables 试导入 and
    // empties the column choices.
    data_ = SheetData();
    try {
        TableFile::Options options;
        options.Encoding = TextEncoding::Choice(encoding_->currentData().toInt());
        // An empty sheet list has index -1, which is read as sheet 0.
        options.Sheet = std::max(0, sheet_->currentIndex());
        data_ = TableFile::Read(path_, options);
    } catch (const ImportError& error) {
        Dialogs::Warn(error.Text());
    }
    // Only a workbook reports sheet names. For a CSV the sheet list is disabled and the encoding
    // choice is enabled instead.
    const bool workbook = !data_.SheetNames.isEmpty();
    // The sheet list is filled once per file, since LoadFile cleared it, so later reads keep the
    // user's choice. loading_ stops addItems and setCurrentIndex from reading the file again.
    if (workbook && sheet_->count() == 0) {
        loading_ = true;
        sheet_->addItems(data_.SheetNames);
        // This selects the sheet the reader opened. If its name is not in the list, indexOf gives
        // -1 and nothing is selected.
        sheet_->setCurrentIndex(int(data_.SheetNames.indexOf(data_.SheetName)));
        loading_ = false;
    }
    sheet_->setEnabled(workbook);
    encoding_->setEnabled(!workbook);
    FillColumns();
    Invalidate();
    // The detected encoding is named only under automatic detection. Otherwise the plain row count
    // is shown, and the text is left as it was when no header line was found.
    if (!data_.Encoding.isEmpty() && encoding_->currentIndex() == 0)
        summary_->setText(tr("文件按%1编码读取，共%2行数据。请点击“试导入”。")
                              .arg(data_.Encoding)
                              .arg(data_.Rows.size()));
    else if (data_.HeaderLine > 0)
        summary_->setText(tr("共%1行数据。请点击“试导入”。").arg(data_.Rows.size()));
}

void TImportFrm::FillColumns() {
    const QList<ImportField>& fields = ImportKinds::Fields(Kind());
    // Pre-selection matches field keys against the header. A field with no match gets -1, which is
    // the 不导入 item.
    const ColumnMap matched = ImportKinds::MatchColumns(Kind(), data_.Header);
    // setItem and setCellWidget replace the title and combo of each existing row, so a rebuild
    // drops earlier choices.
    columns_->setRowCount(int(fields.size()));
    for (int row = 0; row < fields.size(); ++row) {
        const ImportField& field = fields.at(row);
        auto* title =
            new QTableWidgetItem(field.Required ? tr("%1（必填）").arg(field.Title) : field.Title);
        // The field key rides on the title cell, where Columns reads it back.
        title->setData(Qt::UserRole, field.Key);
        columns_->setItem(row, 0, title);
        auto* choice = new QComboBox(columns_);
        // Item data is the zero-based column, with -1 meaning not imported. The label counts from
        // 1, so column 0 reads 第1列.
        choice->addItem(tr("（不导入）"), -1);
        for (int column = 0; column < data_.Header.size(); ++column)
            choice->addItem(tr("第%1列：%2").arg(column + 1).arg(data_.Header.at(column)), column);
        // findData(-1) finds the 不导入 item at index 0.
        choice->setCurrentIndex(choice->findData(matched.value(field.Key, -1)));
        // Any change of mapping voids the last dry run.
        connect(choice, &QComboBox::currentIndexChanged, this, [this] { Invalidate(); });
        columns_->setCellWidget(row, 1, choice);
    }
    columns_->resizeRowsToContents();
}

ColumnMap TImportFrm::Columns() const {
    ColumnMap map;
    for (int row = 0; row < columns_->rowCount(); ++row) {
        const auto* choice = qobject_cast<QComboBox*>(columns_->cellWidget(row, 1));
        // A row without a combo counts as not imported.
        const int column = choice ? choice->currentData().toInt() : -1;
        // Unmapped fields are left out of the map rather than stored as -1.
        if (column >= 0)
            map.insert(columns_->item(row, 0)->data(Qt::UserRole).toString(), column);
    }
    return map;
}

void TImportFrm::Invalidate() {
    // 导入 is switched off on every change; only DryRun turns it back on.
    import_->setEnabled(false);
    // A dry run needs a header line read from a file. Export follows whatever report the grid
    // holds.
    dryRun_->setEnabled(data_.HeaderLine > 0);
    export_->setEnabled(model_->rowCount() > 0);
}

ImportRequest TImportFrm::Request(bool dryRun) const {
    ImportRequest request;
    request.Kind = Kind();
    request.File = path_;
    request.Columns = Columns();
    request.DryRun = dryRun;
    request.Options.Update = update_->isChecked();
    // The operator and the default date are taken fresh for each request, both for the dry run and
    // for the real run.
    request.Options.OperatorId = CommonInfo::Instance().Login().UserId;
    request.Options.DefaultDate = QDate::currentDate();
    return request;
}

ImportResult TImportFrm::RunWithProgress(const ImportRequest& request, bool cancellable) {
    QProgressDialog progress(request.DryRun ? tr("正在检查……") : tr("正在导入……"),
                             cancellable ? tr("取消") : QString(), 0, 0, this);
    progress.setWindowTitle(windowTitle());
    // The dialog is application-modal because processEvents runs below; other windows must not act
    // while the engine works.
    progress.setWindowModality(Qt::ApplicationModal);
    // The dialog appears only if the run takes longer than 300 ms. Auto reset and auto close are
    // off, so it stays up until it is closed below, even when done reaches total.
    progress.setMinimumDuration(300);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    const ImportResult result =
        ImportEngine::Run(request, data_, [&](const QString& step, int done, int total) {
            progress.setLabelText(tr("正在%1……%2/%3").arg(step).arg(done).arg(total));
            progress.setMaximum(total);
            progress.setValue(done);
            QCoreApplication::processEvents();
            return !progress.wasCanceled();
        });
    progress.close();
    return result;
}

void TImportFrm::ShowReport(const ImportReport& report) {
    model_->SetReport(report);
    // For a CSV read, the encoding used is appended to the report's summary.
    summary_->setText(data_.Encoding.isEmpty()
                          ? report.Summary()
                          : tr("%1（CSV文件按%2编码读取）").arg(report.Summary(), data_.Encoding));
    export_->setEnabled(model_->rowCount() > 0);
}

void TImportFrm::DryRun() {
    // HeaderLine 0 means no usable file has been read.
    if (data_.HeaderLine == 0) {
        Dialogs::Warn(tr("请先选择要导入的文件。"));
        return;
    }
    const ImportResult result = RunWithProgress(Request(true), true);
    ShowReport(result.Report);
    // A report with an error is still shown in the grid, but it leaves 导入 disabled.
    if (!result.Report.Error.isEmpty()) {
        Dialogs::Warn(result.Report.Error);
        return;
    }
    // 导入 is enabled only when the check was not cancelled and would add or update at least one
    // row. For example, 5 adds and 0 updates enable it, while a report of only skipped or refused
    // rows does not.
    const int writes = result.Report.Count(ImportRow::Status::Add) +
                       result.Report.Count(ImportRow::Status::Update);
    import_->setEnabled(!result.Report.Cancelled && writes > 0);
}

void TImportFrm::Import() {
    // The enabled state is the gate even when Import is called directly rather than by a click.
    if (!import_->isEnabled()) {
        Dialogs::Warn(tr("请先点击“试导入”检查文件。"));
        return;
    }
    // The counts in the question come from the dry run on show, not from the run about to start.
    const ImportReport& checked = model_->Report();
    const QString question = tr("将新增%1条、更新%2条%3，确认导入吗？")
                                 .arg(checked.Count(ImportRow::Status::Add))
                                 .arg(checked.Count(ImportRow::Status::Update))
                                 .arg(ImportKinds::Title(Kind()));
    if (!Dialogs::Current().Question(tr("确认导入"), question))
        return;
    const ImportResult result = RunWithProgress(Request(false), true);
    ShowReport(result.Report);
    // After a real run, the data must be checked again before another import.
    import_->setEnabled(false);
    // When Written is false nothing was stored, and the summary is shown as the warning.
    if (!result.Report.Written) {
        Dialogs::Warn(result.Report.Summary());
        return;
    }
    CommonInfo& common = CommonInfo::Instance();
    // A saved catalogue tree is published through the shared CommonInfo, and changed styles mark
    // its styles stale.
    if (result.SavedTree)
        common.Catalogue().PublishMasterTree(*result.SavedTree);
    if (result.StylesChanged)
        common.SetStylesStale();
    Dialogs::Info(result.Report.Summary());
}

void TImportFrm::ExportReport() {
    if (model_->rowCount() == 0) {
        Dialogs::Warn(tr("没有可导出的检查结果。"));
        return;
    }
    // Exports the report grid as it is shown.
    ExportGrid(this, grid_);
}

void TImportFrm::SaveTemplate() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Suggests "<kind title>导入模板.xlsx" in the documents folder.
    const QString suggested = QDir(folder).filePath(
        tr("%1导入模板").arg(ImportKinds::Title(Kind())) + QStringLiteral(".xlsx"));
    const QString path = Dialogs::Current().SaveFile(tr("保存导入模板"), suggested,
                                                     tr("Excel文件 (*.xlsx);;CSV文件 (*.csv)"));
    if (path.isEmpty())
        return;
    // Save returns an empty string on success, otherwise the reason it failed.
    const QString error = ImportTemplate::Save(Kind(), path);
    if (error.isEmpty())
        Dialogs::Info(tr("模板已保存。"));
    else
        Dialogs::Warn(tr("模板未能保存：%1").arg(error));
}
