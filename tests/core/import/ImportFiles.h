#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Small files to import, written the way spreadsheet programs write them.
namespace ImportFiles {

using Table = QList<QStringList>;

// RFC 4180 CSV, CR LF line ends; UTF-8 with or without byte-order mark.
QByteArray CsvUtf8(const Table& rows, bool bom = true);
// The same text in GB18030.
QByteArray CsvGb18030(const Table& rows);
void Write(const QString& path, const QByteArray& bytes);

struct Sheet {
    QString Name;
    Table Rows;
    // Cells written as numbers rather than strings, by "row,column" (0-based).
    QList<QPair<int, int>> Numbers;
};
// An .xlsx workbook written with libxlsxwriter.
void WriteXlsx(const QString& path, const QList<Sheet>& sheets);

} // namespace ImportFiles
