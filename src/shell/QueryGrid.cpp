/*
 * Sets up a read-only table view over a QueryGridModel, with DrawSumRow as the item delegate and a
 * GridFooter that shows the total while rows are still being read. Open and Close hand the
 * statement to the model and then apply the column setup again, because a model reset drops the
 * view's widths and hidden sections. Columns are set either by position (SetGridTitles,
 * SetHiddenColumns) or, once SetColumns has been called, by field name, resolved afresh against
 * each result. PlaceFooter runs on every insert, reset, total arrival and geometry update, and
 * reserves a bottom viewport margin while the footer is wanted.
 */
#include "shell/QueryGrid.h"

#include "shell/DrawSumRow.h"
#include "shell/GridFooter.h"
#include "shell/QueryGridModel.h"

#include <QHeaderView>

#include <algorithm>
#include <stdexcept>

QueryGrid::QueryGrid(QWidget* parent)
    : QTableView(parent), model_(new QueryGridModel(this)), painter_(new DrawSumRow(this)) {
    setModel(model_);
    setItemDelegate(painter_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setWordWrap(false);
    verticalHeader()->hide();
    // Fixed row heights keep a grid of many thousand rows quick to scroll.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Each row is the font's line height plus 6 pixels of padding.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    // footer_ stays null until this line; PlaceFooter and ApplyColumns check for that, because
    // they can be reached during the construction above.
    footer_ = new GridFooter(this, model_);
    footer_->hide();
    // The footer goes once the rows reach the end; the total is then a row.
    connect(model_, &QAbstractItemModel::rowsInserted, this, &QueryGrid::PlaceFooter);
    connect(model_, &QAbstractItemModel::modelReset, this, &QueryGrid::PlaceFooter);
    connect(model_, &QueryGridModel::TotalReady, this, &QueryGrid::PlaceFooter);
}

void QueryGrid::Open(const SqlStatement& statement) {
    model_->Open(statement);
    open_ = true;
    // The painter gets the IsSum column position that this open found; Close passes -1.
    painter_->SetSumColumn(model_->SumColumn());
    ApplyColumns();
    PlaceFooter();
}

void QueryGrid::Close() {
    model_->clear();
    open_ = false;
    painter_->SetSumColumn(-1);
    PlaceFooter();
}

QSqlRecord QueryGrid::TotalRecord() const {
    // If the deferred total load has not run yet, it runs here, so the record is available right
    // after Open.
    model_->EnsureTotal();
    return model_->TotalRecord();
}

bool QueryGrid::IsComplete() const {
    return model_->IsComplete();
}

void QueryGrid::FetchAll() {
    model_->FetchAll();
}

void QueryGrid::SetSortable(bool sortable) {
    setSortingEnabled(sortable);
    horizontalHeader()->setSortIndicatorShown(sortable);
}

void QueryGrid::hideEvent(QHideEvent* event) {
    // A hidden form holds no statement open on the connection.
    model_->ReleaseQuery();
    QTableView::hideEvent(event);
}

void QueryGrid::updateGeometries() {
    QTableView::updateGeometries();
    // The base class runs this after header and scroll bar layout changes, so the footer follows
    // every resize.
    PlaceFooter();
}

// The footer takes a row's height below the rows, inside the frame.
void QueryGrid::PlaceFooter() {
    if (!footer_)
        return; // still being built
    const bool wanted = footer_->Wanted();
    const QMargins margins = viewportMargins();
    const int bottom = wanted ? footer_->RowHeight() : 0;
    // PlaceFooter runs on every geometry update, so the margin is set only when it actually
    // changes.
    if (margins.bottom() != bottom)
        setViewportMargins(margins.left(), margins.top(), margins.right(), bottom);
    if (!wanted) {
        footer_->hide();
        return;
    }
    const QRect view = viewport()->geometry();
    // The footer fills the reserved margin directly under the viewport's last pixel row, across
    // the viewport's width.
    footer_->setGeometry(view.left(), view.bottom() + 1, view.width(), bottom);
    footer_->FollowColumns();
    footer_->show();
}

void QueryGrid::SetGridTitles(const QStringList& titles, const QList<int>& widths) {
    // Mismatched lists throw before anything changes, so the grid keeps its previous titles and
    // widths.
    if (titles.size() != widths.size())
        throw std::invalid_argument("grid titles and widths differ in number");
    model_->SetTitles(titles);
    widths_ = widths;
    ApplyColumns();
}

void QueryGrid::SetHiddenColumns(const QList<int>& columns) {
    hidden_ = columns;
    ApplyColumns();
}

void QueryGrid::SetDisplayFormat(int column, const QString& format) {
    model_->SetDisplayFormat(column, format);
}

void QueryGrid::SetColumns(const QList<ListingColumn>& columns, const QStringList& hidden) {
    columns_ = columns;
    hiddenFields_ = hidden;
    ApplyColumns();
}

// Names match without regard to case, so ColumnOf("amount") finds a field reported as AMOUNT; the
// first match wins.
int QueryGrid::ColumnOf(const QString& field) const {
    const QSqlRecord fields = model_->record();
    for (int column = 0; column < fields.count(); ++column)
        if (fields.fieldName(column).compare(field, Qt::CaseInsensitive) == 0)
            return column;
    return -1;
}

QString QueryGrid::FieldOf(int column) const {
    return model_->record().fieldName(column);
}

// The longest date and a total in the billions, shown whole in the grid's font.
int QueryGrid::LeastWidth(ColumnFormat format) const {
    switch (format) {
    case ColumnFormat::TwoDecimals:
        // A money column is at least as wide as a ten-digit amount with two decimals, plus 14
        // pixels; the other formats return 0, so the std::max in ResolveColumns keeps the
        // listing's own width.
        return fontMetrics().horizontalAdvance(QStringLiteral("9999999999.99")) + 14;
    case ColumnFormat::Date:
    case ColumnFormat::LongDate:
        // Both date formats reserve the width of a long sample date in the grid's font.
        return fontMetrics().horizontalAdvance(QStringLiteral("2026年12月31日")) + 14;
    case ColumnFormat::Plain:
    case ColumnFormat::Year:
    case ColumnFormat::Month:
    case ColumnFormat::Day:
    case ColumnFormat::Days:
    case ColumnFormat::ClockTime:
    case ColumnFormat::DocState:
        break;
    }
    return 0;
}

// The named columns become titles, widths, formats and hidden sections of
// the result's positions.
void QueryGrid::ResolveColumns() {
    const int count = model_->columnCount();
    QStringList titles;
    // The positional lists are rebuilt from scratch, so named columns replace anything set earlier
    // by SetGridTitles or SetHiddenColumns.
    widths_.clear();
    hidden_.clear();
    // The total row names itself in the first column the listing shows.
    int labelColumn = -1;
    // The label goes in the first listed column that is not named in hiddenFields_; it stays -1
    // when every listed column is hidden, and ColumnOf gives -1 when that field is absent from the
    // result.
    for (const ListingColumn& c : *columns_) {
        if (!hiddenFields_.contains(c.Field, Qt::CaseInsensitive)) {
            labelColumn = ColumnOf(c.Field);
            break;
        }
    }
    model_->SetTotalLabel(labelColumn, TotalLabel());
    for (int column = 0; column < count; ++column) {
        const QString field = FieldOf(column);
        const auto named =
            std::find_if(columns_->begin(), columns_->end(), [&](const ListingColumn& c) {
                return c.Field.compare(field, Qt::CaseInsensitive) == 0;
            });
        // A field the listing does not name keeps its field name as title, gets width 80, is
        // hidden, and loses any format or text function that an earlier result left at that
        // position.
        if (named == columns_->end()) {
            titles << field;
            widths_ << 80;
            hidden_ << column;
            model_->SetDisplayFormat(column, QString());
            model_->SetCellText(column, {});
            continue;
        }
        titles << named->Title;
        // For example, a listed width of 60 on a TwoDecimals column becomes LeastWidth whenever
        // that is larger.
        widths_ << std::max(named->Width, LeastWidth(named->Format));
        if (hiddenFields_.contains(named->Field, Qt::CaseInsensitive))
            hidden_ << column;
        model_->SetDisplayFormat(column, named->Format == ColumnFormat::TwoDecimals
                                             ? QStringLiteral("0.00")
                                             : QString());
        std::function<QString(const QVariant&)> text;
        // Calling LabelText with a null value tests whether the format maps values to text at all;
        // only then does the column get a text function, which falls back to the value's own
        // string when no label applies.
        if (LabelText(named->Format, QVariant()))
            text = [format = named->Format](const QVariant& value) {
                return LabelText(format, value).value_or(value.toString());
            };
        model_->SetCellText(column, std::move(text));
    }
    model_->SetTitles(titles);
}

// A reset of the model forgets widths and hidden sections; put them back.
void QueryGrid::ApplyColumns() {
    if (columns_)
        ResolveColumns();
    const int columns = model_->columnCount();
    for (int column = 0; column < columns; ++column) {
        // The IsSum column is hidden whatever the listing or hidden lists say.
        const bool hide = column == model_->SumColumn() || hidden_.contains(column);
        setColumnHidden(column, hide);
        // Columns beyond the width list keep the view's default width.
        if (column < widths_.size())
            setColumnWidth(column, widths_.at(column));
    }
    if (footer_)
        footer_->FollowColumns();
}

int QueryGrid::RowCount() const {
    return model_->rowCount();
}

bool QueryGrid::IsSumRow(int row) const {
    return model_->IsSumRow(row);
}

QSqlRecord QueryGrid::CurrentRecord() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? model_->record(current.row()) : QSqlRecord();
}
