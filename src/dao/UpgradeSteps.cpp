// The program's schema upgrade steps. Each is written once and never changed
// after its release: a file upgraded by it must stay what it made.
#include "dao/SchemaUpgrade.h"

#include "dao/MonthSummary.h"
#include "dao/SqlDialect.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace SchemaUpgrade {

namespace {

// Schema statements, written as SQLite reads them, in the engine's words.
void Statements(QSqlDatabase& db, const QStringList& statements) {
    for (const QString& statement : statements)
        for (const QString& sql : SqlDialect::Of(db).SchemaStatements(statement))
            Exec(db, sql);
}

// The money each month's records moved: received less paid.
void FillCashMonths(QSqlDatabase& db) {
    static const char* const moves[][3] = {
        {"ActuallyIncome", "PdtDecRecord", "DecDate"},
        {"ActuallyIncome", "SupplierPdtReturn", "ReturnDate"},
        {"IncomeAmount", "OtherIncome", "IncomeDate"},
        {"-ActuallyPay", "PdtIncRecord", "IncDate"},
        {"-ActuallyPay", "ClientPdtReturn", "ReturnDate"},
    };
    QStringList sources;
    for (const auto& move : moves) {
        const QString date = QLatin1String(move[2]);
        sources << QStringLiteral("select %1 as Y, %2 as M, %3 as Amount from %4")
                       .arg(SqlDialect::Year(date), SqlDialect::Month(date), QLatin1String(move[0]),
                            QLatin1String(move[1]));
    }
    Exec(db, QStringLiteral("INSERT INTO CashMonth (CashYear, CashMonth, CashAmount) "
                            "SELECT Y, M, sum(Amount) FROM (%1) AS Moves GROUP BY Y, M")
                 .arg(sources.join(QStringLiteral(" UNION ALL "))));
}

// The month after the latest dated record (ISO text of its first day), empty
// when there is none. Months before it were written by the first release,
// which let value vanish from the books; the ledger check starts after them.
QString FirstReconciledMonth(QSqlDatabase& db) {
    static const char* const dated[][2] = {
        {"PdtIncRecord", "IncDate"},   {"SupplierPdtReturn", "ReturnDate"},
        {"PdtDecRecord", "DecDate"},   {"ClientPdtReturn", "ReturnDate"},
        {"PdtLoss", "LossDate"},       {"PdtChange", "ChangeDate"},
        {"OtherIncome", "IncomeDate"},
    };
    QDate latest;
    QSqlQuery query(db);
    for (const auto& table : dated) {
        if (query.exec(QStringLiteral("select max(%1) from %2")
                           .arg(QLatin1String(table[1]), QLatin1String(table[0]))) &&
            query.next()) {
            const QDate date = SqlDialect::DateFromText(query.value(0).toString());
            if (date.isValid() && (!latest.isValid() || date > latest))
                latest = date;
        }
    }
    // Stock value rows of months without records (a correction) count too.
    if (query.exec(QStringLiteral("select max(CostYear * 100 + CostMonth) from PdtCost")) &&
        query.next() && !query.value(0).isNull()) {
        const int month = query.value(0).toInt();
        const QDate date(month / 100, month % 100, 1);
        if (date.isValid() && (!latest.isValid() || date > latest))
            latest = date;
    }
    if (!latest.isValid())
        return QStringLiteral("");
    return SqlDialect::DateText(QDate(latest.year(), latest.month(), 1).addMonths(1));
}

// Version 1 to 2: books that reconcile. The money moved per month (the
// balance sheet's cash), cost adjustments (the value a stock row gives up
// when a posting leaves its count at 0), stock corrections with their change
// of value, the append-only operation log, and the settings of opening cash,
// period close and where the ledger check starts.
void BooksThatReconcile(QSqlDatabase& db) {
    const QString id = SqlDialect::Of(db).AutoIdColumn();
    Statements(
        db,
        {QStringLiteral("CREATE TABLE CashMonth (Id %1, CashYear INTEGER NOT NULL, "
                        "CashMonth INTEGER NOT NULL, CashAmount REAL NOT NULL DEFAULT 0)")
             .arg(id),
         QStringLiteral("CREATE UNIQUE INDEX CashMonth_Month ON CashMonth (CashYear, CashMonth)"),
         QStringLiteral("CREATE TABLE PdtCostAdjust (Id %1, AdjustDate TEXT NOT NULL, "
                        "PdtCode TEXT NOT NULL, PdtStyleString TEXT NOT NULL DEFAULT '', "
                        "AdjustAmount REAL NOT NULL DEFAULT 0, PostingTable TEXT NOT NULL, "
                        "PostingId INTEGER NOT NULL)")
             .arg(id),
         QStringLiteral("CREATE INDEX PdtCostAdjust_Date ON PdtCostAdjust (AdjustDate)"),
         QStringLiteral(
             "CREATE INDEX PdtCostAdjust_Posting ON PdtCostAdjust (PostingTable, PostingId)"),
         QStringLiteral("CREATE TABLE PdtCountCorrect (Id %1, CorrectDate TEXT NOT NULL, "
                        "PdtCode TEXT NOT NULL, OldStyleString TEXT NOT NULL DEFAULT '', "
                        "PdtStyleString TEXT NOT NULL DEFAULT '', "
                        "OldCount REAL NOT NULL DEFAULT 0, OldPrice REAL NOT NULL DEFAULT 0, "
                        "NewCount REAL NOT NULL DEFAULT 0, NewPrice REAL NOT NULL DEFAULT 0, "
                        "DiffAmount REAL NOT NULL DEFAULT 0, "
                        "OperatorId INTEGER NOT NULL DEFAULT -1)")
             .arg(id),
         QStringLiteral("CREATE INDEX PdtCountCorrect_Date ON PdtCountCorrect (CorrectDate)"),
         QStringLiteral("CREATE TABLE OperationLog (Id %1, LogTime TEXT NOT NULL, "
                        "UserId INTEGER NOT NULL DEFAULT -1, UserName TEXT NOT NULL DEFAULT '', "
                        "LogKind TEXT NOT NULL, BeforeText TEXT NOT NULL DEFAULT '', "
                        "AfterText TEXT NOT NULL DEFAULT '')")
             .arg(id),
         QStringLiteral("CREATE INDEX OperationLog_Time ON OperationLog (LogTime)")});
    FillCashMonths(db);
    for (const QString& sql : SqlDialect::Of(db).AppendOnlyTriggers(
             QStringLiteral("OperationLog"), QStringLiteral("操作日志只能添加，不能修改或删除")))
        Exec(db, sql);
    const QString setting =
        QStringLiteral("INSERT INTO SysSetting (SettingType, SettingValue) VALUES (?, ?)");
    Exec(db, setting, {QStringLiteral("OpeningCash"), QStringLiteral("0")});
    Exec(db, setting, {QStringLiteral("OpeningCashDate"), QStringLiteral("")});
    Exec(db, setting, {QStringLiteral("ClosedThrough"), QStringLiteral("")});
    Exec(db, setting, {QStringLiteral("LedgerCheckFrom"), FirstReconciledMonth(db)});
}

// Version 2 to 3: trade documents of many lines with a number per kind and
// day; the lines are posted as today's records, which the lines link.
void TradeDocuments(QSqlDatabase& db) {
    const QString id = SqlDialect::Of(db).AutoIdColumn();
    Statements(
        db,
        {QStringLiteral("CREATE TABLE TradeDoc (Id %1, DocKind INTEGER NOT NULL, "
                        "DocNo TEXT NOT NULL, DocDate TEXT NOT NULL, "
                        "ClientId INTEGER NOT NULL DEFAULT -1, "
                        "SupplierId INTEGER NOT NULL DEFAULT -1, "
                        "ClientFromType INTEGER NOT NULL DEFAULT -1, "
                        "OperatorId INTEGER NOT NULL DEFAULT -1, Rem TEXT NOT NULL DEFAULT '', "
                        "Total REAL NOT NULL DEFAULT 0, Paid REAL NOT NULL DEFAULT 0, "
                        "OpenAmount REAL NOT NULL DEFAULT 0, "
                        "BalanceAfter REAL NOT NULL DEFAULT 0, "
                        "DocState INTEGER NOT NULL DEFAULT 0, "
                        "ReversalOf INTEGER NOT NULL DEFAULT -1, "
                        "VoidedBy INTEGER NOT NULL DEFAULT -1, "
                        "VoidReason TEXT NOT NULL DEFAULT '', CreatedAt TEXT NOT NULL DEFAULT '')")
             .arg(id),
         QStringLiteral("CREATE UNIQUE INDEX TradeDoc_No ON TradeDoc (DocNo)"),
         QStringLiteral("CREATE INDEX TradeDoc_Date ON TradeDoc (DocDate)"),
         QStringLiteral("CREATE TABLE TradeDocLine (Id %1, DocId INTEGER NOT NULL, "
                        "LineNumber INTEGER NOT NULL, PdtCode TEXT NOT NULL, "
                        "PdtStyleString TEXT NOT NULL DEFAULT '', "
                        "LineCount REAL NOT NULL DEFAULT 0, LinePrice REAL NOT NULL DEFAULT 0, "
                        "ExtraPay REAL NOT NULL DEFAULT 0, Paid REAL NOT NULL DEFAULT 0, "
                        "RecordTable TEXT NOT NULL, RecordId INTEGER NOT NULL)")
             .arg(id),
         QStringLiteral(
             "CREATE UNIQUE INDEX TradeDocLine_Line ON TradeDocLine (DocId, LineNumber)"),
         QStringLiteral("CREATE INDEX TradeDocLine_Record ON TradeDocLine (RecordTable, RecordId)"),
         QStringLiteral("CREATE TABLE DocCounter (Id %1, DocKind INTEGER NOT NULL, "
                        "CounterDay TEXT NOT NULL, LastNo INTEGER NOT NULL DEFAULT 0)")
             .arg(id),
         QStringLiteral("CREATE UNIQUE INDEX DocCounter_Day ON DocCounter (DocKind, CounterDay)")});
    // Voiding is a right of its own, which the administrators' group holds.
    Exec(db,
         QStringLiteral("INSERT INTO Codes (Id, Code, ShortName, FullName) VALUES (?, ?, ?, ?)"),
         {131, QStringLiteral("AuthType"), QStringLiteral("P31"), QStringLiteral("单据作废")});
    if (const QString next = SqlDialect::Of(db).ContinueIds(QStringLiteral("Codes"));
        !next.isEmpty())
        Exec(db, next);
    Exec(db, QStringLiteral("UPDATE AuthGroup SET AuthString = AuthString || ',31' "
                            "WHERE AuthGroupId = 71"));
}

// Version 3 to 4: per variant a retail price, a minimum count and a reorder
// count. A row exists only for a variant with something set; null means not
// set, which differs from a price or minimum of 0.
void VariantSettings(QSqlDatabase& db) {
    Statements(db,
               {QStringLiteral("CREATE TABLE PdtVariantSetting (Id %1, PdtCode TEXT NOT NULL, "
                               "PdtStyleString TEXT NOT NULL DEFAULT '', RetailPrice REAL, "
                               "MinCount REAL, ReorderCount REAL NOT NULL DEFAULT 0)")
                    .arg(SqlDialect::Of(db).AutoIdColumn()),
                QStringLiteral("CREATE UNIQUE INDEX PdtVariantSetting_Pair ON PdtVariantSetting "
                               "(PdtCode, PdtStyleString)")});
}

// Version 4 to 5: a version per client, supplier and employee row, moved on
// by every save, so a workstation's save never silently overwrites a newer
// one of another.
void RowVersions(QSqlDatabase& db) {
    for (const char* table : {"ClientInfo", "SupplierInfo", "EmployeeInfo"})
        Statements(db, {QStringLiteral("ALTER TABLE %1 ADD COLUMN RowVersion INTEGER NOT NULL "
                                       "DEFAULT 0")
                            .arg(QLatin1String(table))});
}

// Version 5 to 6: a barcode per variant (null: none), one variant's only.
void VariantBarcodes(QSqlDatabase& db) {
    Statements(db, {QStringLiteral("ALTER TABLE PdtVariantSetting ADD COLUMN Barcode TEXT"),
                    QStringLiteral("CREATE UNIQUE INDEX PdtVariantSetting_Barcode ON "
                                   "PdtVariantSetting (Barcode)")});
}

// Version 6 to 7: month summaries per product and variant, per party and per
// month, kept by the postings; an existing file's are summed from its records.
void MonthSummaries(QSqlDatabase& db) {
    const QString id = SqlDialect::Of(db).AutoIdColumn();
    auto columns = [](const QStringList& names, const QString& type) {
        QStringList items;
        for (const QString& name : names)
            items << QStringLiteral("%1 %2 NOT NULL DEFAULT 0").arg(name, type);
        return items.join(QStringLiteral(", "));
    };
    const QString real = QStringLiteral("REAL");
    Statements(
        db,
        {QStringLiteral("CREATE TABLE PdtMonthSum (Id %1, SumYear INTEGER NOT NULL, "
                        "SumMonth INTEGER NOT NULL, PdtCode TEXT NOT NULL, "
                        "PdtStyleString TEXT NOT NULL DEFAULT '', %2)")
             .arg(id, columns({QStringLiteral("SellCount"),    QStringLiteral("SellAmount"),
                               QStringLiteral("SellExtra"),    QStringLiteral("SellCost"),
                               QStringLiteral("SellProfit"),   QStringLiteral("ReturnCount"),
                               QStringLiteral("ReturnAmount"), QStringLiteral("ReturnExtra"),
                               QStringLiteral("ReturnCost"),   QStringLiteral("ReturnProfit"),
                               QStringLiteral("BackCount"),    QStringLiteral("BackAmount"),
                               QStringLiteral("BackExtra"),    QStringLiteral("BackCost"),
                               QStringLiteral("BackProfit"),   QStringLiteral("BuyCount"),
                               QStringLiteral("BuyAmount"),    QStringLiteral("BuyExtra"),
                               QStringLiteral("LossCount"),    QStringLiteral("LossValue"),
                               QStringLiteral("InCount"),      QStringLiteral("InValue"),
                               QStringLiteral("OutCount"),     QStringLiteral("OutValue"),
                               QStringLiteral("CostAdjust")},
                              real)),
         QStringLiteral("CREATE UNIQUE INDEX PdtMonthSum_Key ON PdtMonthSum "
                        "(SumYear, SumMonth, PdtCode, PdtStyleString)"),
         QStringLiteral("CREATE INDEX PdtMonthSum_Pdt ON PdtMonthSum (PdtCode, SumYear, SumMonth)"),
         QStringLiteral("CREATE TABLE PartyMonthSum (Id %1, SumYear INTEGER NOT NULL, "
                        "SumMonth INTEGER NOT NULL, ClientId INTEGER NOT NULL DEFAULT -1, "
                        "SupplierId INTEGER NOT NULL DEFAULT -1, %2)")
             .arg(id, columns({QStringLiteral("SellAmount"), QStringLiteral("SellProfit"),
                               QStringLiteral("ReturnAmount"), QStringLiteral("BuyAmount"),
                               QStringLiteral("BackAmount"), QStringLiteral("MoneyIn"),
                               QStringLiteral("MoneyOut"), QStringLiteral("OpenMove")},
                              real)),
         QStringLiteral("CREATE UNIQUE INDEX PartyMonthSum_Key ON PartyMonthSum "
                        "(SumYear, SumMonth, ClientId, SupplierId)"),
         QStringLiteral("CREATE INDEX PartyMonthSum_Party ON PartyMonthSum "
                        "(ClientId, SupplierId, SumYear, SumMonth)"),
         QStringLiteral("CREATE TABLE MonthSum (Id %1, SumYear INTEGER NOT NULL, "
                        "SumMonth INTEGER NOT NULL, %2, %3)")
             .arg(id,
                  columns({QStringLiteral("SellIncome"), QStringLiteral("SellCost"),
                           QStringLiteral("ReturnIncome"), QStringLiteral("ReturnCost"),
                           QStringLiteral("BackIncome"), QStringLiteral("BackCost"),
                           QStringLiteral("OtherIn"), QStringLiteral("OtherOut"),
                           QStringLiteral("LossValue"), QStringLiteral("CostAdjust"),
                           QStringLiteral("CountDiff"), QStringLiteral("SellAmount"),
                           QStringLiteral("TransferValue"), QStringLiteral("MoneyIn"),
                           QStringLiteral("MoneyOut")},
                          real),
                  columns({QStringLiteral("ProfitRows"), QStringLiteral("Postings")},
                          QStringLiteral("INTEGER"))),
         QStringLiteral("CREATE UNIQUE INDEX MonthSum_Month ON MonthSum (SumYear, SumMonth)")});
    MonthSummary::Rebuild(db);
}

// Version 7 to 8: categories by name, so the current stock comes in name
// order from an index instead of a sort of every stock row. Categories
// only: product lookups keep the plans they had.
void CategoriesByName(QSqlDatabase& db) {
    Statements(db, {QStringLiteral("CREATE INDEX ProductDefine_Name ON ProductDefine "
                                   "(Pdt_Name, PdtCode) WHERE SortFlg = 1")});
}

} // namespace

const QList<Step>& Steps() {
    static const QList<Step> steps = {
        {1,
         QString::fromUtf8(
             QT_TRANSLATE_NOOP("UpgradeSteps", "成本调整、盘点差异、操作日志、期初现金与结账")),
         {QStringLiteral("CashMonth"), QStringLiteral("PdtCostAdjust"),
          QStringLiteral("PdtCountCorrect"), QStringLiteral("OperationLog")},
         {},
         BooksThatReconcile},
        {2,
         QString::fromUtf8(QT_TRANSLATE_NOOP("UpgradeSteps", "多行单据与单据编号")),
         {QStringLiteral("TradeDoc"), QStringLiteral("TradeDocLine"), QStringLiteral("DocCounter")},
         {},
         TradeDocuments},
        {3,
         QString::fromUtf8(QT_TRANSLATE_NOOP("UpgradeSteps", "零售价、最低库存与补货数量")),
         {QStringLiteral("PdtVariantSetting")},
         {},
         VariantSettings},
        {4,
         QString::fromUtf8(QT_TRANSLATE_NOOP("UpgradeSteps", "客户、供应商与员工信息的修改版本")),
         {},
         {QStringLiteral("ClientInfo.RowVersion"), QStringLiteral("SupplierInfo.RowVersion"),
          QStringLiteral("EmployeeInfo.RowVersion")},
         RowVersions},
        {5,
         QString::fromUtf8(QT_TRANSLATE_NOOP("UpgradeSteps", "商品条码")),
         {},
         {QStringLiteral("PdtVariantSetting.Barcode")},
         VariantBarcodes},
        {6,
         QString::fromUtf8(QT_TRANSLATE_NOOP("UpgradeSteps", "商品、往来单位与每月的月度汇总")),
         {QStringLiteral("PdtMonthSum"), QStringLiteral("PartyMonthSum"),
          QStringLiteral("MonthSum")},
         {},
         MonthSummaries},
        {7,
         QString::fromUtf8(QT_TRANSLATE_NOOP("UpgradeSteps", "按名称排列的现库存")),
         {},
         {},
         CategoriesByName},
    };
    return steps;
}

} // namespace SchemaUpgrade
