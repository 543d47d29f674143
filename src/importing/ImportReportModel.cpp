/*
 * Table model over one ImportReport held in report_. SetReport replaces the report inside a model
 * reset so that attached views re-read every row. data maps the four columns and a few roles onto
 * the row's fields and outcome.
 */
#include "importing/ImportReportModel.h"

#include <QBrush>
#include <QColor>

void ImportReportModel::SetReport(const ImportReport& report) {
    // The reset brackets the assignment so views drop their cached rows before the row count
    // changes.
    beginResetModel();
    report_ = report;
    endResetModel();
}

int ImportReportModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent has no children.
    return parent.isValid() ? 0 : int(report_.Rows.size());
}

int ImportReportModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ImportReportModel::data(const QModelIndex& index, int role) const {
    // Guards against an index that outlived a reset which shrank the report.
    if (!index.isValid() || index.row() >= report_.Rows.size())
        return {};
    const ImportRow& row = report_.Rows.at(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case Line:
            return row.Line;
        case Status:
            // The report supplies the wording for each outcome, so the model keeps no status text
            // of its own.
            return report_.StatusText(row.Outcome);
        case Key:
            return row.Key;
        case Reason:
            return row.Reason;
        default:
            return {};
        }
    }
    // Long reasons (a list of allowed names) are cut in the grid.
    if (role == Qt::ToolTipRole && index.column() == Reason && !row.Reason.isEmpty())
        return row.Reason;
    // A refused row is coloured in every column, not just the status.
    if (role == Qt::ForegroundRole && row.Outcome == ImportRow::Status::Refused)
        return QBrush(QColor(0xC0, 0x10, 0x10));
    // Only the line-number column is right-aligned.
    if (role == Qt::TextAlignmentRole && index.column() == Line)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant ImportReportModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and roles other than display fall back to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Line:
        return tr("行号");
    case Status:
        return tr("状态");
    case Key:
        return tr("内容");
    case Reason:
        return tr("说明");
    default:
        return {};
    }
}
