/*
 * Builds fixture files for the import tests. CsvText quotes and joins a table into CSV text,
 * CsvUtf8 and CsvGb18030 encode that text into bytes, and Write saves the bytes. WriteXlsx builds
 * a workbook through libxlsxwriter. Failures throw std::runtime_error, so a test stops before it
 * reads a half-written file.
 */
#include "ImportFiles.h"

#include <QFile>
#include <QStringEncoder>

#include <xlsxwriter.h>

#include <stdexcept>

namespace ImportFiles {

namespace {

QString CsvText(const Table& rows) {
    QString text;
    for (const QStringList& row : rows) {
        QStringList cells;
        // The cell is taken by value so that quoting edits a copy, not the table.
        for (QString cell : row) {
            // Only a comma, a double quote or a line feed triggers quoting; a lone CR does not.
            if (cell.contains(QLatin1Char(',')) || cell.contains(QLatin1Char('"')) ||
                cell.contains(QLatin1Char('\n'))) {
                // Quotes are doubled before the wrapping quotes are added, or those would be
                // doubled too.
                cell.replace(QStringLiteral("\""), QStringLiteral("\"\""));
                cell = QLatin1Char('"') + cell + QLatin1Char('"');
            }
            cells << cell;
        }
        text += cells.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return text;
}

} // namespace

QByteArray CsvUtf8(const Table& rows, bool bom) {
    return (bom ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + CsvText(rows).toUtf8();
}

QByteArray CsvGb18030(const Table& rows) {
    QStringEncoder encoder("GB18030");
    QByteArray bytes = encoder.encode(CsvText(rows));
    // hasError reports characters that GB18030 could not encode.
    if (encoder.hasError())
        throw std::runtime_error("GB18030 encoder failed");
    return bytes;
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write fixture file");
}

void WriteXlsx(const QString& path, const QList<Sheet>& sheets) {
    lxw_workbook* workbook = workbook_new(QFile::encodeName(path).constData());
    for (const Sheet& sheet : sheets) {
        lxw_worksheet* worksheet =
            workbook_add_worksheet(workbook, sheet.Name.toUtf8().constData());
        for (int r = 0; r < sheet.Rows.size(); ++r) {
            for (int c = 0; c < sheet.Rows.at(r).size(); ++c) {
                const QString& cell = sheet.Rows.at(r).at(c);
                // Empty cells are not written at all, so they are absent from the sheet rather
                // than stored as empty strings.
                if (cell.isEmpty())
                    continue;
                if (sheet.Numbers.contains({r, c}))
                    worksheet_write_number(worksheet, lxw_row_t(r), lxw_col_t(c), cell.toDouble(),
                                           nullptr);
                else
                    worksheet_write_string(worksheet, lxw_row_t(r), lxw_col_t(c),
                                           cell.toUtf8().constData(), nullptr);
            }
        }
    }
    // libxlsxwriter writes the file when the workbook is closed, so write errors only show up
    // here.
    if (workbook_close(workbook) != LXW_NO_ERROR)
        throw std::runtime_error("cannot write fixture workbook");
}

} // namespace ImportFiles
