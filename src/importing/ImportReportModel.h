#pragma once

#include "core/import/ImportReport.h"

#include <QAbstractTableModel>

// The rows of an import report for a grid: 行号, 状态, 内容, 说明; refused
// rows in red. Reads the report in place, so a large file costs no copies.
class ImportReportModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Line, Status, Key, Reason, ColumnCount };

    explicit ImportReportModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    void SetReport(const ImportReport& report);
    const ImportReport& Report() const { return report_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    ImportReport report_;
};
