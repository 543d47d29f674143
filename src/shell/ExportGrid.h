#pragma once

#include "shell/GridExport.h"

class QTableView;
class QWidget;

// What every query form's export picture does: asks for the file (the save
// dialog through Dialogs), writes the grid with ExportGridToExcel while a
// progress dialog keeps the windows painting (and offers to stop), then says
// "导出Excel文件成功!" or the error, both in a box titled "DBGrid2Excel".
// A cancelled file dialog, a stopped export or a grid without an open query
// write nothing and say nothing.
//
//     toolbar_->Add(ToolKind::Export, tr("导出"), [this] { ExportGrid(this, grid_); });
// `name` is the file name offered (without ".xlsx"); the form's title when empty.
GridExportResult ExportGrid(QWidget* form, QTableView* grid, const QString& name = {});
