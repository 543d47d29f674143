#pragma once

#include <QList>
#include <QMap>
#include <QString>

// The first sheet of a written .xlsx file, read back for tests (the file is a
// zip of XML; the `unzip` tool takes it apart).
struct XlsxSheet {
    struct Cell {
        QString Ref;   // "B3"
        QString Type;  // "" or "n" for numbers, "s" / "inlineStr" / "str" for text
        QString Text;  // the number as written, or the string
        int Style = 0; // index into the cell formats
    };
    struct Row {
        int Number = 0;
        double Height = 0;
        QList<Cell> Cells;
    };

    bool Ok = false;
    QString Error;
    QList<Row> Rows;
    QMap<int, double> ColumnWidths; // by column number from 1
    QString StylesXml;              // the style part, for font and fill checks

    static XlsxSheet Read(const QString& path);
    // The texts of one row, in order.
    QStringList Texts(int rowIndex) const;
};
