// The low-stock list ("库存预警") on the big shop (make_shop_db): the data
// layer's LowStock against the same statement through the raw SQLite C API,
// interleaved run by run. Before measuring, every variant in stock gets a
// minimum and a reorder count (the worst case: the settings table is as large
// as the stock table), or one in N with --every N; one in 20 of those sits at
// or below its minimum.
//
//     bench_stock_warning DB [--runs R] [--every N]   # R = 7, N = 1; the file gets the settings

#include "common/Measure.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "dao/VariantSettingDao.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

using bench::Series;

// The process's CPU time in ms: the machine may be shared, so wall time
// alone says little.
double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

bool Exec(sqlite3* db, const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    std::fprintf(stderr, "%s: %s\n", sql, message ? message : "");
    sqlite3_free(message);
    return false;
}

// Steps every row of the statement with its values bound, reading each
// column as the data layer does; the rows read.
long long Step(sqlite3* db, const SqlStatement& statement) {
    const QByteArray sql = statement.Text.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
    QList<QByteArray> values;
    for (const QVariant& value : statement.Values)
        values << value.toString().toUtf8();
    for (int i = 0; i < values.size(); ++i)
        sqlite3_bind_text(stmt, i + 1, values[i].constData(), -1, SQLITE_STATIC);
    long long rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(stmt); ++c)
            sqlite3_column_value(stmt, c);
        ++rows;
    }
    sqlite3_finalize(stmt);
    return rows;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.at(1).startsWith(QStringLiteral("--"))) {
        std::fprintf(stderr, "usage: bench_stock_warning DB [--runs R]\n");
        return 2;
    }
    const QString path = args.at(1);
    const qsizetype at = args.indexOf(QStringLiteral("--runs"));
    const int runs = at > 0 && at + 1 < args.size() ? args.at(at + 1).toInt() : 7;
    const qsizetype everyAt = args.indexOf(QStringLiteral("--every"));
    const int every =
        everyAt > 0 && everyAt + 1 < args.size() ? std::max(1, args.at(everyAt + 1).toInt()) : 1;

    // Opened (and upgraded, when older) the program's way first.
    DatabaseFile::Open(path, QStringLiteral("bench"));
    DBMgr::Instance().SetConnection(QStringLiteral("bench"));

    sqlite3* raw = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READWRITE,
                        nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
        return 1;
    }
    const QByteArray fill =
        QStringLiteral("begin; delete from PdtVariantSetting; "
                       "insert into PdtVariantSetting (PdtCode, PdtStyleString, MinCount, "
                       "ReorderCount) select PdtCode, PdtStyleString, case when Id / %1 % 20 = 0 "
                       "then max(PdtCount, 0) + 1 else max(PdtCount - 1, 0) end, 10 "
                       "from PdtCount where Id % %1 = 0; commit")
            .arg(every)
            .toUtf8();
    if (!Exec(raw, fill.constData()) || !Exec(raw, "PRAGMA cache_size=-65536"))
        return 1;

    QDate today;
    long long settings = 0;
    {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(raw,
                           "select max(DecDate), (select count(*) from PdtVariantSetting) "
                           "from PdtDecRecord",
                           -1, &stmt, nullptr);
        sqlite3_step(stmt);
        today = QDate::fromString(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))),
            Qt::ISODate);
        settings = sqlite3_column_int64(stmt, 1);
        sqlite3_finalize(stmt);
    }
    const QDate from = today.addDays(-29);
    const SqlStatement statement = VariantSettingDao::LowStockStatement(from, today);

    Series dao, reference, daoCpu, referenceCpu;
    qsizetype rows = 0;
    long long rawRows = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        double cpu = CpuMs();
        timer.start();
        rawRows = Step(raw, statement);
        reference.Add(timer.nsecsElapsed() / 1e6);
        referenceCpu.Add(CpuMs() - cpu);

        cpu = CpuMs();
        timer.restart();
        rows = VariantSettingDao().LowStock(from, today).size();
        dao.Add(timer.nsecsElapsed() / 1e6);
        daoCpu.Add(CpuMs() - cpu);
    }
    std::printf("low-stock list, sales %s to %s; %lld variants with a minimum, %lld listed "
                "(raw %lld)\n",
                qPrintable(from.toString(Qt::ISODate)), qPrintable(today.toString(Qt::ISODate)),
                settings, static_cast<long long>(rows), rawRows);
    std::printf("  dao %8.1f ms [%.1f-%.1f]   raw %8.1f ms [%.1f-%.1f]   ratio %.2f   "
                "(target 300 ms)\n",
                dao.Median(), dao.Min(), dao.Max(), reference.Median(), reference.Min(),
                reference.Max(), dao.Median() / reference.Median());
    std::printf("  cpu %8.1f ms [%.1f-%.1f]   raw %8.1f ms [%.1f-%.1f]   ratio %.2f\n",
                daoCpu.Median(), daoCpu.Min(), daoCpu.Max(), referenceCpu.Median(),
                referenceCpu.Min(), referenceCpu.Max(), daoCpu.Median() / referenceCpu.Median());
    sqlite3_close(raw);
    DBMgr::Destroy();
    return rows == rawRows ? 0 : 1;
}
