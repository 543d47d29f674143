#pragma once

#include <QSortFilterProxyModel>

// Narrows a ProductTreeModel to the nodes whose name or code contains a text
// (case does not matter), each with its ancestors. An empty text shows all.
class ProductTreeFilter : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit ProductTreeFilter(QObject* parent = nullptr);

    QString FilterText() const { return text_; }
    void SetFilterText(const QString& text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString text_;
};
