#pragma once

#include "dao/SqlStatement.h"

#include <QList>
#include <QString>
#include <QStringList>

class QueryGrid;

// A small table of sales lines for grid tests, and the statement a query form
// would open on it: Id, Name, Qty, Amount, IsSum with the total row "合计" last.
namespace GridTestData {

void CreateTable();
void AddLine(const QString& name, int qty, double amount);
// `count` generated lines in one statement.
void AddLines(int count);
SqlStatement LinesWithTotal();

// How the forms dress that grid: Id hidden, titles and widths, amounts "0.00".
void DressGrid(QueryGrid& grid);
inline const QStringList Titles = {"编号", "商品名称", "数量", "金额"};
inline const QList<int> Widths = {40, 140, 60, 90};

} // namespace GridTestData
