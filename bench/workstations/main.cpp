// Several workstations posting at once into one shop: N processes (this
// program run again as workers) post mixed sales, purchases, client returns
// and returns to suppliers through PdtStockDao, as the entry forms do, over
// the same ten variants and eight parties, for S seconds. Per engine and N:
// postings per second, the latency of one posting, the errors by kind, and
// afterwards whether anything was lost: every posting a worker saw succeed
// is there once, each variant's stock is its start plus what came in less
// what went out, each party's balance is the sum of the open amounts the
// workers posted, and LedgerCheck finds nothing. A new shop per engine and N;
// the engines alternate N by N, so both see the same load on the machine.
//
//     bench_workstations [--file DIR] [--host H --port P --user U]
//                        [--seconds S] [--workers 1,2,4,8]
//
// --file: the SQLite file engine, shop files made in DIR. --host: the
// server engine (H may be a Unix socket folder; the password, if any, from
// $PGPASSWORD); a database per run is made and dropped again. Either or both.

#include "common/Measure.h"
#include "dao/BaseDao.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "dao/DbError.h"
#include "dao/LedgerCheck.h"
#include "dao/Money.h"
#include "dao/PdtStockDao.h"
#include "dao/ServerDatabase.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <unistd.h>
#include <vector>

namespace {

using bench::Kb;

// Each process, parent or worker, names its single shop connection this; Connect, MakeShop and
// Disconnect all use it, so a process has at most one shop open at a time under this name.
const char* const Connection = "shop";
// Each variant opens with this many units; a worker takes at most five per sale or supplier
// return, so Differences expects StartCount plus the net movement the workers report.
constexpr double StartCount = 100000; // per variant: sales never run out
// Unit price of the opening stock booked by Fill.
constexpr double StartPrice = 20;

// Five products in two specifications each.
QList<std::pair<QString, QString>> Variants() {
    // Ten variants, P0101 to P0105, each in "1:1" and "1:2"; for example p = 3 gives "P0103".
    // Fill, Post and Differences each call this and get the same list in the same order, and its
    // codes match the ProductDefine rows Fill inserts.
    QList<std::pair<QString, QString>> variants;
    for (int p = 1; p <= 5; ++p)
        for (const char* style : {"1:1", "1:2"})
            variants.append({QStringLiteral("P01%1").arg(p, 2, 10, QLatin1Char('0')),
                             QString::fromLatin1(style)});
    return variants;
}

// Returns the argument after the first occurrence of name. Index 0, the program path, is never
// taken as a name, and a name given as the last argument yields the fallback.
QString Option(const QStringList& args, const char* name, const QString& fallback = {}) {
    const qsizetype at = args.indexOf(QString::fromLatin1(name));
    return at > 0 && at + 1 < args.size() ? args.at(at + 1) : fallback;
}

[[noreturn]] void Fail(const QString& what) {
    // Prints to stderr and ends the process with status 1; a worker that fails this way gives
    // RunOnce a nonzero exit code.
    std::fprintf(stderr, "%s\n", qPrintable(what));
    std::exit(1);
}

// Where one run's shop lives.
struct Shop {
    // True for the server engine, false for an SQLite file.
    bool Server = false;
    QString Path; // the file, or the database's name
    // Host, port, user and password of the server; Database is set per call from Path.
    ServerParams Params;
};

void Connect(const Shop& shop) {
    if (shop.Server) {
        // The stored params stay untouched; only the copy is pointed at this run's database.
        ServerParams params = shop.Params;
        params.Database = shop.Path;
        ServerDatabase::Open(params, QString::fromLatin1(Connection));
    } else {
        DatabaseFile::Open(shop.Path, QString::fromLatin1(Connection));
    }
    // Makes the named connection the one DBMgr hands to BaseDao and PdtStockDao.
    DBMgr::Instance().SetConnection(QString::fromLatin1(Connection));
}

void Disconnect() {
    // DBMgr is torn down before Qt forgets the connection name, so a later Connect can register
    // the same name again.
    DBMgr::Destroy();
    QSqlDatabase::removeDatabase(QString::fromLatin1(Connection));
}

void AdminStatement(const ServerParams& server, const QString& sql) {
    // CREATE and DROP DATABASE are run from the "postgres" database, because the target database
    // cannot be dropped while connected to it.
    ServerParams params = server;
    params.Database = QStringLiteral("postgres");
    {
        QSqlDatabase admin = ServerDatabase::Open(params, QStringLiteral("admin"));
        QSqlQuery query(admin);
        if (!query.exec(sql))
            Fail(query.lastError().text());
        admin.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("admin"));
}

// The products, four clients, four suppliers and the stock they start with.
void Fill(QList<qint64>* clients, QList<qint64>* suppliers) {
    BaseDao dao;
    // Four fields per product: name, full name, parent code and code.
    const QStringList productFields = {QStringLiteral("Pdt_Name"), QStringLiteral("Pdt_FullName"),
                                       QStringLiteral("ParentCode"), QStringLiteral("PdtCode")};
    // The parent group P01 under P; the five products below hang from it.
    dao.InsertRecord(QStringLiteral("ProductDefine"), productFields,
                     {QStringLiteral("餐具"), QStringLiteral("餐具"), QStringLiteral("P"),
                      QStringLiteral("P01")});
    for (int p = 1; p <= 5; ++p) {
        // Same codes as Variants, so every posted variant has its product.
        const QString code = QStringLiteral("P01%1").arg(p, 2, 10, QLatin1Char('0'));
        dao.InsertRecord(QStringLiteral("ProductDefine"), productFields,
                         {code, code, QStringLiteral("P01"), code});
    }
    for (int i = 1; i <= 4; ++i) {
        dao.InsertRecord(QStringLiteral("ClientInfo"), {QStringLiteral("ClientName")},
                         {QStringLiteral("客户%1").arg(i)});
        // The ids from LastInsertId are what the parent later passes to the workers as --clients
        // and --suppliers.
        clients->append(dao.LastInsertId());
        dao.InsertRecord(QStringLiteral("SupplierInfo"), {QStringLiteral("SupplierName")},
                         {QStringLiteral("供应商%1").arg(i)});
        suppliers->append(dao.LastInsertId());
    }
    // Opening stock for each of the ten variants at StartCount and StartPrice.
    PdtStockDao stock;
    for (const auto& [code, style] : Variants()) {
        PdtStockDao::Transfer transfer;
        transfer.PdtCode = code;
        transfer.PdtStyleString = style;
        transfer.PdtCount = StartCount;
        transfer.PdtPrice = StartPrice;
        // Dated 200 days back; workers back-date by at most 149 days, so every posting falls after
        // the opening stock.
        transfer.ChangeDate = QDate::currentDate().addDays(-200);
        transfer.OperatorId = 1;
        stock.AddPdtChange(transfer);
    }
}

// A new shop with the products, four clients, four suppliers and stock.
void MakeShop(const Shop& shop, QList<qint64>* clients, QList<qint64>* suppliers) {
    // Server: make the empty database from the admin connection, open it and create the schema
    // there. File: create the file, then open it like a worker does.
    if (shop.Server) {
        AdminStatement(shop.Params, QStringLiteral("CREATE DATABASE %1").arg(shop.Path));
        ServerParams params = shop.Params;
        params.Database = shop.Path;
        QSqlDatabase db = ServerDatabase::Open(params, QString::fromLatin1(Connection));
        ServerDatabase::Create(db);
        DBMgr::Instance().SetConnection(QString::fromLatin1(Connection));
    } else {
        DatabaseFile::Create(shop.Path);
        Connect(shop);
    }
    Fill(clients, suppliers);
    // The parent drops its connection before the workers start, so only the workers hold the shop
    // during a run.
    Disconnect();
}

void DropShop(const Shop& shop) {
    if (shop.Server) {
        // The file side also removes the SQLite sidecars: WAL, shared memory and rollback journal.
        AdminStatement(shop.Params, QStringLiteral("DROP DATABASE %1").arg(shop.Path));
        return;
    }
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(shop.Path + QString::fromLatin1(suffix));
}

// What one worker did. Money in cents, counts whole.
struct Tally {
    // Successful postings only; failed ones raise DbError and are counted in Errors instead.
    long long Posted = 0;
    // One entry per successful posting, in milliseconds.
    std::vector<double> LatencyMs;
    QMap<QString, long long> Errors; // by kind
    // First message seen for each error kind, shortened.
    QMap<QString, QString> ErrorSample;
    // Net units per "code|style": purchases and client returns add, sales and supplier returns
    // subtract.
    QMap<QString, long long> StockMoved; // "code|style" -> in less out
    // Unpaid cents per party: client keys grow by sales and shrink by returns; supplier keys
    // shrink by purchases and grow by returns.
    QMap<QString, long long> OpenCents;  // "c|id" or "s|id" -> balance moved
};

QString ErrorKind(const DbError& e) {
    // The message is tested before the code; for example "database is locked" is counted as busy
    // whatever its code.
    const QString text = e.Text().toLower();
    if (text.contains(QLatin1String("deadlock")))
        return QStringLiteral("deadlock");
    if (text.contains(QLatin1String("could not serialize")))
        return QStringLiteral("serialization");
    if (text.contains(QLatin1String("locked")) || text.contains(QLatin1String("busy")))
        return QStringLiteral("busy");
    if (e.Code() == DbError::ConnectionLost)
        return QStringLiteral("connection-lost");
    // Any other failure is grouped by its numeric code, as in "code-3".
    return QStringLiteral("code-%1").arg(e.Code());
}

// The worker's loop: random postings from the start time to the end, each timed.
Tally Post(const QStringList& args) {
    // Ids arrive comma-separated, in the order Fill created them.
    QList<qint64> clients, suppliers;
    for (const QString& id : Option(args, "--clients").split(u','))
        clients << id.toLongLong();
    for (const QString& id : Option(args, "--suppliers").split(u','))
        suppliers << id.toLongLong();
    const qint64 start = Option(args, "--start").toLongLong();
    const qint64 end = start + Option(args, "--seconds").toLongLong() * 1000;
    // The parent gives each worker its own seed (round * 100 + worker + 1), so workers differ but
    // a run repeats its sequence.
    std::mt19937 rng(Option(args, "--seed").toUInt());
    // Uniform-ish pick in 0..n-1 by modulo; n must be positive, and Fill always supplies four
    // parties of each kind.
    const auto pick = [&rng](int n) { return int(rng() % unsigned(n)); };
    const auto variants = Variants();
    Tally tally;
    const QDate today = QDate::currentDate();
    // Waits for the shared start moment, so no worker gets a head start on the others.
    while (QDateTime::currentMSecsSinceEpoch() < start)
        QThread::msleep(1);
    PdtStockDao dao;
    // A posting begun just before the end is still completed and counted.
    while (QDateTime::currentMSecsSinceEpoch() < end) {
        const auto& [code, style] = variants.at(pick(variants.size()));
        // Some postings back-dated: later months roll forward meanwhile.
        const QDate date = today.addDays(-pick(150));
        // Between 1 and 5 units.
        const int count = 1 + pick(5);
        // Price 100 to 9099 cents; for example count 3 at 1250 cents gives an amount of 3750.
        const long long priceCents = 100 + pick(9000);
        const long long amount = count * priceCents;
        // Paid: nothing, all, or a part.
        const int how = pick(3);
        // how 0 pays 0, 1 pays 3750, 2 pays 1875; an odd amount rounds the half down, and the same
        // cents go into OpenCents, so the check stays exact.
        const long long paid = how == 0 ? 0 : how == 1 ? amount : amount / 2;
        const int client = pick(clients.size());
        const int supplier = pick(suppliers.size());
        // Values 0-2 purchase, 3-6 sale, 7-8 client return, 9 supplier return.
        const int kind = pick(10); // 3 purchases, 4 sales, 2 client returns, 1 supplier return
        QElapsedTimer timer;
        timer.start();
        try {
            if (kind < 3) {
                PdtStockDao::Purchase p;
                p.PdtCode = code;
                p.PdtStyleString = style;
                p.IncCount = count;
                // The DAO takes currency units as doubles; the tally keeps cents as integers.
                p.IncPrice = priceCents / 100.0;
                p.ActuallyPay = paid / 100.0;
                p.SupplierId = suppliers.at(supplier);
                p.IncDate = date;
                dao.AddPdtIncRecord(p);
                // The tally changes only after the DAO call returns, so a posting that throws
                // leaves no trace in StockMoved or OpenCents.
                tally.StockMoved[code + u'|' + style] += count;
                // A purchase lowers the supplier's balance by the unpaid part.
                tally.OpenCents[QStringLiteral("s|%1").arg(suppliers.at(supplier))] -=
                    amount - paid;
            } else if (kind < 7) {
                PdtStockDao::Sale s;
                s.PdtCode = code;
                s.PdtStyleString = style;
                s.PdtCount = count;
                s.PdtPrice = priceCents / 100.0;
                s.ActuallyIncome = paid / 100.0;
                s.ClientId = clients.at(client);
                s.DecDate = date;
                dao.AddPdtDecRecord(s);
                tally.StockMoved[code + u'|' + style] -= count;
                // A sale raises the client's balance by what the client still owes.
                tally.OpenCents[QStringLiteral("c|%1").arg(clients.at(client))] += amount - paid;
            } else if (kind < 9) {
                PdtStockDao::ClientReturn r;
                r.PdtCode = code;
                r.PdtStyleString = style;
                r.PdtCount = count;
                r.PdtPrice = priceCents / 100.0;
                r.ActuallyPay = paid / 100.0;
                r.ClientId = clients.at(client);
                r.ReturnDate = date;
                dao.AddClientPdtReturn(r);
                tally.StockMoved[code + u'|' + style] += count;
                // A client return lowers that client's balance by the unpaid part.
                tally.OpenCents[QStringLiteral("c|%1").arg(clients.at(client))] -= amount - paid;
            } else {
                PdtStockDao::SupplierReturn r;
                r.PdtCode = code;
                r.PdtStyleString = style;
                r.ReturnCount = count;
                r.ReturnPrice = priceCents / 100.0;
                r.ActuallyIncome = paid / 100.0;
                r.SupplierId = suppliers.at(supplier);
                r.ReturnDate = date;
                dao.AddSupplierPdtReturn(r);
                tally.StockMoved[code + u'|' + style] -= count;
                // A supplier return raises the supplier's balance by the unpaid part.
                tally.OpenCents[QStringLiteral("s|%1").arg(suppliers.at(supplier))] +=
                    amount - paid;
            }
            ++tally.Posted;
            // Timed from before the DAO call to its return; failures get no latency.
            tally.LatencyMs.push_back(timer.nsecsElapsed() / 1e6);
        } catch (const DbError& e) {
            const QString kindName = ErrorKind(e);
            ++tally.Errors[kindName];
            if (!tally.ErrorSample.contains(kindName))
                tally.ErrorSample[kindName] = e.Text().simplified().left(160);
        }
    }
    return tally;
}

// A worker: connects, posts, writes what it did for the parent to add up.
int Work(const QStringList& args) {
    Shop shop;
    // Rebuilds the parent's Shop from the command line; the password comes from $PGPASSWORD, never
    // from the arguments.
    shop.Server = Option(args, "--engine") == QLatin1String("server");
    shop.Path = Option(args, "--shop");
    shop.Params.Host = Option(args, "--host");
    shop.Params.Port = Option(args, "--port").toInt();
    shop.Params.User = Option(args, "--user");
    shop.Params.Password = qEnvironmentVariable("PGPASSWORD");
    shop.Params.Encryption = ServerParams::Tls::None;
    try {
        // A worker that cannot connect exits with 1, which makes the parent abort the whole
        // benchmark.
        Connect(shop);
    } catch (const DbError& e) {
        Fail(e.Text());
    }
    const Tally tally = Post(args);
    Disconnect();

    // One record per line, "kind key value [sample]"; keys contain no spaces, so Merge splits by
    // spaces and takes the rest of an error line as its sample.
    QFile out(Option(args, "--out"));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text))
        Fail(out.errorString());
    QTextStream stream(&out);
    stream << "posted " << tally.Posted << '\n';
    for (auto it = tally.Errors.cbegin(); it != tally.Errors.cend(); ++it)
        stream << "error " << it.key() << ' ' << it.value() << ' '
               << tally.ErrorSample.value(it.key()) << '\n';
    for (auto it = tally.StockMoved.cbegin(); it != tally.StockMoved.cend(); ++it)
        stream << "stock " << it.key() << ' ' << it.value() << '\n';
    for (auto it = tally.OpenCents.cbegin(); it != tally.OpenCents.cend(); ++it)
        stream << "open " << it.key() << ' ' << it.value() << '\n';
    for (double ms : tally.LatencyMs)
        stream << "ms " << ms << '\n';
    // The line Merge reads as rss, keeping the largest value across workers.
    stream << "rss " << Kb("VmHWM:") << '\n';
    return 0;
}

// Adds one worker's file into the run's totals: counts, movements and balances are summed,
// latencies appended and the peak kept.
void Merge(const QString& path, Tally* all, long* peakKb) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        Fail(QStringLiteral("a worker left no result: ") + path);
    QTextStream stream(&in);
    QString line;
    while (stream.readLineInto(&line)) {
        const QString what = line.section(u' ', 0, 0);
        const QString key = line.section(u' ', 1, 1);
        if (what == QLatin1String("posted"))
            all->Posted += key.toLongLong();
        else if (what == QLatin1String("ms"))
            all->LatencyMs.push_back(key.toDouble());
        else if (what == QLatin1String("stock"))
            all->StockMoved[key] += line.section(u' ', 2, 2).toLongLong();
        else if (what == QLatin1String("open"))
            all->OpenCents[key] += line.section(u' ', 2, 2).toLongLong();
        else if (what == QLatin1String("rss"))
            *peakKb = std::max(*peakKb, key.toLong());
        else if (what == QLatin1String("error")) {
            all->Errors[key] += line.section(u' ', 2, 2).toLongLong();
            // Later workers overwrite the sample; only one message per kind is printed.
            all->ErrorSample[key] = line.section(u' ', 3);
        }
    }
}

// First column of the first row, or 0 when there is no row.
double Number(const QString& sql) {
    QSqlQuery query(DBMgr::Instance().GetConnection());
    if (!query.exec(sql))
        Fail(query.lastError().text());
    return query.next() ? query.value(0).toDouble() : 0;
}

// Rows in the four posting tables together, compared with the number of postings the workers saw
// succeed.
long long Records() {
    return std::llround(
        Number(QStringLiteral("select (select count(*) from PdtIncRecord) + (select count(*) from "
                              "PdtDecRecord) + (select count(*) from ClientPdtReturn) + (select "
                              "count(*) from SupplierPdtReturn)")));
}

// What the shop holds against what the workers say they posted; the
// differences, none when nothing was lost.
QStringList Differences(const Tally& all) {
    QStringList found;
    const long long records = Records();
    // A count differing from the successes means a posting was lost or stored twice.
    if (records != all.Posted)
        found << QStringLiteral("records %1, postings %2").arg(records).arg(all.Posted);
    for (const auto& [code, style] : Variants()) {
        QSqlQuery query(DBMgr::Instance().GetConnection());
        query.prepare(QStringLiteral(
            "select PdtCount from PdtCount where PdtCode = ? and PdtStyleString = ?"));
        query.addBindValue(code);
        query.addBindValue(style);
        if (!query.exec())
            Fail(query.lastError().text());
        // A variant with no PdtCount row counts as 0, which then shows as a difference.
        const double count = query.next() ? query.value(0).toDouble() : 0;
        const double expected = StartCount + all.StockMoved.value(code + u'|' + style);
        // Counts are compared as doubles, with a small tolerance.
        if (std::fabs(count - expected) > 1e-6)
            found << QStringLiteral("stock %1 %2: %3, expected %4")
                         .arg(code, style)
                         .arg(count)
                         .arg(expected);
    }
    QSqlQuery balances(DBMgr::Instance().GetConnection());
    if (!balances.exec(QStringLiteral(
            "select ClientId, SupplierId, ShouldIncomeAmount from ShouldIncomeAmount")))
        Fail(balances.lastError().text());
    QMap<QString, long long> held;
    while (balances.next()) {
        const qint64 client = balances.value(0).toLongLong();
        // A row with a client id of zero or more is a client's; any other is the supplier's in
        // column 1.
        const QString key = client >= 0
                                ? QStringLiteral("c|%1").arg(client)
                                : QStringLiteral("s|%1").arg(balances.value(1).toLongLong());
        // Rounded to whole cents, e.g. 18.75 becomes 1875, to compare exactly with the workers'
        // cents.
        held[key] += std::llround(balances.value(2).toDouble() * 100);
    }
    // Union of both sides' parties; value() gives 0 for a party missing on one side, so a balance
    // present only there is still reported.
    QStringList parties = held.keys();
    for (const QString& key : all.OpenCents.keys())
        if (!parties.contains(key))
            parties << key;
    for (const QString& key : parties)
        if (held.value(key) != all.OpenCents.value(key))
            found << QStringLiteral("balance %1: %2, expected %3")
                         .arg(key)
                         .arg(held.value(key) / 100.0, 0, 'f', 2)
                         .arg(all.OpenCents.value(key) / 100.0, 0, 'f', 2);
    // Each problem LedgerCheck reports becomes one difference line.
    for (const QString& text : LedgerCheck::Texts(LedgerCheck().Run()))
        found << QStringLiteral("ledger check: ") + text;
    return found;
}

double Percentile(std::vector<double> values, double p) {
    // No samples, for instance when every posting failed, gives 0.
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // Nearest rank, index floor(p * n) capped at n - 1; with 20 samples p = 0.95 takes index 19
    // and p = 1.0 the largest value.
    return values[std::min(values.size() - 1, size_t(p * double(values.size())))];
}

struct Figures {
    // Postings per second and latency percentiles in milliseconds for one engine at one worker
    // count.
    double PerSecond = 0, P50 = 0, P95 = 0, Max = 0;
    long long Errors = 0;
};

// One engine at N workers: the figures, printed.
Figures RunOnce(const QStringList& args, Shop shop, int workers, int seconds,
                const QTemporaryDir& scratch, int round) {
    QList<qint64> clients, suppliers;
    // A fresh shop each run, so no run inherits another's rows or balances.
    MakeShop(shop, &clients, &suppliers);
    const auto ids = [](const QList<qint64>& list) {
        QStringList texts;
        for (qint64 id : list)
            texts << QString::number(id);
        return texts.join(u',');
    };
    // Every worker starts at the same moment, once all are connected.
    const qint64 start = QDateTime::currentMSecsSinceEpoch() + 2000;
    std::vector<std::unique_ptr<QProcess>> processes;
    QStringList outputs;
    for (int i = 0; i < workers; ++i) {
        // Named by round and worker, so no two runs share a result file.
        const QString out = scratch.filePath(QStringLiteral("w%1-%2").arg(round).arg(i));
        outputs << out;
        auto process = std::make_unique<QProcess>();
        // Workers' stderr goes straight to the terminal, so their Fail messages are seen.
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The program restarts itself as a worker; --worker sends it to Work in main.
        process->start(args.first(),
                       {QStringLiteral("--worker"),
                        QStringLiteral("--engine"),
                        shop.Server ? QStringLiteral("server") : QStringLiteral("file"),
                        QStringLiteral("--shop"),
                        shop.Path,
                        QStringLiteral("--host"),
                        shop.Params.Host,
                        QStringLiteral("--port"),
                        QString::number(shop.Params.Port),
                        QStringLiteral("--user"),
                        shop.Params.User,
                        QStringLiteral("--clients"),
                        ids(clients),
                        QStringLiteral("--suppliers"),
                        ids(suppliers),
                        QStringLiteral("--start"),
                        QString::number(start),
                        QStringLiteral("--seconds"),
                        QString::number(seconds),
                        QStringLiteral("--seed"),
                        QString::number(round * 100 + i + 1),
                        QStringLiteral("--out"),
                        out});
        processes.push_back(std::move(process));
    }
    Tally all;
    long peakKb = 0;
    for (int i = 0; i < workers; ++i) {
        // Waits the run length plus two minutes per worker; a timeout or a nonzero exit aborts the
        // benchmark.
        if (!processes[i]->waitForFinished((seconds + 120) * 1000) || processes[i]->exitCode() != 0)
            Fail(QStringLiteral("worker %1 failed").arg(i));
        Merge(outputs.at(i), &all, &peakKb);
    }
    // Checked only after every worker has exited, so nothing changes the shop during the check.
    Connect(shop);
    const QStringList lost = Differences(all);
    Disconnect();
    // The shop is dropped after the check, whatever it found.
    DropShop(shop);

    Figures f;
    // Divided by the nominal seconds, not the measured time.
    f.PerSecond = double(all.Posted) / seconds;
    f.P50 = Percentile(all.LatencyMs, 0.50);
    f.P95 = Percentile(all.LatencyMs, 0.95);
    // p = 1.0 gives the largest latency.
    f.Max = Percentile(all.LatencyMs, 1.0);
    for (long long n : all.Errors)
        f.Errors += n;
    std::printf("  %-6s N=%d  %7.1f postings/s  latency p50 %6.2f ms  p95 %6.2f ms  max %7.1f ms"
                "  errors %lld  worker peak RSS %ld KB\n",
                shop.Server ? "server" : "file", workers, f.PerSecond, f.P50, f.P95, f.Max,
                f.Errors, peakKb);
    QStringList kinds;
    for (const QString& kind :
         {QStringLiteral("busy"), QStringLiteral("deadlock"), QStringLiteral("serialization")})
        kinds << QStringLiteral("%1 %2").arg(kind).arg(all.Errors.value(kind));
    // The three contention kinds are listed even at zero, then every kind seen with its sample.
    std::printf("           %s (the posting does not retry)\n", qPrintable(kinds.join(u',')));
    for (auto it = all.Errors.cbegin(); it != all.Errors.cend(); ++it)
        std::printf("           error %s x%lld: %s\n", qPrintable(it.key()), it.value(),
                    qPrintable(all.ErrorSample.value(it.key())));
    if (lost.isEmpty())
        std::printf("           %lld postings checked: lost updates: 0, ledger check clean\n",
                    all.Posted);
    for (const QString& text : lost)
        std::printf("           LOST: %s\n", qPrintable(text));
    std::fflush(stdout);
    return f;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Workers take this path and never reach the parent's argument checks.
    if (args.contains(QStringLiteral("--worker")))
        return Work(args);

    const QString fileDir = Option(args, "--file");
    const QString host = Option(args, "--host");
    if (fileDir.isEmpty() && host.isEmpty()) {
        std::fprintf(stderr, "usage: bench_workstations [--file DIR] [--host H --port P --user U]"
                             " [--seconds S] [--workers 1,2,4,8]\n");
        return 2;
    }
    // Defaults: 60 s per run and 1, 2, 4 and 8 workers.
    const int seconds = Option(args, "--seconds", QStringLiteral("60")).toInt();
    QList<int> counts;
    for (const QString& n : Option(args, "--workers", QStringLiteral("1,2,4,8")).split(u','))
        counts << n.toInt();
    QTemporaryDir scratch;

    QList<Shop> engines;
    if (!fileDir.isEmpty()) {
        Shop file;
        // The process id in the name keeps two concurrent benchmarks from sharing a file; the same
        // holds for the server database's name.
        file.Path = QDir(fileDir).filePath(QStringLiteral("workstations-%1.data").arg(getpid()));
        engines << file;
    }
    if (!host.isEmpty()) {
        Shop server;
        server.Server = true;
        server.Path = QStringLiteral("bench_workstations_%1").arg(getpid());
        server.Params.Host = host;
        server.Params.Port = Option(args, "--port", QStringLiteral("5432")).toInt();
        // The user defaults to $USER.
        server.Params.User = Option(args, "--user", qEnvironmentVariable("USER"));
        server.Params.Password = qEnvironmentVariable("PGPASSWORD");
        server.Params.Encryption = ServerParams::Tls::None;
        engines << server;
    }
    std::printf("%d s per run, ten variants, four clients, four suppliers; a new shop per run\n",
                seconds);
    // Keyed by worker count, then by whether the engine is the server.
    std::map<int, std::map<bool, Figures>> figures;
    int round = 0;
    try {
        // Worker counts outside and engines inside, so the engines alternate N by N; round grows
        // with each run and feeds the seeds and result-file names.
        for (int n : counts)
            for (const Shop& shop : engines)
                figures[n][shop.Server] = RunOnce(args, shop, n, seconds, scratch, ++round);
    } catch (const DbError& e) {
        Fail(e.Text());
    }
    // The comparison is printed only when both engines ran.
    if (engines.size() == 2) {
        std::printf("server against file (ratio of the server's figure to the file's):\n");
        for (int n : counts) {
            const Figures& s = figures[n][true];
            const Figures& f = figures[n][false];
            std::printf("  N=%d  postings/s %.2f  latency p50 %.2f  p95 %.2f  max %.2f\n", n,
                        s.PerSecond / f.PerSecond, s.P50 / f.P50, s.P95 / f.P95, s.Max / f.Max);
        }
    }
    return 0;
}
