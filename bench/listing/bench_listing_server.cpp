// A sales listing on a PostgreSQL server: the query grid against the same
// detail statement with LIMIT 50 run as psql would (one statement, the whole
// result at once, on a connection of its own), interleaved run by run, on a
// table of many rows.
//
//   first screen   grid: open and the first rows painted (the total follows);
//                  reference: the detail rows with LIMIT 50
//   with total     grid: the same, then its total read
//   to the end     grid: every row fetched as scrolling would, with a
//                  posting on the workstation's connection half way;
//                  reference: every detail row read row by row
//
//     bench_listing_server --host SOCKET_DIR --port P [--user U] [--rows N] [--runs R]
//
// Makes a database of its own (dropped at the end): the schema, 1000
// products and N sales (2 000 000) over four years.
//
//     bench_listing_server --host SOCKET_DIR --port P [--user U] --database NAME [--runs R]
//                          [--listings NAME,NAME]
//
// Every listing of the program on an existing shop database (the big shop
// moved to the server), each over all of its dates: the grid's first screen
// (open and painted) against the listing's whole statement with LIMIT 50 on
// a connection of its own, interleaved listing by listing, run by run; and
// how far the resident set grew with the grid open.

#include "common/Measure.h"
#include "core/listing/Listing.h"
#include "core/settings/CommonInfo.h"
#include "dao/BaseDao.h"
#include "dao/DBMgr.h"
#include "dao/DbError.h"
#include "dao/LoginInfo.h"
#include "dao/PdtStockDao.h"
#include "dao/ServerDatabase.h"
#include "dao/SqlDialect.h"
#include "dao/SysDao.h"
#include "shell/QueryGrid.h"
#include "shell/QueryGridModel.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>
#include <cstdio>
#include <malloc.h>

namespace {

using bench::Kb;
using bench::Series;

const QDate From(2024, 1, 1);
const QDate To(2027, 12, 31);

const char* Detail = "select a.Id, a.PdtCode, d.Pdt_Name, a.DecDate, a.PdtCount, a.PdtPrice,"
                     " a.PdtCount * a.PdtPrice as Amount, a.PdtProfit, 0 as IsSum"
                     " from PdtDecRecord a join ProductDefine d on d.PdtCode = a.PdtCode";

// The listing as a record query form builds it: rows, then the total.
SqlStatement Statement() {
    const SqlStatement where(QStringLiteral(" where ") +
                                 SqlDialect::DateRange(QStringLiteral("a.DecDate")),
                             SqlDialect::DateRangeValues(From, To));
    return SqlStatement(Detail) + where +
           SqlStatement(" union all select null, '合计', null, null, sum(a.PdtCount), null,"
                        " sum(a.PdtCount * a.PdtPrice), sum(a.PdtProfit), 1 from PdtDecRecord a") +
           where + SqlStatement(" order by IsSum, DecDate, Id");
}

QByteArray RawRows(const char* tail) {
    return (QString::fromLatin1(Detail) +
            QStringLiteral(" where a.DecDate >= '%1' and a.DecDate <= '%2' order by a.DecDate, "
                           "a.Id%3")
                .arg(From.toString(Qt::ISODate), To.toString(Qt::ISODate),
                     QString::fromLatin1(tail)))
        .toUtf8();
}

void Run(QSqlQuery& query, const QString& sql) {
    if (!query.exec(sql)) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(query.lastError().text()), qPrintable(sql));
        std::exit(1);
    }
}

// Every value of the result read, as a grid reads its cells.
long long ReadAll(QSqlQuery& query) {
    long long rows = 0;
    const int columns = query.record().count();
    while (query.next()) {
        for (int c = 0; c < columns; ++c)
            query.value(c);
        ++rows;
    }
    return rows;
}

double RawFirst(const QSqlDatabase& raw) {
    QElapsedTimer timer;
    timer.start();
    QSqlQuery query(raw);
    Run(query, QString::fromUtf8(RawRows(" limit 50")));
    ReadAll(query);
    return timer.nsecsElapsed() / 1e6;
}

double RawToTheEnd(const QSqlDatabase& raw, long long* rows) {
    QElapsedTimer timer;
    timer.start();
    QSqlQuery query(raw);
    query.setForwardOnly(true);
    Run(query, QString::fromUtf8(RawRows("")));
    *rows = ReadAll(query);
    return timer.nsecsElapsed() / 1e6;
}

void Report(const char* what, const Series& grid, const Series& raw) {
    std::printf("  %-13s grid %9.1f ms [%.1f-%.1f]   psql-like %9.1f ms [%.1f-%.1f]   ratio %.2f\n",
                what, grid.Median(), grid.Min(), grid.Max(), raw.Median(), raw.Min(), raw.Max(),
                grid.Median() / raw.Median());
}

// The choice a listing runs with: every date of the shop, its last year and
// month, the first party or person its drop-down offers.
ListingChoice ChoiceFor(const Listing& listing, const QDate& last) {
    ListingChoice choice;
    choice.Product = PdtDefineInfo::Root();
    choice.Start = QDate(1990, 1, 1);
    choice.End = last;
    choice.Year = last.year();
    choice.Month = last.month();
    if (const ListingCondition* pick = listing.Condition(ConditionKind::Pick)) {
        const ChoiceList choices = pick->Choices();
        if (!choices.Items.isEmpty())
            choice.Picked = choices.Items.first().second;
    }
    return choice;
}

using Rows = QList<QVariantList>;

// Whether two reads gave the same rows; sums may differ in their last digits
// (added in another order).
bool SameRows(const Rows& a, const Rows& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype r = 0; r < a.size(); ++r) {
        if (a[r].size() != b[r].size())
            return false;
        for (qsizetype c = 0; c < a[r].size(); ++c) {
            const QVariant& x = a[r][c];
            const QVariant& y = b[r][c];
            if (x.typeId() == QMetaType::Double || y.typeId() == QMetaType::Double) {
                const double u = x.toDouble(), v = y.toDouble();
                if (std::fabs(u - v) > 1e-9 * std::max(1.0, std::fabs(u)))
                    return false;
            } else if (x.toString() != y.toString()) {
                return false;
            }
        }
    }
    return true;
}

// The listing's whole statement with LIMIT 50, read whole, as psql would;
// its rows but the total in `rows`.
double RawLimited(const QSqlDatabase& raw, const SqlStatement& statement, Rows* rows) {
    QElapsedTimer timer;
    timer.start();
    QSqlQuery query(raw);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("select * from (") + statement.Text +
                  QStringLiteral(") listing limit 50"));
    for (const QVariant& value : statement.Values)
        query.addBindValue(value);
    if (!query.exec()) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(query.lastError().text()),
                     qPrintable(statement.Text));
        std::exit(1);
    }
    // Every value read, as a grid reads its cells.
    Rows values;
    const int columns = query.record().count();
    while (query.next()) {
        QVariantList row;
        for (int c = 0; c < columns; ++c)
            row << query.value(c);
        values << row;
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    rows->clear();
    const int sum = query.record().indexOf(QStringLiteral("IsSum"));
    for (const QVariantList& row : values)
        if (sum < 0 || row.at(sum).toInt() != 1) // the grid's total row comes apart
            rows->append(row);
    return ms;
}

// The grid's first `count` rows but the total, as RawLimited gives them.
Rows GridRows(const QueryGrid& grid, int count) {
    Rows rows;
    const QueryGridModel* model = grid.GridModel();
    for (int r = 0; r < count && r < model->rowCount(); ++r) {
        if (model->IsSumRow(r))
            continue;
        const QSqlRecord record = model->record(r);
        QVariantList cells;
        for (int c = 0; c < record.count(); ++c)
            cells << record.value(c);
        rows << cells;
    }
    return rows;
}

int EveryListing(const QSqlDatabase& raw, int runs, const QStringList& only) {
    // An administrator: the drop-downs offer everyone.
    LoginInfo login;
    login.UserId = 1;
    login.AuthGroupId = SysDao::AdminGroup;
    CommonInfo::Instance().SetLogin(login);
    QDate last;
    {
        QSqlQuery query(raw);
        Run(query, QStringLiteral("select max(DecDate) from PdtDecRecord"));
        query.next();
        last = QDate::fromString(query.value(0).toString(), Qt::ISODate);
    }
    if (!last.isValid())
        last = QDate::currentDate();
    struct Figures {
        Series Grid, Total, Raw;
        long GrowthKb = 0;
        int Rows = 0;
        int Differ = 0; // runs whose first rows were not the statement's
    };
    QList<Listing> listings;
    for (const Listing& listing : Listings::All())
        if (only.isEmpty() || only.contains(listing.Name))
            listings << listing;
    std::vector<Figures> figures(listings.size());
    for (int run = 0; run < runs; ++run) {
        for (qsizetype i = 0; i < listings.size(); ++i) {
            const Listing& listing = listings.at(i);
            const SqlStatement statement = listing.Statement(ChoiceFor(listing, last));
            Rows rawRows;
            figures[i].Raw.Add(RawLimited(raw, statement, &rawRows));
            malloc_trim(0);
            const long before = Kb("VmRSS:");
            QueryGrid grid;
            grid.resize(1000, 700);
            grid.show();
            QElapsedTimer timer;
            timer.start();
            grid.Open(statement);
            grid.viewport()->grab();
            figures[i].Grid.Add(timer.nsecsElapsed() / 1e6);
            grid.GridModel()->EnsureTotal();
            figures[i].Total.Add(timer.nsecsElapsed() / 1e6);
            figures[i].GrowthKb = std::max(figures[i].GrowthKb, Kb("VmRSS:") - before);
            figures[i].Rows = grid.RowCount();
            const Rows gridRows = GridRows(grid, int(rawRows.size()));
            if (!SameRows(gridRows, rawRows.mid(0, gridRows.size())) ||
                gridRows.isEmpty() != rawRows.isEmpty()) {
                ++figures[i].Differ;
                if (qEnvironmentVariableIsSet("BENCH_SHOW_DIFFERENCE"))
                    std::fprintf(stderr, "%s: grid %lld rows, statement %lld\n",
                                 qPrintable(listing.Name), static_cast<long long>(gridRows.size()),
                                 static_cast<long long>(rawRows.size()));
            }
        }
    }
    std::printf("every listing over all its dates (to %s), %d runs, interleaved: first screen, "
                "median [min-max]\n",
                qPrintable(last.toString(Qt::ISODate)), runs);
    std::printf("  %-18s %24s %24s %6s %24s %6s %9s %8s\n", "listing", "grid ms", "LIMIT 50 ms",
                "ratio", "grid with total ms", "ratio", "rows read", "RSS +KB");
    int over = 0;
    for (qsizetype i = 0; i < listings.size(); ++i) {
        const Figures& f = figures[i];
        const double ratio = f.Grid.Median() / f.Raw.Median();
        over += ratio > 3 ? 1 : 0;
        std::printf("  %-18s %8.1f [%6.1f-%7.1f] %8.1f [%6.1f-%7.1f] %6.2f %8.1f [%6.1f-%7.1f] "
                    "%6.2f %9d %8ld%s\n",
                    qPrintable(listings.at(i).Name), f.Grid.Median(), f.Grid.Min(), f.Grid.Max(),
                    f.Raw.Median(), f.Raw.Min(), f.Raw.Max(), ratio, f.Total.Median(),
                    f.Total.Min(), f.Total.Max(), f.Total.Median() / f.Raw.Median(), f.Rows,
                    f.GrowthKb, ratio > 3 ? "  over 3x" : "");
        if (f.Differ > 0)
            std::printf("  %-18s FIRST ROWS DIFFER from the statement's in %d of %d runs\n",
                        qPrintable(listings.at(i).Name), f.Differ, runs);
    }
    std::printf("%d of %lld listings over 3x; peak resident set (VmHWM): %ld KB\n", over,
                static_cast<long long>(listings.size()), Kb("VmHWM:"));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const auto option = [&](const char* name, const QString& otherwise) {
        const qsizetype at = args.indexOf(QString::fromLatin1(name));
        return at > 0 && at + 1 < args.size() ? args.at(at + 1) : otherwise;
    };
    const QString host = option("--host", QString());
    const int port = option("--port", QStringLiteral("5432")).toInt();
    const QString user = option("--user", QStringLiteral("vendalo"));
    const int count = option("--rows", QStringLiteral("2000000")).toInt();
    const int runs = option("--runs", QStringLiteral("7")).toInt();
    const QString existing = option("--database", QString());
    const QString name = QStringLiteral("vendalo_bench_%1").arg(QCoreApplication::applicationPid());

    const auto connect = [&](const QString& connection, const QString& database) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
        db.setHostName(host);
        db.setPort(port);
        db.setUserName(user);
        db.setDatabaseName(database);
        if (!db.open()) {
            std::fprintf(stderr, "%s\n", qPrintable(db.lastError().text()));
            std::exit(1);
        }
        return db;
    };
    // The program's connection as the program opens it (its settings
    // included); the reference's a plain one, as psql's.
    const auto connectProgram = [&](const QString& database) {
        ServerParams params;
        params.Host = host;
        params.Port = port;
        params.User = user;
        params.Database = database;
        params.Password = qEnvironmentVariable("PGPASSWORD");
        params.Encryption = ServerParams::Tls::None;
        try {
            ServerDatabase::Open(params, QStringLiteral("bench"));
        } catch (const DbError& e) {
            std::fprintf(stderr, "%s\n", qPrintable(e.Text()));
            std::exit(1);
        }
        DBMgr::Instance().SetConnection(QStringLiteral("bench"));
    };
    if (!existing.isEmpty()) {
        connectProgram(existing);
        const int result =
            EveryListing(connect(QStringLiteral("raw"), existing), runs,
                         option("--listings", QString()).split(u',', Qt::SkipEmptyParts));
        DBMgr::Destroy();
        return result;
    }
    {
        QSqlDatabase admin = connect(QStringLiteral("admin"), QStringLiteral("postgres"));
        QSqlQuery query(admin);
        Run(query, QStringLiteral("CREATE DATABASE %1").arg(name));
    }
    connectProgram(name);
    QSqlDatabase db = DBMgr::Instance().GetConnection();
    ServerDatabase::Create(db);
    {
        QSqlQuery query(db);
        QElapsedTimer timer;
        timer.start();
        Run(query, QStringLiteral("insert into ProductDefine (Pdt_Name, ParentCode, PdtCode) "
                                  "select '商品' || i, '0', 'P' || lpad(i::text, 4, '0') "
                                  "from generate_series(1, 1000) i"));
        const int days = From.daysTo(To) + 1;
        Run(query,
            QStringLiteral(
                "insert into PdtDecRecord (PdtCode, PdtCount, PdtPrice, PdtProfit, "
                "DecDate) select 'P' || lpad((1 + i % 1000)::text, 4, '0'), "
                "1 + i % 5, 10 + i % 37, 1 + i % 3, to_char(date '%1' + "
                "(i::bigint * %2 / %3)::integer, 'YYYY-MM-DD') from generate_series(0, %3 - 1) i")
                .arg(From.toString(Qt::ISODate))
                .arg(days)
                .arg(count));
        Run(query, QStringLiteral("ANALYZE"));
        std::printf("%d sales over %d products made in %.1f s\n", count, 1000,
                    timer.elapsed() / 1000.0);
    }
    const QSqlDatabase raw = connect(QStringLiteral("raw"), name);

    Series gridFirst, gridTotal, rawFirst, gridEnd, rawEnd;
    long long rawRows = 0;
    for (int run = 0; run < runs; ++run) {
        // Interleaved: the same cache state for both sides, run after run.
        rawFirst.Add(RawFirst(raw));
        {
            QueryGrid grid;
            grid.resize(1000, 700);
            grid.show();
            QElapsedTimer timer;
            timer.start();
            grid.Open(Statement());
            grid.viewport()->grab();
            gridFirst.Add(timer.nsecsElapsed() / 1e6);
            grid.GridModel()->EnsureTotal();
            gridTotal.Add(timer.nsecsElapsed() / 1e6);
        }
        rawEnd.Add(RawToTheEnd(raw, &rawRows));
        {
            QueryGrid grid;
            grid.resize(1000, 700);
            grid.show();
            QElapsedTimer timer;
            timer.start();
            grid.Open(Statement());
            grid.viewport()->grab();
            for (int i = 0;
                 i < count / QueryGridModel::PageRows / 2 && grid.model()->canFetchMore({}); ++i)
                grid.model()->fetchMore({});
            PdtStockDao::OtherIncomeItem income;
            income.IncomeDate = QDate(2026, 3, 2);
            income.IncomeType = 41;
            income.IncomeAmount = 15;
            PdtStockDao().AddOtherIncome(income);
            grid.FetchAll();
            gridEnd.Add(timer.nsecsElapsed() / 1e6);
            if (grid.RowCount() != rawRows + 1) {
                std::fprintf(stderr, "the grid has %d rows, the table %lld\n", grid.RowCount(),
                             rawRows);
                return 1;
            }
        }
    }
    std::printf("sales listing, %lld rows, %d runs: median [min-max]\n", rawRows, runs);
    Report("first screen", gridFirst, rawFirst);
    Report("with total", gridTotal, rawFirst);
    Report("to the end", gridEnd, rawEnd);

    DBMgr::Destroy();
    QSqlDatabase::database(QStringLiteral("raw")).close();
    QSqlDatabase::database(QStringLiteral("bench")).close();
    {
        QSqlQuery query(QSqlDatabase::database(QStringLiteral("admin")));
        Run(query, QStringLiteral("DROP DATABASE %1").arg(name));
    }
    return 0;
}
