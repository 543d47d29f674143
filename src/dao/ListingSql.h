#pragma once

#include "dao/SqlStatement.h"

// A listing as the query forms build it: the detail rows, then
// "union all select null, ... 1 as IsSum" for the total, then one
// "order by IsSum, ..." for the whole. Grids read the two parts apart: the
// rows page by page in their own order, the total at once from its aggregate.
struct ListingSql {
    // The detail rows without any order by; when there is no total part,
    // the whole statement without its order by.
    SqlStatement Rows;
    // The order by clause of the listing (" order by ..." or empty), with a
    // leading IsSum term dropped when the total is split off.
    QString OrderBy;
    // The aggregate that yields the total row; empty Text when none was found.
    SqlStatement Total;

    bool HasTotal() const { return !Total.Text.isEmpty(); }
    // The detail rows in the listing's order. Split from a total, the order
    // names result columns as it did in the compound (a.Id and d.Id are both
    // "Id" inside the rows' own select), so the rows are read as a subquery;
    // rows that are themselves a compound take the order directly.
    SqlStatement OrderedRows() const;
    // The detail rows ordered by one result column instead (`column` is a
    // name from the statement's own result, never typed text); `sumFirst`, when
    // given, orders by that column first (a total row read with the rows).
    SqlStatement RowsOrderedBy(const QString& column, bool descending,
                               const QString& sumFirst = {}) const;
    // Rows from `offset` on, at most `count` of them (-1: all).
    static SqlStatement Slice(SqlStatement rows, qint64 offset, qint64 count);

    // `name`, a field of the statement's result, as `text` spells it (a
    // server gives unquoted names folded to lower case): the spelling after
    // "as" when there is one, else the first whole word equal to it but for
    // case, else `name` itself.
    static QString SpelledAs(const QString& text, const QString& name);

    // Takes the listing apart. The last top-level "union all" starts the total
    // part; a statement without one has no total part.
    static ListingSql Split(const SqlStatement& statement);
};
