#include "shell/QueryGrid.h"

#include "dao/BaseDao.h"
#include "dao/DBMgr.h"
#include "shell/DrawSumRow.h"
#include "shell/QueryGridModel.h"

#include <QHeaderView>
#include <QSqlQuery>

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
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
}

void QueryGrid::Open(const SqlStatement& statement) {
    QSqlQuery query(DBMgr::Instance().GetConnection());
    BaseDao().OpenSql(query, statement);
    model_->SetQueryAll(std::move(query));
    open_ = true;
    painter_->SetSumColumn(model_->SumColumn());
    ApplyColumns();
}

void QueryGrid::Close() {
    model_->clear();
    open_ = false;
    painter_->SetSumColumn(-1);
}

void QueryGrid::SetGridTitles(const QStringList& titles, const QList<int>& widths) {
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

// A reset of the model forgets widths and hidden sections; put them back.
void QueryGrid::ApplyColumns() {
    const int columns = model_->columnCount();
    for (int column = 0; column < columns; ++column) {
        const bool hide = column == model_->SumColumn() || hidden_.contains(column);
        setColumnHidden(column, hide);
        if (column < widths_.size())
            setColumnWidth(column, widths_.at(column));
    }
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
