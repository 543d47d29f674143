#pragma once

#include "dao/SqlStatement.h"

#include <QList>
#include <QSqlRecord>
#include <QStringList>
#include <QTableView>

class DrawSumRow;
class QueryGridModel;

// The read-only result grid of every query form: whole-row selection, no
// sorting (the total row stays last), the total row painted by DrawSumRow and
// the IsSum column hidden. Titles, widths, hidden columns and display formats
// are kept and applied again to every result the grid opens.
class QueryGrid : public QTableView {
    Q_OBJECT
public:
    explicit QueryGrid(QWidget* parent = nullptr);

    // Runs the select on the grid's own query and shows all its rows. On a
    // failing statement (DbError) the grid keeps what it showed.
    void Open(const SqlStatement& statement);
    // Empties the grid; the query is no longer open.
    void Close();
    bool IsOpen() const { return open_; }

    // Column i (from 0) gets titles[i] and widths[i] pixels; further columns
    // keep their field names and default widths. Both lists have one entry per column.
    void SetGridTitles(const QStringList& titles, const QList<int>& widths);
    // Model columns to hide besides IsSum (key columns).
    void SetHiddenColumns(const QList<int>& columns);
    // Display format of a number column, e.g. "0.00" for money.
    void SetDisplayFormat(int column, const QString& format);

    QueryGridModel* GridModel() const { return model_; }
    DrawSumRow* SumRowPainter() const { return painter_; }
    int RowCount() const;
    bool IsSumRow(int row) const;
    // The record of the current row; empty when there is none.
    QSqlRecord CurrentRecord() const;

private:
    void ApplyColumns();

    QueryGridModel* model_;
    DrawSumRow* painter_;
    QList<int> widths_;
    QList<int> hidden_;
    bool open_ = false;
};
