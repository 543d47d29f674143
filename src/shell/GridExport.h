#pragma once

#include <QString>

#include <functional>

class QTableView;

struct GridExportResult {
    enum class Outcome {
        Written,   // the file holds the grid
        NotOpen,   // the grid shows no query: nothing written
        Cancelled, // the progress callback asked to stop: nothing written
        Failed,    // Error says why; nothing usable written
    };
    Outcome Status = Outcome::NotOpen;
    QString Error;
    int Rows = 0;     // data rows written (the total row included)
    int CutCells = 0; // texts longer than a sheet cell holds, written cut
};

// Told the rows written so far and the total (-1 while a query grid's rows
// are streamed and their count is not known yet); called every few hundred
// rows and, with done == total, while the file is being packed, so the caller can move a progress
// dialog and keep its windows painting (a modal dialog: the grid must not be
// reopened while it is read). Returning false stops the export (honoured
// while rows are written).
using GridExportProgress = std::function<bool(int done, int total)>;

// Writes the grid as shown to a new .xlsx file (a query grid's rows straight
// from its statement, read once on a query of their own, whether or not the
// grid has shown them): a header row (height 20, grey
// fill) with the column titles, then one row per grid row (height 16) with the
// displayed texts — numbers as numbers with their display format — the total
// row like any other; visible columns only, each as wide as its pixels / 7;
// the grid's font name and size throughout. Reports the outcome; showing it is
// the caller's business.
GridExportResult ExportGridToExcel(QTableView& grid, const QString& fileName,
                                   const GridExportProgress& progress = {});
