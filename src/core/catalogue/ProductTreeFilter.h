#pragma once

#include <QSortFilterProxyModel>

// Narrows a ProductTreeModel to the nodes whose name or code contains a text
// (case does not matter), and the node of the code given with it (the
// product a typed barcode names), each with its ancestors. An empty text
// shows all.
class ProductTreeFilter : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit ProductTreeFilter(QObject* parent = nullptr);

    QString FilterText() const { return text_; }
    void SetFilterText(const QString& text, const QString& alsoCode = {});

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString text_;
    QString alsoCode_;
};
