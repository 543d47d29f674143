#pragma once

#include "dao/PdtStockDao.h"
#include "support/DbTest.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// Every row of a statement, "a|b|c", numbers in cents and nulls empty; the
// first `wholeColumns` cells hold whole numbers (a month), written as they are.
QStringList RowTexts(const SqlStatement& statement, int wholeColumns = 0);

// A database with a small shop for ledger tests: products, clients, suppliers
// and helpers that post through PdtStockDao.
class LedgerFixture : public DbTest {
protected:
    void SetUp() override;
    void TearDown() override;

    PdtStockDao& Dao() { return *dao_; }

    static void AddProduct(const QString& code, const QString& name);
    static qint64 AddClient(const QString& name);
    static qint64 AddSupplier(const QString& name);

    // Products P0101..P0103 under category P01, clients 张三 and 李四,
    // suppliers 华联百货 and 东方贸易; ids in Clients and Suppliers.
    void BuildShop();

    // Books `count` units at `price` into stock with a transfer in.
    void Stock(const QString& code, const QString& style, double count, double price,
               const QDate& date, const QString& styleName = QString());

    // Every row of every table (sequence counters included), for before/after comparison.
    static QStringList DumpTables();

    QList<qint64> Clients;
    QList<qint64> Suppliers;
    static constexpr qint64 Operator = 1; // the seeded administrator's SysUser id

private:
    std::unique_ptr<PdtStockDao> dao_;
};
