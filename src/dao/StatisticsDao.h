#pragma once

#include "dao/BaseDao.h"
#include "dao/OpeningCashInfo.h"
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
    // products the catalogue no longer holds are left out. `counts`: the
    // counts sold instead of the amount (column SellCount).
    static SqlStatement GetSellByPdtSql(int year, int month, bool counts = false);
    // One row per month 1-12 (Id, SellAmount); SellAmount null without sales.
    static SqlStatement GetSellByMonthSql(int year);
    // Sales amount per client source (a Codes row) in a month: FullName,
    // SellAmount. Sales whose source names no Codes row are left out.
    // `counts`: the counts sold instead (column SellCount).
    static SqlStatement GetSellByClientFromSql(int year, int month, bool counts = false);
    // One row per month 1-12 (Id, Profit): the month's total profit, the
    // same figure as the profit table's "总利润"; null in a month without
    // any record.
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

    // Month tables of the profit table: one row per month of `year` that has
    // records, column Mon (1-12) and the month's signed sums.
    static SqlStatement GetMonthSellSql(int year);           // Sell, SellCost
    static SqlStatement GetMonthClientReturnSql(int year);   // Return, ReturnCost
    static SqlStatement GetMonthSupplierReturnSql(int year); // SupplierReturn, SupplierReturnCost
    // Settlements (42, 43 in; 39, 40 out) move money, not profit: left out.
    static SqlStatement GetMonthOtherIncomeSql(int year); // OtherIncome
    static SqlStatement GetMonthOtherPaySql(int year);    // OtherPay (negative)
    static SqlStatement GetMonthPdtLossSql(int year);     // PdtLoss (negative)
    // Value stock rows gave up when postings left their counts at 0.
    static SqlStatement GetMonthCostAdjustSql(int year); // CostAdjust (±)
    // Changes of the stock value by stock corrections.
    static SqlStatement GetMonthCountDiffSql(int year); // CountDiff (±)
    // Twelve rows: month (Mon, 1-12), c1..c11 (each carrying its sign) and Profit,
    // their sum; 0 where a month has nothing. c10 is the cost adjustments,
    // c11 the counting differences. Read from the month summaries (MonthSum).
    static SqlStatement GetProfitTblSql(int year);
    // The same table summed from the records themselves (the month tables
    // above), which the ledger check holds against the balance sheet.
    static SqlStatement GetProfitTblFromRecordsSql(int year);

    // Figures of one month of the balance sheet, each a one-row select.
    // Money received minus money paid in the month (Income, null if none).
    static SqlStatement GetMonthNetIncomeSql(int year, int month);
    // The cash the shop holds at the end of the month (Cash): the opening
    // cash plus every money movement up to that day (those dated before the
    // opening cash's date are in it already), from the month sums CashMonth.
    static SqlStatement GetCashPositionSql(int year, int month, const OpeningCashInfo& opening);
    // Balances and stock value as they stood at the end of the month: the
    // latest snapshot of each party, and the latest stock value row, at or
    // before that month (a quiet month keeps what the month before had).
    static SqlStatement GetMonthReceivableSql(int year, int month); // ShouldIncome
    static SqlStatement GetMonthPayableSql(int year, int month);    // ShouldPay (positive)
    static SqlStatement GetMonthStockValueSql(int year, int month); // PdtCost
    // "D >= ? and D < ?" over the days of the month; values from MonthValues.
    static QString GetMonthCondition(const QString& dateColumn);
    static QVariantList MonthValues(int year, int month);
    // Two rows, '期初' for the opening month and '期末' for the closing one:
    // label, cash position at the month's end, receivables, stock value,
    // assets, payables, equity, liabilities plus equity.
    static SqlStatement GetAssetsLiabilitiesSql(int openYear, int openMonth, int closeYear,
                                                int closeMonth,
                                                const OpeningCashInfo& opening = {});
};
