/*
 * Serves a listing's rows to QueryGrid lazily. Open splits the statement with ListingSql into
 * ordered rows and a total part, reads the first screen at once, and leaves the total to a
 * zero-delay timer. If the total part cannot stand on its own, OpenWhole reads the statement
 * unsplit. Rows are cached in pages of PageRows, keyed by page number and stamped from clock_.
 * Trim drops the least recently used pages beyond CachedPages, and Row reads a dropped page again
 * as a slice. Every reset increments generation_, which makes stale timer callbacks do nothing.
 * Once atEnd_ is set, the total shows as one extra row after the last row read.
 */
#include "shell/QueryGridModel.h"

#include "dao/BaseDao.h"
#include "dao/DBMgr.h"
#include "dao/DbError.h"
#include "dao/Money.h"
#include "dao/SqlDialect.h"
#include "dao/StreamConnection.h"

#include <QLocale>
#include <QSqlField>
#include <QTimer>

#include <cmath>

namespace {

// Only these types count as numbers; text in a formatted column is parsed by Number instead.
bool IsNumberType(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// Marks the total row by the value 1; QSqlRecord::indexOf looks it up regardless of case.
const QString SumName = QStringLiteral("IsSum");

// A forward-only query keeps no rows of its own: memory stays with the cache.
std::unique_ptr<QSqlQuery> RunOn(const QSqlDatabase& db, const SqlStatement& statement) {
    auto query = std::make_unique<QSqlQuery>(db);
    query->setForwardOnly(true);
    BaseDao().OpenSql(*query, statement);
    return query;
}

// A statement read to its end before the next one runs.
std::unique_ptr<QSqlQuery> Run(const SqlStatement& statement) {
    return RunOn(DBMgr::Instance().GetConnection(), statement);
}

// Where the rows stay open on the program's connection, the first screen is
// the head of the statement that goes on to the end. Where they cannot (a
// server), it is a statement of its own that ends there: the rest is read
// from a connection of the grid's own once the user scrolls (ReadBatch).
std::unique_ptr<QSqlQuery> RunFirst(const SqlStatement& rows) {
    // An engine that reads row by row runs the full statement, and only its head is read now; any
    // other engine fetches just FirstRows rows as a statement that ends there.
    if (Dialect().ReadsRowByRow())
        return Run(rows);
    return Run(ListingSql::Slice(rows, 0, QueryGridModel::FirstRows));
}

QVariantList Values(const QSqlQuery& query, int columns) {
    QVariantList values;
    values.reserve(columns);
    for (int c = 0; c < columns; ++c)
        values << query.value(c);
    return values;
}

// The total part's values when it yields exactly one row, else none.
QVariantList TotalOf(const SqlStatement& total) {
    try {
        const std::unique_ptr<QSqlQuery> query = Run(total);
        // An empty result gives an empty list, as does a second row below, so LoadTotal rejects
        // either.
        if (!query->next())
            return {};
        QVariantList values = Values(*query, query->record().count());
        return query->next() ? QVariantList() : values;
    } catch (const DbError&) {
        // Not a statement on its own: the listing is read whole.
        return {};
    }
}

} // namespace

QueryGridModel::~QueryGridModel() = default;

void QueryGridModel::Open(const SqlStatement& statement) {
    ListingSql listing = ListingSql::Split(statement);
    SqlStatement rows = listing.OrderedRows();
    std::unique_ptr<QSqlQuery> cursor = RunFirst(rows);
    QSqlRecord fields = cursor->record();
    // When the split claims a total but the rows carry no IsSum column, the statement runs again
    // unsplit; the first cursor is ended before the second run, so only one of them is open at a
    // time.
    if (listing.HasTotal() && fields.indexOf(SumName) < 0) {
        // No total row to split off: the statement is read as it stands.
        listing = ListingSql{statement, {}, {}};
        rows = listing.OrderedRows();
        cursor.reset();
        cursor = RunFirst(rows);
        fields = cursor->record();
    }
    // whole_ keeps the original statement, which OpenWhole uses when the split turns out not to
    // hold.
    whole_ = statement;
    Reset(std::move(listing), std::move(rows), std::move(fields), {}, std::move(cursor));
    // Reset sets fallBack_ when a listing ended within its first screen and its total part would
    // not load.
    if (fallBack_)
        OpenWhole();
    // A long listing's total follows the first screen, so that screen comes at once.
    if (totalPending_) {
        // The captured generation makes the callback do nothing if a close, reopen or sort resets
        // the model before the timer fires.
        const quint64 generation = generation_;
        QTimer::singleShot(0, this, [this, generation] {
            if (generation == generation_)
                EnsureTotal();
        });
    }
}

bool QueryGridModel::LoadTotal() {
    totalPending_ = false;
    // The pending flag is cleared first, so a failed load is not retried; callers then fall back
    // to OpenWhole.
    const QVariantList values = TotalOf(listing_.Total);
    // The split holds when the last part is one row of the same shape, IsSum 1.
    if (values.size() != fields_.count() || sumColumn_ < 0 || values.at(sumColumn_).toInt() != 1)
        return false;
    // total_ takes its field names and types from fields_, then the loaded values.
    total_ = fields_;
    for (int c = 0; c < total_.count(); ++c)
        total_.setValue(c, values.at(c));
    return true;
}

void QueryGridModel::EnsureTotal() {
    if (!totalPending_)
        return;
    if (!LoadTotal()) {
        OpenWhole();
        return;
    }
    emit TotalReady();
}

void QueryGridModel::OpenWhole() {
    fallBack_ = false;
    // The whole statement is treated as rows alone, with empty total parts, so no separate total
    // is loaded.
    ListingSql whole{whole_, {}, {}};
    SqlStatement rows = whole.OrderedRows();
    try {
        std::unique_ptr<QSqlQuery> cursor = RunFirst(rows);
        QSqlRecord fields = cursor->record();
        Reset(std::move(whole), std::move(rows), std::move(fields), {}, std::move(cursor));
    } catch (const DbError&) {
        // If even the whole statement fails, the model is emptied.
        clear();
    }
}

void QueryGridModel::Reset(ListingSql listing, SqlStatement rows, QSqlRecord fields,
                           QSqlRecord total, std::unique_ptr<QSqlQuery> cursor) {
    beginResetModel();
    // Incrementing generation_ inside the reset disarms any pending total timer.
    ++generation_;
    listing_ = std::move(listing);
    rows_ = std::move(rows);
    fields_ = std::move(fields);
    resultNames_.clear();
    const bool folded = Dialect().IsServer();
    for (int c = 0; c < fields_.count(); ++c) {
        // fields_ keeps only names and types; clearing the values gives record() an empty template
        // to fill.
        fields_.setValue(c, QVariant());
        // resultNames_ keeps the names exactly as the engine reported them, before the renaming
        // below; sort orders by these names.
        resultNames_ << fields_.fieldName(c);
        if (folded) {
            // Headers and field names as the statement writes them, on every engine.
            QSqlField field = fields_.field(c);
            field.setName(ListingSql::SpelledAs(rows_.Text, field.name()));
            fields_.replace(c, field);
        }
    }
    total_ = std::move(total);
    // The total is pending when none was passed in but the listing has a total part; sort passes
    // in the known total, so it is not loaded again.
    totalPending_ = total_.isEmpty() && listing_.HasTotal();
    // The old cursor and its stream end before the new cursor is stored.
    EndCursor();
    cursor_ = std::move(cursor);
    pages_.clear();
    counted_ = 0;
    atEnd_ = false;
    sumColumn_ = fields_.indexOf(SumName);
    // The first screen comes with the open; a short listing is complete at
    // once, its total the last row as before.
    ReadFirstRows();
    // On these engines the first screen's slice is complete; later rows come from ReadBatch on a
    // stream connection of the model's own.
    if (!Dialect().ReadsRowByRow())
        EndCursor(); // the first screen's statement ends there
    // A listing that ends within its first screen loads its total here; if that fails, Open sees
    // fallBack_ after the reset and reopens the listing whole.
    if (atEnd_ && totalPending_ && !LoadTotal())
        fallBack_ = true;
    endResetModel();
}

// Takes over a query that has already run: every row goes into the cache and the query is
// finished. rows_ stays empty, so Trim and ReleaseQuery keep these pages, Row does not read a
// missing page again, and sort does nothing.
void QueryGridModel::SetQueryAll(QSqlQuery&& query) {
    beginResetModel();
    ++generation_;
    totalPending_ = false;
    listing_ = {};
    rows_ = {};
    EndCursor();
    total_ = {};
    pages_.clear();
    fields_ = query.record();
    counted_ = 0;
    while (query.next()) {
        Store(counted_, Values(query, fields_.count()));
        ++counted_;
    }
    query.finish();
    atEnd_ = true;
    sumColumn_ = fields_.indexOf(SumName);
    endResetModel();
}

void QueryGridModel::clear() {
    beginResetModel();
    ++generation_;
    totalPending_ = false;
    fallBack_ = false;
    listing_ = {};
    rows_ = {};
    fields_ = {};
    total_ = {};
    EndCursor();
    pages_.clear();
    counted_ = 0;
    // With atEnd_ set, fetchMore does nothing, and with no fields the model shows no cells.
    atEnd_ = true;
    sumColumn_ = -1;
    endResetModel();
}

void QueryGridModel::EndCursor() {
    cursor_.reset();
    stream_.reset();
}

void QueryGridModel::ReleaseQuery() {
    EndCursor();
    // Only pages of a statement can be read again by slice; rows taken over whole keep their
    // pages.
    if (!rows_.Text.isEmpty())
        pages_.clear();
}

void QueryGridModel::FetchAll() {
    while (canFetchMore())
        fetchMore();
}

bool QueryGridModel::ReadBatch(QList<QVariantList>* batch, int limit) {
    try {
        // Without an open cursor (a server after its first screen, or after ReleaseQuery), a
        // stream connection is opened and the statement goes on from a slice that starts at row
        // counted_.
        if (!cursor_) {
            stream_ = std::make_unique<StreamConnection>();
            cursor_ = RunOn(stream_->Database(), ListingSql::Slice(rows_, counted_, -1));
        }
        while (batch->size() < limit && cursor_->next())
            *batch << Values(*cursor_, fields_.count());
    } catch (const DbError&) {
        // The statement broke off under us (e.g. a rollback): what was read stays.
        return true;
    }
    // True means the end came before limit rows: with limit 200, reading 37 gives true; reading
    // exactly 200 gives false, and the next call finds the end with an empty batch.
    return batch->size() < limit;
}

void QueryGridModel::Commit(QList<QVariantList>& batch, bool end) {
    // Rows are numbered on from counted_, so the pages fill in order.
    for (QVariantList& row : batch)
        Store(counted_++, std::move(row));
    if (end) {
        atEnd_ = true;
        EndCursor();
    }
    // The cache is cut back to CachedPages after every batch.
    Trim();
}

void QueryGridModel::ReadFirstRows() {
    if (atEnd_)
        return;
    QList<QVariantList> batch;
    const bool end = ReadBatch(&batch, FirstRows);
    Commit(batch, end);
}

void QueryGridModel::fetchMore(const QModelIndex& parent) {
    if (parent.isValid() || atEnd_)
        return;
    // Read first, announce after: the count of new rows is known only then.
    QList<QVariantList> batch;
    const bool end = ReadBatch(&batch);
    // If the end arrives while the total is still pending and the total will not load, the whole
    // listing is reopened instead of inserting this batch.
    if (end && totalPending_ && !LoadTotal()) {
        OpenWhole();
        return;
    }
    // The total row is announced together with the last batch: 40 rows plus the end with a total
    // gives 41 inserted rows.
    const int added = static_cast<int>(batch.size()) + (end && HasTotal() ? 1 : 0);
    // An empty batch still commits, so that the end state and the cursor release take effect, but
    // it announces no rows.
    if (added == 0) {
        Commit(batch, end);
        return;
    }
    // first is taken before Commit moves counted_; atEnd_ is still false here, so rowCount does
    // not yet include the total.
    const int first = rowCount();
    beginInsertRows({}, first, first + added - 1);
    Commit(batch, end);
    endInsertRows();
}

bool QueryGridModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && !atEnd_;
}

void QueryGridModel::Store(int row, QVariantList values) const {
    // Row r goes to page r / PageRows, and rows arrive in order, so its place in the page is r %
    // PageRows. Each store stamps the page with a new clock value.
    Page& page = pages_[row / PageRows];
    page.Rows << std::move(values);
    page.Used = ++clock_;
}

void QueryGridModel::Trim() const {
    if (rows_.Text.isEmpty())
        return; // rows taken over whole cannot be read again
    // tail is the page that holds the last row read; new rows are appended to it, so it is never
    // dropped. With counted_ at 0 it is page 0.
    const int tail = counted_ > 0 ? (counted_ - 1) / PageRows : 0;
    while (pages_.size() > CachedPages) {
        auto oldest = pages_.end();
        for (auto it = pages_.begin(); it != pages_.end(); ++it) {
            if (it.key() != tail && (oldest == pages_.end() || it->Used < oldest->Used))
                oldest = it;
        }
        pages_.erase(oldest);
    }
}

const QVariantList* QueryGridModel::Row(int row) const {
    const int number = row / PageRows;
    auto it = pages_.find(number);
    // A missing page of a statement's rows is read again as a slice of its own on the program's
    // connection.
    if (it == pages_.end()) {
        if (rows_.Text.isEmpty())
            return nullptr;
        Page page;
        page.Used = ++clock_; // newest: not the one to drop
        try {
            const std::unique_ptr<QSqlQuery> query =
                Run(ListingSql::Slice(rows_, qint64(number) * PageRows, PageRows));
            while (query->next())
                page.Rows << Values(*query, fields_.count());
        } catch (const DbError&) {
            return nullptr;
        }
        it = pages_.insert(number, std::move(page));
        Trim();
        // The page is looked up again after Trim, which erases entries and so can invalidate the
        // iterator.
        it = pages_.find(number);
        if (it == pages_.end())
            return nullptr;
    }
    it->Used = ++clock_;
    const int at = row % PageRows;
    // A short last page gives null past its end.
    return at < it->Rows.size() ? &it->Rows.at(at) : nullptr;
}

QVariant QueryGridModel::Value(int row, int column) const {
    if (row < 0 || column < 0 || column >= fields_.count())
        return {};
    // Row counted_ is the total row once the end is reached; any row beyond the rows read gives an
    // empty value.
    if (row >= counted_)
        return atEnd_ && HasTotal() && row == counted_ ? total_.value(column) : QVariant();
    const QVariantList* values = Row(row);
    return values ? values->value(column) : QVariant();
}

QSqlRecord QueryGridModel::record(int row) const {
    // The total row returns total_ itself, names and values together.
    if (HasTotal() && atEnd_ && row == counted_)
        return total_;
    QSqlRecord result = fields_;
    for (int c = 0; c < result.count(); ++c)
        result.setValue(c, Value(row, c));
    return result;
}

bool QueryGridModel::ForEachRow(const std::function<bool(const QVariantList&)>& row) const {
    // Calls the callback for each row, the total last, and returns false only when the callback
    // stops the walk by returning false.
    if (fields_.isEmpty())
        return true;
    if (rows_.Text.isEmpty()) {
        // Rows taken over whole: they are all in the cache.
        for (int r = 0; r < counted_; ++r) {
            if (!row(*Row(r)))
                return false;
        }
        return true;
    }
    // A statement's rows are read afresh on a separate stream connection rather than from the
    // cache, so the callback also sees rows that were never scrolled to.
    const StreamConnection stream;
    const std::unique_ptr<QSqlQuery> query = RunOn(stream.Database(), rows_);
    while (query->next()) {
        if (!row(Values(*query, fields_.count())))
            return false;
    }
    query->finish();
    // A total not yet loaded is read directly and passed on only when its width matches the
    // fields; otherwise the walk still ends with true.
    if (totalPending_) {
        const QVariantList values = TotalOf(listing_.Total);
        return values.size() != fields_.count() || row(values);
    }
    if (HasTotal()) {
        QVariantList values;
        for (int c = 0; c < total_.count(); ++c)
            values << total_.value(c);
        return row(values);
    }
    return true;
}

int QueryGridModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    // For example, 250 rows read, the end reached and a total present give 251.
    return counted_ + (atEnd_ && HasTotal() ? 1 : 0);
}

int QueryGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : fields_.count();
}

void QueryGridModel::sort(int column, Qt::SortOrder order) {
    // Sorting is refused for an invalid column, for the IsSum column and for rows taken over
    // whole.
    if (column < 0 || column >= fields_.count() || column == sumColumn_ || rows_.Text.isEmpty())
        return;
    // The field's name as the engine gives it (a server folds it to lower case).
    const QString sumFirst =
        HasTotal() || sumColumn_ < 0 ? QString() : resultNames_.value(sumColumn_);
    SqlStatement rows =
        listing_.RowsOrderedBy(resultNames_.value(column), order == Qt::DescendingOrder, sumFirst);
    try {
        std::unique_ptr<QSqlQuery> cursor = RunFirst(rows);
        QSqlRecord fields = cursor->record();
        // The current total_ is handed over so that the sorted result keeps it; EnsureTotal then
        // loads it only if it was still pending.
        Reset(listing_, std::move(rows), std::move(fields), total_, std::move(cursor));
        EnsureTotal();
    } catch (const DbError&) {
        // The rows stay in the order they have.
    }
}

void QueryGridModel::SetTitles(const QStringList& titles) {
    titles_ = titles;
    // Titles apply to header sections by position, and every section is told to repaint.
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void QueryGridModel::SetDisplayFormat(int column, const QString& format) {
    if (format.isEmpty())
        formats_.remove(column);
    else
        formats_.insert(column, format);
    // Cells of that column are signalled to redraw in the new format; nothing is signalled when
    // the column is beyond the result or there are no rows.
    if (column < columnCount() && rowCount() > 0)
        emit dataChanged(index(0, column), index(rowCount() - 1, column));
}

void QueryGridModel::SetCellText(int column, std::function<QString(const QVariant&)> text) {
    if (text)
        texts_.insert(column, std::move(text));
    else
        texts_.remove(column);
    if (column < columnCount() && rowCount() > 0)
        emit dataChanged(index(0, column), index(rowCount() - 1, column));
}

void QueryGridModel::SetTotalLabel(int column, const QString& label) {
    totalColumn_ = column;
    totalLabel_ = label;
}

bool QueryGridModel::IsSumRow(int row) const {
    return sumColumn_ >= 0 && Value(row, sumColumn_).toInt() == 1;
}

QVariant QueryGridModel::Number(int column, const QVariant& value) const {
    // Returns the cell as a double when it counts as a number, otherwise an invalid value; a
    // column with a text function never gives a number.
    if (value.isNull() || texts_.contains(column))
        return {};
    if (IsNumberType(value))
        return value.toDouble();
    // A formatted column may come back as text from an expression.
    if (formats_.contains(column)) {
        bool ok = false;
        const double number = value.toString().toDouble(&ok);
        if (ok)
            return number;
    }
    return {};
}

QVariant QueryGridModel::CellData(int column, const QVariant& value, int role,
                                  bool totalRow) const {
    // The label replaces only an empty cell of the total row in the label column.
    const bool label = totalRow && column == totalColumn_ && value.isNull();
    // Text columns and the label are left-aligned and expose neither number role.
    if (label || texts_.contains(column)) {
        switch (role) {
        case Qt::DisplayRole:
            return label ? totalLabel_ : texts_.value(column)(value);
        case Qt::EditRole:
            return value;
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignVCenter | Qt::AlignLeft);
        default:
            return {};
        }
    }
    switch (role) {
    case Qt::DisplayRole: {
        if (value.isNull())
            return QString();
        const QVariant number = Number(column, value);
        if (!number.isValid())
            return value.toString();
        // Without a format, only doubles are formatted: 42 stays "42", and 3.5 goes through
        // NumberText with 15 significant digits.
        if (!formats_.contains(column) && value.typeId() != QMetaType::Double)
            return value.toString(); // integers as they are
        return NumberText(number.toDouble(), formats_.value(column));
    }
    case Qt::EditRole:
        return value;
    case Qt::TextAlignmentRole: {
        // A formatted column aligns right even on an empty or text cell.
        const bool right = formats_.contains(column) || Number(column, value).isValid();
        return QVariant::fromValue(Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft));
    }
    case NumberRole:
        return Number(column, value);
    case NumberFormatRole:
        return formats_.value(column);
    default:
        return {};
    }
}

QVariant QueryGridModel::RowCellData(const QVariantList& values, int column, int role) const {
    // Only the label column checks IsSum, because no other column can show the label.
    const bool totalRow =
        column == totalColumn_ && sumColumn_ >= 0 && values.value(sumColumn_).toInt() == 1;
    return CellData(column, values.value(column), role, totalRow);
}

QVariant QueryGridModel::TotalData(int column, int role) const {
    // Formats total_'s cells as the total row would show them, even before that row is part of the
    // grid.
    return HasTotal() ? CellData(column, total_.value(column), role, true) : QVariant();
}

QVariant QueryGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int column = index.column();
    return CellData(column, Value(index.row(), column), role,
                    column == totalColumn_ && IsSumRow(index.row()));
}

QVariant QueryGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal) {
        if (section < titles_.size())
            return titles_.at(section);
        // Columns beyond the title list show their field names.
        if (section < fields_.count())
            return fields_.fieldName(section);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags QueryGridModel::flags(const QModelIndex& index) const {
    // Cells are never editable, whatever the base flags allow.
    return QAbstractTableModel::flags(index) & ~Qt::ItemIsEditable;
}

QString QueryGridModel::NumberText(double value, const QString& format) {
    if (format.isEmpty())
        return QString::number(value, 'g', 15);
    const qsizetype point = format.indexOf(u'.');
    // Decimals are the zeros after the point, so "#,##0.000" gives 3; a comma anywhere turns on
    // grouping.
    const int decimals = point < 0 ? 0 : static_cast<int>(format.mid(point + 1).count(u'0'));
    const bool grouping = format.contains(u',');
    // Money: the typed decimal decides the rounding, as everywhere else.
    const double shown = decimals == 2 ? RoundMoney(value) : value;
    if (decimals == 2 && !grouping)
        return MoneyText(value);
    // Grouping uses the English (United States) locale for comma thousands and a point for
    // decimals; the C locale gives no group separators.
    QLocale locale = grouping ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale::c();
    QString text = locale.toString(shown, 'f', decimals);
    // No "-0.0" for a value that rounds to zero.
    if (text.startsWith(u'-') && locale.toDouble(text.mid(1)) == 0.0)
        text.remove(0, 1);
    return text;
}
