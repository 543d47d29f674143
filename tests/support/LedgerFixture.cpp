/*
 * Extends the database test with a ledger: a PdtStockDao made once the connection exists, and
 * helpers that insert products, clients and suppliers. It also builds a small shop from these,
 * books stock movements through the DAO, and dumps tables and query results as text for
 * comparison.
 */
#include "support/LedgerFixture.h"

#include "dao/BaseDao.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "dao/Money.h"

#include <QSqlQuery>
#include <QSqlRecord>

void LedgerFixture::SetUp() {
    DbTest::SetUp();
    // A skipped or failed DbTest setup returns before registering the connection, so no DAO is
    // made.
    if (IsSkipped() || HasFatalFailure())
        return;
    dao_ = std::make_unique<PdtStockDao>();
}

void LedgerFixture::TearDown() {
    // The DAO is released before DbTest::TearDown destroys the DBMgr singleton.
    dao_.reset();
    DbTest::TearDown();
}

void LedgerFixture::AddProduct(const QString& code, const QString& name) {
    // The parent is the code without its last two characters, so P0101 hangs under P01.
    BaseDao().InsertRecord(QStringLiteral("ProductDefine"),
                           {QStringLiteral("Pdt_Name"), QStringLiteral("Pdt_FullName"),
                            QStringLiteral("ParentCode"), QStringLiteral("PdtCode")},
                           {name, name, code.left(code.size() - 2), code});
}

qint64 LedgerFixture::AddClient(const QString& name) {
    BaseDao dao;
    dao.InsertRecord(QStringLiteral("ClientInfo"), {QStringLiteral("ClientName")}, {name});
    return dao.LastInsertId();
}

qint64 LedgerFixture::AddSupplier(const QString& name) {
    BaseDao dao;
    dao.InsertRecord(QStringLiteral("SupplierInfo"), {QStringLiteral("SupplierName")}, {name});
    return dao.LastInsertId();
}

void LedgerFixture::BuildShop() {
    BaseDao().InsertRecord(QStringLiteral("ProductDefine"),
                           {QStringLiteral("Pdt_Name"), QStringLiteral("Pdt_FullName"),
                            QStringLiteral("ParentCode"), QStringLiteral("PdtCode"),
                            QStringLiteral("SortFlg")},
                           {QStringLiteral("餐具"), QStringLiteral("餐具"), QStringLiteral("P"),
                            QStringLiteral("P01"), 1});
    AddProduct(QStringLiteral("P0101"), QStringLiteral("茶杯"));
    AddProduct(QStringLiteral("P0102"), QStringLiteral("水壶"));
    AddProduct(QStringLiteral("P0103"), QStringLiteral("餐盘"));
    // Clients and Suppliers keep the assigned ids in insertion order.
    Clients = {AddClient(QStringLiteral("张三")), AddClient(QStringLiteral("李四"))};
    Suppliers = {AddSupplier(QStringLiteral("华联百货")), AddSupplier(QStringLiteral("东方贸易"))};
}

void LedgerFixture::Stock(const QString& code, const QString& style, double count, double price,
                          const QDate& date, const QString& styleName) {
    PdtStockDao::Transfer transfer;
    transfer.PdtCode = code;
    transfer.PdtStyleString = style;
    transfer.PdtStyleStringName = styleName;
    transfer.PdtCount = count;
    transfer.PdtPrice = price;
    transfer.ChangeDate = date;
    // Every movement is booked under the fixture's Operator.
    transfer.OperatorId = Operator;
    Dao().AddPdtChange(transfer);
}

QStringList LedgerFixture::DumpTables() {
    QStringList rows;
    QSqlQuery query(DBMgr::Instance().GetConnection());
    QStringList tables = DatabaseFile::TableNames();
    // The server's counters are no rows: they never roll back, by design.
    if (!OnServer())
        tables << QStringLiteral("sqlite_sequence");
    for (const QString& table : tables) {
        // Every table's first column is its key (sqlite_sequence's, its name).
        if (!query.exec(QStringLiteral("select * from %1 order by 1").arg(table))) {
            // An unreadable table is recorded and the dump goes on, since next() on the failed
            // query returns no rows.
            ADD_FAILURE() << table.toStdString() << " unreadable";
            rows << table + QStringLiteral(": unreadable");
        }
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i)
                values << query.value(i).toString();
            // Each row reads "Table|v1|v2|…", so dumps of two states can be compared line by line.
            rows << table + QLatin1Char('|') + values.join(QLatin1Char('|'));
        }
    }
    return rows;
}

QStringList RowTexts(const SqlStatement& statement, int wholeColumns) {
    QStringList rows;
    BaseDao dao;
    QSqlQuery& query = dao.OpenSql(statement);
    while (query.next()) {
        QStringList cells;
        for (int i = 0; i < query.record().count(); ++i) {
            const QVariant value = query.value(i);
            // The first wholeColumns columns, nulls and text keep their plain text, and every
            // other value goes through MoneyText. So with wholeColumns 1, a row (3, 12.5) gives
            // "3|" followed by MoneyText(12.5).
            cells << (i < wholeColumns || value.isNull() || value.typeId() == QMetaType::QString
                          ? value.toString()
                          : MoneyText(value.toDouble()));
        }
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}
