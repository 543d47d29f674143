/*
 * Creates and fills the GridLines table, and gives the statement and grid dressing that the grid
 * tests share; single lines go through BaseDao, bulk lines through one recursive insert.
 */
#include "GridTestData.h"

#include "dao/BaseDao.h"
#include "dao/DBMgr.h"
#include "dao/DbError.h"
#include "dao/SqlDialect.h"
#include "shell/QueryGrid.h"

#include <QSqlError>
#include <QSqlQuery>

namespace GridTestData {

void CreateTable() {
    // Schema statements are run as they stand: a server prepares none.
    QSqlQuery query(DBMgr::Instance().GetConnection());
    const QString sql = QStringLiteral("create table GridLines(Id %1, Name text, Qty integer,"
                                       " Amount double precision)")
                            .arg(Dialect().AutoIdColumn());
    // A failed create throws DbError carrying the driver's text and the statement.
    if (!query.exec(sql))
        throw DbError(query.lastError().text(), sql);
}

void AddLine(const QString& name, int qty, double amount) {
    BaseDao().InsertRecord(
        QStringLiteral("GridLines"),
        {QStringLiteral("Name"), QStringLiteral("Qty"), QStringLiteral("Amount")},
        {name, qty, amount});
}

void AddLines(int count) {
    BaseDao().ExecSql(
        QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n"
                       " where i < ?) insert into GridLines(Name, Qty, Amount)"
                       " select '商品' || i, i % 7, i * 1.25 from n"),
        {count});
}

SqlStatement LinesWithTotal() {
    // A null Id and IsSum 1 mark the total. Ordering by IsSum then Id puts it after every line,
    // and coalesce makes it 0, 0 on an empty table.
    return SqlStatement(QStringLiteral(
        "select Id, Name, Qty, Amount, 0 as IsSum from GridLines"
        " union all select null, '合计', coalesce(sum(Qty), 0), coalesce(sum(Amount), 0), 1"
        " from GridLines order by IsSum, Id"));
}

void DressGrid(QueryGrid& grid) {
    grid.SetGridTitles(Titles, Widths);
    grid.SetHiddenColumns({0});
    grid.SetDisplayFormat(3, QStringLiteral("0.00"));
}

} // namespace GridTestData
