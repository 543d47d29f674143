// Kills a posting process with SIGKILL at random moments and checks the
// database after each kill: it must open (integrity and columns checked),
// its lock must be taken over, and LedgerCheck must find nothing.
//
//   bench_kill_loop [--kills 200] [--dir /tmp/x]
//   bench_kill_loop --post <database>        (the child: posts until killed)

#include "dao/BaseDao.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "dao/DbError.h"
#include "dao/LedgerCheck.h"
#include "dao/PdtStockDao.h"

#include <QCoreApplication>
#include <QDate>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <random>

namespace {

// The connection name that Open registers the file under and makes current in DBMgr, so every DAO
// in this process works on that file until Close.
const QString Connection = QStringLiteral("killloop");

void Open(const QString& path) {
    DatabaseFile::Open(path, Connection);
    DBMgr::Instance().SetConnection(Connection);
}

// Destroying DBMgr's instance lets the next Open start afresh; CheckAfterKill reaches it on
// success and on failure alike.
void Close() {
    DBMgr::Destroy();
}

qint64 Insert(const QString& table, const QStringList& fields, const QVariantList& values) {
    BaseDao dao;
    dao.InsertRecord(table, fields, values);
    return dao.LastInsertId();
}

// Five products P01 to P05 (arg(i, 2, 10, '0') turns 3 into "03"), three clients and three
// suppliers, so the child's picks of 1 to 5 and 1 to 3 always name existing rows.
void BuildShop(const QString& path) {
    DatabaseFile::Create(path);
    Open(path);
    for (int i = 1; i <= 5; ++i)
        Insert("ProductDefine", {"Pdt_Name", "Pdt_FullName", "ParentCode", "PdtCode"},
               {QStringLiteral("商品%1").arg(i), QStringLiteral("商品%1").arg(i), "P",
                QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0'))});
    for (int i = 1; i <= 3; ++i) {
        Insert("ClientInfo", {"ClientName"}, {QStringLiteral("客户%1").arg(i)});
        Insert("SupplierInfo", {"SupplierName"}, {QStringLiteral("供应商%1").arg(i)});
    }
    Close();
}

// The child: random postings in random date order until it is killed.
int PostForever(const QString& path) {
    Open(path);
    // The lock is held for the child's whole life and never released, since SIGKILL ends the
    // child; taking it over is what CheckAfterKill tests.
    const auto lock = DatabaseFile::Lock(path);
    PdtStockDao dao;
    std::mt19937 rng(std::random_device{}());
    // pick(n) gives 0 to n-1 by modulo, e.g. pick(3) is 0, 1 or 2.
    auto pick = [&rng](int n) { return int(rng() % unsigned(n)); };
    for (;;) {
        const QString code = QStringLiteral("P%1").arg(1 + pick(5), 2, 10, QLatin1Char('0'));
        // Any of the 330 days from 2026-01-01, in random order, so postings land out of date
        // order.
        const QDate date = QDate(2026, 1, 1).addDays(pick(330));
        const double count = 1 + pick(20), price = (100 + pick(20000)) / 100.0;
        // About half the postings are paid in full, the rest not at all.
        const double paid = pick(2) ? count * price : 0;
        const qint64 party = 1 + pick(3);
        switch (pick(4)) {
        case 0: {
            PdtStockDao::Purchase p;
            p.PdtCode = code;
            p.IncCount = count;
            p.IncPrice = price;
            p.ActuallyPay = paid;
            p.SupplierId = party;
            p.IncDate = date;
            dao.AddPdtIncRecord(p);
            break;
        }
        case 1: {
            PdtStockDao::Sale s;
            s.PdtCode = code;
            s.PdtCount = count;
            s.PdtPrice = price;
            s.ActuallyIncome = paid;
            s.ClientId = party;
            s.DecDate = date;
            dao.AddPdtDecRecord(s);
            break;
        }
        case 2: {
            PdtStockDao::Transfer t;
            t.PdtCode = code;
            // The sign picks the direction of the transfer.
            t.PdtCount = pick(2) ? count : -count;
            t.PdtPrice = price;
            t.ChangeDate = date;
            dao.AddPdtChange(t);
            break;
        }
        default: {
            PdtStockDao::OtherIncomeItem item;
            item.IncomeDate = date;
            item.IncomeType = 42;
            item.IncomeAmount = price;
            item.ClientId = party;
            dao.AddOtherIncome(item);
        }
        }
    }
}

struct Figures {
    int kills = 0, checks = 0, openFailures = 0, lockFailures = 0, inconsistencies = 0;
    qint64 postings = 0;
};

// The lock is taken over first, then the file is opened, checked and counted.
void CheckAfterKill(const QString& path, Figures& figures) {
    try {
        {
            QLockFile lock(path + QStringLiteral(".lock"));
            // With a stale time of 0 the killed child's lock counts as stale at once, so tryLock
            // can remove and take it; the block ends before Open, releasing it again.
            lock.setStaleLockTime(0);
            if (!lock.tryLock(1000))
                ++figures.lockFailures;
        }
        Open(path);
        const QList<LedgerCheck::Difference> differences = LedgerCheck().Run();
        figures.inconsistencies += int(differences.size());
        for (const QString& text : LedgerCheck::Texts(differences))
            std::fprintf(stderr, "  %s\n", qPrintable(text));
        // Overwritten on each check, so the report gives the count after the last successful
        // check.
        figures.postings =
            BaseDao()
                .Scalar(SqlStatement(QStringLiteral("select (select count(*) from PdtIncRecord) + "
                                                    "(select count(*) from PdtDecRecord) + "
                                                    "(select count(*) from PdtChange) + "
                                                    "(select count(*) from OtherIncome)")))
                .toLongLong();
        ++figures.checks;
    } catch (const DbError& e) {
        ++figures.openFailures;
        std::fprintf(stderr, "  open failed: %s\n", qPrintable(e.Text()));
    }
    Close();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Child mode needs exactly "--post <database>"; any other call runs the kill loop.
    if (args.size() == 3 && args[1] == QStringLiteral("--post"))
        return PostForever(args[2]);

    int kills = 200;
    QString dir;
    // Options are read in pairs, so an unknown option skips its value and a last option without a
    // value is ignored.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QStringLiteral("--kills"))
            kills = args[i + 1].toInt();
        else if (args[i] == QStringLiteral("--dir"))
            dir = args[i + 1];
    }
    // The XXXXXX part becomes a unique name, and the directory with the database goes when temp is
    // destroyed at exit.
    QTemporaryDir temp(dir.isEmpty() ? QDir::tempPath() + QStringLiteral("/killloop-XXXXXX")
                                     : dir + QStringLiteral("/killloop-XXXXXX"));
    const QString path = temp.path() + QStringLiteral("/Vendalo.data");
    BuildShop(path);

    // A fixed seed repeats the kill timings from run to run, while the child's postings stay
    // random through random_device.
    std::mt19937 rng(20261213);
    Figures figures;
    for (int i = 0; i < kills; ++i) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--post"), path});
        if (!child.waitForStarted()) {
            std::fprintf(stderr, "cannot start the posting process\n");
            return 1;
        }
        // The kill comes 30 to 429 ms after the start, so it may fall during the child's Open and
        // lock as well as during postings.
        QThread::msleep(30 + rng() % 400);
        ::kill(pid_t(child.processId()), SIGKILL);
        // Waiting reaps the child, so it is gone before the checks reopen the file.
        child.waitForFinished();
        ++figures.kills;
        CheckAfterKill(path, figures);
    }
    std::printf("kills %d, checks %d, open failures %d, lock take-over failures %d, "
                "inconsistencies %d, postings in the file %lld\n",
                figures.kills, figures.checks, figures.openFailures, figures.lockFailures,
                figures.inconsistencies, figures.postings);
    // Any open failure, lock take-over failure or difference makes the exit status 1.
    return figures.openFailures + figures.lockFailures + figures.inconsistencies == 0 ? 0 : 1;
}
