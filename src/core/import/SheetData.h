#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The cells of one sheet as texts: the header row and the data rows after it,
// each with its row number in the sheet (1 is the first row), so a report
// names the rows as a spreadsheet program shows them. Blank rows are left out.
struct SheetData {
    QStringList Header;
    int HeaderLine = 0;
    QList<QStringList> Rows;
    QList<int> Lines;
    // The text encoding a CSV file was read with ("UTF-8", "GB18030"); empty for XLSX.
    QString Encoding;
    // The sheets of an XLSX file in workbook order; empty for CSV.
    QStringList SheetNames;
    QString SheetName;

    // The cell of a row; "" beyond the row's end or for column -1.
    static QString Cell(const QStringList& row, int column) {
        return column >= 0 && column < row.size() ? row.at(column) : QString();
    }
};
