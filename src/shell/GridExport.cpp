#include "shell/GridExport.h"

#include "dao/DbError.h"
#include "shell/QueryGridModel.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHeaderView>
#include <QTableView>

#include <xlsxwriter.h>

#include <chrono>
#include <future>

namespace {

constexpr int ProgressStep = 500;
constexpr double HeaderHeight = 20;
constexpr double RowHeight = 16;
constexpr lxw_color_t HeaderFill = 0xC0C0C0; // colour index 15, 25% grey

QString CannotWrite(const QString& fileName) {
    return QStringLiteral("无法写入文件: ") + fileName;
}

// Finds out before the slow part whether the file can be written at all,
// without touching an existing file's content.
bool CanWrite(const QString& fileName) {
    const bool existed = QFileInfo::exists(fileName);
    QFile file(fileName);
    if (!file.open(QIODevice::Append))
        return false;
    file.close();
    if (!existed)
        file.remove();
    return true;
}

// The cell formats of one export, all in the grid's font.
class SheetFormats {
public:
    SheetFormats(lxw_workbook* book, const QFont& font) : book_(book) {
        name_ = font.family().toUtf8();
        size_ = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
        plain_ = Make();
        header_ = Make();
        format_set_pattern(header_, LXW_PATTERN_SOLID);
        format_set_bg_color(header_, HeaderFill);
    }

    lxw_format* Plain() const { return plain_; }
    lxw_format* Header() const { return header_; }
    lxw_format* Number(const QString& numberFormat) {
        if (numberFormat.isEmpty())
            return plain_;
        lxw_format*& format = numbers_[numberFormat];
        if (!format) {
            format = Make();
            format_set_num_format(format, numberFormat.toUtf8().constData());
        }
        return format;
    }

private:
    lxw_format* Make() {
        lxw_format* format = workbook_add_format(book_);
        format_set_font_name(format, name_.constData());
        format_set_font_size(format, size_);
        return format;
    }

    lxw_workbook* book_;
    QByteArray name_;
    double size_;
    lxw_format* plain_;
    lxw_format* header_;
    QHash<QString, lxw_format*> numbers_;
};

// Visible columns in the order the grid shows them.
QList<int> ShownColumns(const QTableView& grid) {
    QList<int> columns;
    const QHeaderView* header = grid.horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!grid.isColumnHidden(logical))
            columns << logical;
    }
    return columns;
}

QVariant CellNumber(const QModelIndex& index) {
    const QVariant number = index.data(QueryGridModel::NumberRole);
    if (number.isValid())
        return number;
    // Models other than the query grid's: numbers by their type.
    const QVariant value = index.data(Qt::EditRole);
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    default:
        return {};
    }
}

GridExportResult Failed(const QString& error) {
    return {GridExportResult::Outcome::Failed, error, 0};
}

QString ErrorText(lxw_error error) {
    return QStringLiteral("导出Excel文件出错: ") + QString::fromUtf8(lxw_strerror(error));
}

} // namespace

namespace {

// One export in progress: the sheet, its formats and the next row.
// A sheet cell holds at most 32 767 characters: a longer text is cut (never
// inside a surrogate pair) instead of failing the whole export.
lxw_error WriteText(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, QString text,
                    lxw_format* format, int& cut) {
    constexpr qsizetype CellLimit = 32767;
    if (text.size() > CellLimit) {
        qsizetype keep = CellLimit;
        while (keep > 0 && text.at(keep - 1).isHighSurrogate())
            --keep;
        text.truncate(keep);
        ++cut;
    }
    // Cut in UTF-16 units, so never more characters than the limit.
    const QByteArray utf8 = text.toUtf8();
    return worksheet_write_string(sheet, row, col, utf8.constData(), format);
}

class SheetWriter {
public:
    SheetWriter(lxw_workbook* book, QTableView& grid)
        : sheet_(workbook_add_worksheet(book, nullptr)), formats_(book, grid.font()),
          columns_(ShownColumns(grid)) {
        QAbstractItemModel* model = grid.model();
        for (int i = 0; i < columns_.size(); ++i)
            Check(worksheet_set_column(sheet_, i, i, grid.columnWidth(columns_[i]) / 7,
                                       formats_.Plain()));
        Check(worksheet_set_row(sheet_, 0, HeaderHeight, nullptr));
        for (int i = 0; i < columns_.size(); ++i) {
            const QByteArray title =
                model->headerData(columns_[i], Qt::Horizontal, Qt::DisplayRole).toString().toUtf8();
            Check(worksheet_write_string(sheet_, 0, i, title.constData(), formats_.Header()));
        }
    }

    // `cell(column, role)` gives a cell of the row as the grid shows it.
    template <typename Cell> void AddRow(const Cell& cell) {
        const lxw_row_t row = static_cast<lxw_row_t>(++rows_);
        Check(worksheet_set_row(sheet_, row, RowHeight, nullptr));
        for (int i = 0; i < columns_.size(); ++i) {
            const QVariant number = cell(columns_[i], QueryGridModel::NumberRole);
            if (number.isValid()) {
                lxw_format* format =
                    formats_.Number(cell(columns_[i], QueryGridModel::NumberFormatRole).toString());
                Check(worksheet_write_number(sheet_, row, i, number.toDouble(), format));
                continue;
            }
            const QString text = cell(columns_[i], Qt::DisplayRole).toString();
            if (!text.isEmpty())
                Check(WriteText(sheet_, row, i, text, formats_.Plain(), cut_));
        }
    }

    int Rows() const { return rows_; }
    int CutCells() const { return cut_; }
    lxw_error Error() const { return error_; }

private:
    void Check(lxw_error result) {
        if (result != LXW_NO_ERROR && error_ == LXW_NO_ERROR)
            error_ = result;
    }

    lxw_worksheet* sheet_;
    SheetFormats formats_;
    QList<int> columns_;
    int rows_ = 0;
    int cut_ = 0;
    lxw_error error_ = LXW_NO_ERROR;
};

// Writes the rows: a query grid's straight from its statement (nothing is
// read into the grid), any other model's as it holds them. False when stopped.
bool WriteRows(SheetWriter& sheet, QAbstractItemModel* model, const GridExportProgress& progress) {
    if (auto* query = qobject_cast<QueryGridModel*>(model)) {
        // The count is known only when the grid has read to the end.
        const int total = query->IsComplete() ? query->rowCount() : -1;
        return query->ForEachRow([&](const QVariantList& values) {
            if (progress && sheet.Rows() % ProgressStep == 0 && !progress(sheet.Rows(), total))
                return false;
            sheet.AddRow(
                [&](int column, int role) { return query->RowCellData(values, column, role); });
            return sheet.Error() == LXW_NO_ERROR;
        }) || sheet.Error() != LXW_NO_ERROR;
    }
    const int rows = model->rowCount();
    for (int r = 0; r < rows && sheet.Error() == LXW_NO_ERROR; ++r) {
        if (progress && r % ProgressStep == 0 && !progress(r, rows))
            return false;
        sheet.AddRow([&](int column, int role) {
            const QModelIndex index = model->index(r, column);
            return role == QueryGridModel::NumberRole ? CellNumber(index) : index.data(role);
        });
    }
    return true;
}

} // namespace

GridExportResult ExportGridToExcel(QTableView& grid, const QString& fileName,
                                   const GridExportProgress& progress) {
    QAbstractItemModel* model = grid.model();
    if (!model || model->columnCount() == 0)
        return {};
    if (!CanWrite(fileName))
        return Failed(CannotWrite(fileName));

    // Rows go to a temporary file as they are written, so a large grid needs little memory.
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    const QByteArray path = QFile::encodeName(fileName);
    lxw_workbook* book = workbook_new_opt(path.constData(), &options);
    if (!book)
        return Failed(CannotWrite(fileName));

    SheetWriter sheet(book, grid);
    bool finished = false;
    try {
        finished = WriteRows(sheet, model, progress);
    } catch (const DbError& e) {
        lxw_workbook_free(book);
        return Failed(e.Text());
    }
    if (!finished) {
        lxw_workbook_free(book);
        return {GridExportResult::Outcome::Cancelled, {}, sheet.Rows()};
    }
    if (sheet.Error() != LXW_NO_ERROR) {
        lxw_workbook_free(book);
        return Failed(ErrorText(sheet.Error()));
    }

    // Packing a large sheet takes a while: do it aside and keep reporting.
    const int rows = sheet.Rows();
    std::future<lxw_error> closing = std::async(std::launch::async, workbook_close, book);
    while (closing.wait_for(std::chrono::milliseconds(40)) != std::future_status::ready) {
        if (progress)
            progress(rows, rows);
    }
    const lxw_error closed = closing.get();
    if (closed == LXW_ERROR_CREATING_XLSX_FILE || closed == LXW_ERROR_CREATING_TMPFILE)
        return Failed(CannotWrite(fileName));
    if (closed != LXW_NO_ERROR)
        return Failed(ErrorText(closed));
    if (progress)
        progress(rows, rows);
    return {GridExportResult::Outcome::Written, {}, rows, sheet.CutCells()};
}
