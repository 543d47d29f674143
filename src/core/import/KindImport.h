#pragma once

#include "core/import/ImportKind.h"
#include "core/import/ImportReport.h"
#include "core/import/SheetData.h"

#include <QDate>
#include <QString>

#include <functional>

// The cells of one data row, by field key; texts trimmed.
class RowCells {
public:
    RowCells(const QStringList& cells, const ColumnMap& columns, int line)
        : cells_(cells), columns_(columns), line_(line) {}

    int Line() const { return line_; }
    // The field has a column in the file.
    bool Has(const QString& key) const { return columns_.value(key, -1) >= 0; }
    QString Text(const QString& key) const {
        return SheetData::Cell(cells_, columns_.value(key, -1)).trimmed();
    }

private:
    const QStringList& cells_;
    const ColumnMap& columns_;
    int line_;
};

struct ImportOptions {
    // Rows already there are updated; else they are skipped.
    bool Update = false;
    // The SysUser booked as operator on stock postings.
    qint64 OperatorId = -1;
    // The date of opening stock rows that give none.
    QDate DefaultDate = QDate::currentDate();
};

// One kind's checks and writes. Load() reads what rows are checked against;
// Check() is called for every row in file order and plans what to write, so
// a later row sees the earlier ones (duplicates, categories to create);
// Write() writes the planned rows through the data layer, on the caller's
// open transaction, calling `done` after each row.
class KindImport {
public:
    virtual ~KindImport() = default;
    // Throws DbError.
    virtual void Load() = 0;
    virtual ImportRow Check(const RowCells& row) = 0;
    // Throws DbError (or what `done` throws); Line() names the row being written.
    virtual void Write(const std::function<void(int line)>& done) = 0;
    int Line() const { return line_; }

protected:
    int line_ = 0;
};
