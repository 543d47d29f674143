#pragma once

#include "dao/ListingSql.h"
#include "dao/StreamConnection.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <functional>
#include <memory>

// The read-only model behind every query grid. A listing's detail rows are
// read page by page as the view asks for them (canFetchMore/fetchMore), on a
// forward-only query (on a server, whose driver cannot keep it open beside
// other statements, on a StreamConnection); only a bounded cache of pages is
// kept, pages dropped from it are read again by offset. The total row (IsSum 1) comes from its own
// aggregate at open: TotalRecord() has it at once, and it becomes the last
// model row once every detail row has been read. Numbers are shown with their
// column's display format and right-aligned.
class QueryGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role {
        // The cell as a number (double), or invalid when it holds text or nothing.
        NumberRole = Qt::UserRole + 1,
        // The column's display format ("0.00"), empty for none.
        NumberFormatRole,
    };
    static constexpr int PageRows = 256;
    // The open reads one screen's worth; later pages are whole.
    static constexpr int FirstRows = 64;
    static constexpr int CachedPages = 64;

    using QAbstractTableModel::QAbstractTableModel;
    ~QueryGridModel() override;

    // Runs the listing: its total at once, its first page of rows. Throws
    // DbError and then keeps what it showed.
    void Open(const SqlStatement& statement);
    // Takes over an executed select and reads every row of it (no paging).
    void SetQueryAll(QSqlQuery&& query);
    // Forgets the result: no columns, no rows.
    void clear();
    // Ends the pending statement and drops the page cache; rows already
    // counted stay and are read again when shown, fetching resumes on demand.
    void ReleaseQuery();
    // Reads every remaining row (tests, small lists that need them all).
    void FetchAll();

    // Column titles in place of the field names, from column 0 on.
    void SetTitles(const QStringList& titles);
    // A display format for numbers: "0", "0.0…", optionally with grouping ("#,##0.00").
    void SetDisplayFormat(int column, const QString& format);
    QString DisplayFormat(int column) const { return formats_.value(column); }
    // A column whose values are shown as a text made from them (a month
    // number as "3月"): shown left-aligned, exported as that text. None: as stored.
    void SetCellText(int column, std::function<QString(const QVariant&)> text);
    // The text of the total row in `column` where the statement leaves null; -1 for none.
    void SetTotalLabel(int column, const QString& label);

    // The column named IsSum (any case), or -1.
    int SumColumn() const { return sumColumn_; }
    // Whether the row's IsSum field reads 1.
    bool IsSumRow(int row) const;
    // Whether the listing's total row is known, and that row. A listing that
    // does not end on its first page gets its total right after the open (the
    // first screen comes first; TotalReady then) or when asked for here.
    bool HasTotal() const { return !total_.isEmpty(); }
    QSqlRecord TotalRecord() const { return total_; }
    bool TotalPending() const { return totalPending_; }
    // Reads the total now when it is still to come.
    void EnsureTotal();
    // Whether every detail row has been read (the total row is then the last row).
    bool IsComplete() const { return atEnd_; }
    // The total's cell as shown (display text, alignment, number) for the footer.
    QVariant TotalData(int column, int role) const;

    // The field names of the result, and one row's fields.
    QSqlRecord record() const { return fields_; }
    QSqlRecord record(int row) const;

    // Streams every row of the result in order, the total last, on a query
    // of its own, without touching the cache; `row` gets each row's values and
    // returns false to stop. Returns whether it reached the end. Throws DbError.
    bool ForEachRow(const std::function<bool(const QVariantList& values)>& row) const;
    // How a cell holding `value` in `column` is shown, for any role of data();
    // `totalRow` for a cell of the total row.
    QVariant CellData(int column, const QVariant& value, int role, bool totalRow = false) const;
    // The same for a row streamed by ForEachRow.
    QVariant RowCellData(const QVariantList& values, int column, int role) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent = {}) const override;
    void fetchMore(const QModelIndex& parent = {}) override;
    // Runs the statement again ordered by the column (IsSum keeps the total last).
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Text of a number under a display format (an empty format: up to 15 digits).
    static QString NumberText(double value, const QString& format);

signals:
    // The total came after the open; TotalRecord() has it now.
    void TotalReady();

private:
    struct Page {
        QList<QVariantList> Rows;
        quint64 Used = 0;
    };

    void Reset(ListingSql listing, SqlStatement rows, QSqlRecord fields, QSqlRecord total,
               std::unique_ptr<QSqlQuery> cursor);
    // Up to `limit` rows from the cursor; true when the rows ended.
    bool ReadBatch(QList<QVariantList>* batch, int limit = PageRows);
    // Ends the statement the rows are read from, and its connection.
    void EndCursor();
    void Commit(QList<QVariantList>& batch, bool end);
    void ReadFirstRows();
    // The total from its own statement; false when the listing does not end
    // on a total row after all (then it is read whole).
    bool LoadTotal();
    void OpenWhole();
    const QVariantList* Row(int row) const;
    void Store(int row, QVariantList values) const;
    void Trim() const;
    QVariant Value(int row, int column) const;
    QVariant Number(int column, const QVariant& value) const;

    ListingSql listing_;
    SqlStatement whole_; // the listing as given, for reading it whole
    bool totalPending_ = false;
    bool fallBack_ = false;
    quint64 generation_ = 0; // a later open or clear makes pending work stale
    SqlStatement rows_;      // the detail rows in the order shown
    QSqlRecord fields_;
    QStringList resultNames_; // the fields as the engine names them (for ordering)
    QSqlRecord total_;
    // The connection the rest of the rows are read on, then the statement
    // reading them (ended first).
    std::unique_ptr<StreamConnection> stream_;
    std::unique_ptr<QSqlQuery> cursor_;
    int counted_ = 0; // detail rows read so far
    bool atEnd_ = true;
    mutable QHash<int, Page> pages_;
    mutable quint64 clock_ = 0;

    QStringList titles_;
    QHash<int, QString> formats_;
    QHash<int, std::function<QString(const QVariant&)>> texts_;
    int totalColumn_ = -1;
    QString totalLabel_;
    int sumColumn_ = -1;
};
