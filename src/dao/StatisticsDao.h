#pragma once

#include "dao/BaseDao.h"
#include "dao/PdtDefineInfo.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The statements of the statistics charts and of the financial statements.
// Every sum and group is done by the database; the program reads one row per
// slice or month.
class StatisticsDao : public BaseDao {
public:
    // --- charts

    // One row of a chart statement: a label (product, client source,
    // specification name, or the month number) and its value, empty when the
    // statement yields null (a month without sales).
    struct ChartRow {
        QString Label;
        std::optional<double> Value;
    };

    // Sales amount (count x price) per product in a year; month 1-12 narrows
    // it to that month, 0 takes the whole year. Columns Pdt_Name, SellAmount;
    // products the catalogue no longer holds are left out.
    static SqlStatement GetSellByPdtSql(int year, int month);
    // One row per month 1-12 (Id, SellAmount); SellAmount null without sales.
    static SqlStatement GetSellByMonthSql(int year);
    // Sales amount per client source (a Codes row) in a month: FullName,
    // SellAmount. Sales whose source names no Codes row are left out.
    static SqlStatement GetSellByClientFromSql(int year, int month);
    // One row per month 1-12 (Id, Profit); Profit null without sales.
    static SqlStatement GetProfitByMonthSql(int year);
    // Stock of a catalogue record: for a category one row per product below
    // it, for a product one row per specification variant matching the
    // chosen value ids ("-1": any). Columns Pdt_Name and PdtCount (byCount)
    // or PdtCost (count x average cost).
    static SqlStatement GetPdtCountDistSql(bool byCount, const PdtDefineInfo& record,
                                           const QStringList& chosenIds);

    // Runs a chart statement: the first column as label, the second as
    // value. Money values (`money`) are rounded to cents.
    QList<ChartRow> OpenChart(const SqlStatement& statement, bool money);

    // --- financial statements
};
