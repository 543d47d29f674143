#pragma once

#include "core/listing/Listing.h"
#include "dao/SqlStatement.h"

#include <QList>
#include <QSqlRecord>
#include <QStringList>
#include <QTableView>

#include <optional>

class DrawSumRow;
class GridFooter;
class QueryGridModel;

// The read-only result grid of every query form: whole-row selection, the
// total row painted by DrawSumRow and the IsSum column hidden. Titles, widths,
// hidden columns and display formats are kept and applied again to every
// result the grid opens. Rows are read as the view scrolls to them; the total
// comes at once from its own aggregate and shows in a fixed footer row until
// the last row is read, then as the grid's last row. Hiding the grid ends its
// pending statement. Sorting by a header click, where a form allows it, runs
// the statement again in that order.
class QueryGrid : public QTableView {
    Q_OBJECT
public:
    explicit QueryGrid(QWidget* parent = nullptr);

    // Runs the listing and shows its first rows and its total. On a failing
    // statement (DbError) the grid keeps what it showed.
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

    // The columns to show, by field name, with their titles, widths and
    // formats; every other field of a result stays hidden, and so do the
    // named columns among `hidden` (they keep their titles). Applied to each
    // result the grid opens (in place of titles, widths, hidden columns and
    // formats by position).
    void SetColumns(const QList<ListingColumn>& columns, const QStringList& hidden = {});
    // The position of a field in the open result (any case), -1 when absent.
    int ColumnOf(const QString& field) const;
    // The field shown in a column of the open result.
    QString FieldOf(int column) const;

    QueryGridModel* GridModel() const { return model_; }
    DrawSumRow* SumRowPainter() const { return painter_; }
    // Rows read so far, the total row included once the end is reached.
    int RowCount() const;
    bool IsSumRow(int row) const;
    // The total row (IsSum 1) from the open on, before the end is read too;
    // empty when the listing has none.
    QSqlRecord TotalRecord() const;
    // Whether every row has been read (the total is then the last row).
    bool IsComplete() const;
    // Reads every remaining row: for short lists that need them all.
    void FetchAll();
    // Header clicks sort by the column (off by default).
    void SetSortable(bool sortable);
    GridFooter* Footer() const { return footer_; }
    // The record of the current row; empty when there is none.
    QSqlRecord CurrentRecord() const;

protected:
    void hideEvent(QHideEvent* event) override;
    void updateGeometries() override;

private:
    void ApplyColumns();
    void ResolveColumns();
    // The least width of a column of `format`, in the grid's font.
    int LeastWidth(ColumnFormat format) const;
    void PlaceFooter();

    QueryGridModel* model_;
    DrawSumRow* painter_;
    GridFooter* footer_ = nullptr;
    QList<int> widths_;
    QList<int> hidden_;
    std::optional<QList<ListingColumn>> columns_;
    QStringList hiddenFields_;
    bool open_ = false;
};
