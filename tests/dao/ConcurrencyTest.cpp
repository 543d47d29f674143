/*
 * Runs four copies of this test program against one server database, then compares the totals.
 * Each copy is a worker process that posts random purchases, sales and client returns for three
 * seconds. The parent passes the database name, a seed, the client ids and a supplier id through
 * environment variables, starts its own executable filtered to the worker test, and reads each
 * worker's POSTED line from its output. Afterwards, the number of new records must equal the sum
 * of the reported postings, and LedgerCheck must report nothing.
 */
#include "dao/DBMgr.h"
#include "dao/LedgerCheck.h"
#include "dao/Money.h"
#include "dao/PdtStockDao.h"
#include "support/LedgerFixture.h"
#include "support/PgServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <memory>
#include <random>
#include <vector>

// Several workstations post into the same products and parties at once; the
// server must lose no update: every posting shows in the records, and the
// stock, month values, balances and snapshots still agree with them.

namespace {

// The code and style string of each posting target: P0101 in two styles and P0102 without one, so
// the workers keep hitting the same rows.
const char* const Products[][2] = {{"P0101", "1:1"}, {"P0101", "1:2"}, {"P0102", ""}};

// What a worker process reads from its environment.
const char* const WorkerDatabase = "VENDALO_WORKER_DB";
// Seeds 1 to 4, one per worker, give each worker a different but repeatable sequence of postings.
const char* const WorkerSeed = "VENDALO_WORKER_SEED";
const char* const WorkerClients = "VENDALO_WORKER_CLIENTS";
const char* const WorkerSupplier = "VENDALO_WORKER_SUPPLIER";

// Returns the first column of the first row, or 0 when the query yields no row, including when it
// fails.
double Number(const QString& sql) {
    QSqlQuery query(DBMgr::Instance().GetConnection());
    query.exec(sql);
    return query.next() ? query.value(0).toDouble() : 0;
}

// One posting of a random kind, some of them back-dated so that later months
// roll forward while other workstations post into them.
void PostOne(PdtStockDao& dao, std::mt19937& rng, const QList<qint64>& clients, qint64 supplier) {
    // pick(n) gives 0 to n−1 by taking the generator's output modulo n.
    const auto pick = [&rng](int n) { return int(rng() % unsigned(n)); };
    const auto& product = Products[pick(3)];
    const QString code = QString::fromLatin1(product[0]);
    const QString style = QString::fromLatin1(product[1]);
    // Offsets of 0 to 149 days spread the postings over five months.
    const QDate date = QDate(2026, 1, 1).addDays(pick(150));
    const double count = 1 + pick(5);
    // Whole cents from 1.00 to 90.99: pick gives 0 to 8999, so the bounds are (100+0)/100 and
    // (100+8999)/100.
    const double price = (100 + pick(9000)) / 100.0;
    // pick(4) sends 0 to a purchase, 1 and 2 to a sale and 3 to a return, so sales make up about
    // half of all postings.
    switch (pick(4)) {
    case 0: {
        PdtStockDao::Purchase p;
        p.PdtCode = code;
        p.PdtStyleString = style;
        p.IncCount = count;
        p.IncPrice = price;
        // pick(2) is 0 or 1, so the payment is either nothing or the whole rounded amount, which
        // leaves open balances for the ledger to carry.
        p.ActuallyPay = RoundMoney(count * price * pick(2));
        p.SupplierId = supplier;
        p.IncDate = date;
        dao.AddPdtIncRecord(p);
        break;
    }
    case 1:
    case 2: {
        PdtStockDao::Sale s;
        s.PdtCode = code;
        s.PdtStyleString = style;
        s.PdtCount = count;
        s.PdtPrice = price;
        s.ClientId = clients.at(pick(clients.size()));
        s.ActuallyIncome = RoundMoney(count * price * pick(2));
        s.DecDate = date;
        dao.AddPdtDecRecord(s);
        break;
    }
    default: {
        PdtStockDao::ClientReturn r;
        r.PdtCode = code;
        r.PdtStyleString = style;
        // A return always takes back a single unit.
        r.PdtCount = 1;
        r.PdtPrice = price;
        r.ClientId = clients.at(pick(clients.size()));
        r.ActuallyPay = RoundMoney(price * pick(2));
        r.ReturnDate = date;
        dao.AddClientPdtReturn(r);
        break;
    }
    }
}

// Builds the shop and stocks every product and style on a date before any posting date.
class Workstations : public LedgerFixture {
protected:
    void SetUp() override {
        // This check comes before the base SetUp, so nothing is built when the database is SQLite.
        if (!OnServer())
            GTEST_SKIP() << "several workstations share a server database";
        LedgerFixture::SetUp();
        // The base SetUp can itself skip or fail; in that case nothing more is built.
        if (IsSkipped() || HasFatalFailure())
            return;
        BuildShop();
        for (const auto& product : Products)
            Stock(QString::fromLatin1(product[0]), QString::fromLatin1(product[1]), 50, 20,
                  QDate(2025, 12, 1));
    }
};

TEST_F(Workstations, FourPostingAtOnceLoseNothing) {
    // The workers connect to this same database by name.
    const QString database = DBMgr::Instance().GetConnection().databaseName();
    // The record count before the workers start, so only their postings are measured.
    const double before = Number(QStringLiteral(
        "select (select count(*) from PdtIncRecord) + (select count(*) from PdtDecRecord) + "
        "(select count(*) from ClientPdtReturn)"));

    QStringList clients;
    for (qint64 id : Clients)
        clients << QString::number(id);
    std::vector<std::unique_ptr<QProcess>> workers;
    for (int i = 0; i < 4; ++i) {
        auto worker = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(WorkerDatabase), database);
        env.insert(QString::fromLatin1(WorkerSeed), QString::number(i + 1));
        env.insert(QString::fromLatin1(WorkerClients), clients.join(u','));
        env.insert(QString::fromLatin1(WorkerSupplier), QString::number(Suppliers.first()));
        worker->setProcessEnvironment(env);
        // Relaunches this executable with a filter that runs only the worker test; the environment
        // set above is what makes that test act as a worker.
        worker->start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--gtest_filter=Workstation.PostsForAFewSeconds")});
        workers.push_back(std::move(worker));
    }
    int posted = 0;
    for (auto& worker : workers) {
        // Waits up to two minutes for each worker; a non-zero exit prints the worker's output.
        ASSERT_TRUE(worker->waitForFinished(120000));
        const QString output = QString::fromUtf8(worker->readAllStandardOutput());
        ASSERT_EQ(worker->exitCode(), 0) << output.toStdString();
        const qsizetype at = output.indexOf(QStringLiteral("POSTED "));
        ASSERT_GE(at, 0) << output.toStdString();
        // Seven characters skip "POSTED ", and the rest of that line is the count: output "POSTED
        // 412" gives 412.
        const int count = output.mid(at + 7).section(u'\n', 0, 0).trimmed().toInt();
        EXPECT_GT(count, 0);
        posted += count;
    }

    // Every posting is there, once.
    EXPECT_EQ(
        Number(QStringLiteral("select (select count(*) from PdtIncRecord) + (select count(*) from "
                              "PdtDecRecord) + (select count(*) from ClientPdtReturn)")),
        before + posted);
    // Stock, month values, balances and snapshots agree with the records.
    EXPECT_EQ(LedgerCheck::Texts(LedgerCheck().Run()), QStringList());
}

// A workstation of the test above, run as a process of its own.
TEST(Workstation, PostsForAFewSeconds) {
    const QString database = qEnvironmentVariable(WorkerDatabase);
    // Without the variable, the test was run directly rather than by the parent, so it does
    // nothing.
    if (database.isEmpty())
        GTEST_SKIP() << "runs as a worker of Workstations.FourPostingAtOnceLoseNothing";
    PgServer::Shared().Connect(QStringLiteral("worker"), database);
    ASSERT_TRUE(QSqlDatabase::database(QStringLiteral("worker")).isOpen());
    // Points DBMgr, and through it PdtStockDao, at the worker's own connection.
    DBMgr::Instance().SetConnection(QStringLiteral("worker"));
    QList<qint64> clients;
    for (const QString& id : qEnvironmentVariable(WorkerClients).split(u','))
        clients << id.toLongLong();
    std::mt19937 rng(qEnvironmentVariableIntValue(WorkerSeed));
    PdtStockDao dao;
    int posted = 0;
    QElapsedTimer timer;
    timer.start();
    // Posts back to back for three seconds, counting each posting that returns.
    while (timer.elapsed() < 3000) {
        PostOne(dao, rng, clients, qEnvironmentVariable(WorkerSupplier).toLongLong());
        ++posted;
    }
    // The connection is released before reporting, so the count is printed only after the worker
    // is done with the database.
    DBMgr::Destroy();
    // The parent parses exactly this line; fflush makes sure it reaches the pipe before the
    // process ends.
    printf("POSTED %d\n", posted);
    fflush(stdout);
}

} // namespace
