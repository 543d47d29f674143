#pragma once

#include <QHash>
#include <QSqlQueryModel>
#include <QStringList>

// The read-only model behind every query grid: the rows of one executed
// statement, all of them read at once so the total row is always the last one
// and nothing keeps a statement pending on the connection. Numbers are shown
// with their column's display format and right-aligned.
class QueryGridModel : public QSqlQueryModel {
    Q_OBJECT
public:
    enum Role {
        // The cell as a number (double), or invalid when it holds text or nothing.
        NumberRole = Qt::UserRole + 1,
        // The column's display format ("0.00"), empty for none.
        NumberFormatRole,
    };

    using QSqlQueryModel::QSqlQueryModel;

    // Takes over an executed select and reads every row of it.
    void SetQueryAll(QSqlQuery&& query);

    // Column titles in place of the field names, from column 0 on.
    void SetTitles(const QStringList& titles);
    // A display format for numbers: "0", "0.0…", optionally with grouping ("#,##0.00").
    void SetDisplayFormat(int column, const QString& format);
    QString DisplayFormat(int column) const { return formats_.value(column); }

    // The column named IsSum (any case), or -1.
    int SumColumn() const { return sumColumn_; }
    // Whether the row's IsSum field reads 1.
    bool IsSumRow(int row) const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Text of a number under a display format (an empty format: up to 15 digits).
    static QString NumberText(double value, const QString& format);

private:
    QVariant Number(const QModelIndex& index) const;

    QStringList titles_;
    QHash<int, QString> formats_;
    int sumColumn_ = -1;
};
