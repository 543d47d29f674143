/*
 * Filters the catalogue model by a trimmed text, matched without regard to case against each
 * node's shown name or code; recursive filtering keeps every ancestor of a match visible.
 */
#include "core/catalogue/ProductTreeFilter.h"

#include "core/catalogue/ProductTreeModel.h"

ProductTreeFilter::ProductTreeFilter(QObject* parent) : QSortFilterProxyModel(parent) {
    setRecursiveFilteringEnabled(true);
}

void ProductTreeFilter::SetFilterText(const QString& text, const QString& alsoCode) {
    const QString trimmed = text.trimmed();
    // The same text and code again skip invalidateFilter, so typing only spaces does not filter
    // anew.
    if (trimmed == text_ && alsoCode == alsoCode_)
        return;
    text_ = trimmed;
    alsoCode_ = alsoCode;
    invalidateFilter();
}

bool ProductTreeFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    if (text_.isEmpty())
        return true;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    if (!alsoCode_.isEmpty() && index.data(ProductTreeModel::CodeRole).toString() == alsoCode_)
        return true;
    return index.data(Qt::DisplayRole).toString().contains(text_, Qt::CaseInsensitive) ||
           index.data(ProductTreeModel::CodeRole).toString().contains(text_, Qt::CaseInsensitive);
}
