/*
 * Helpers behind the command-line tests: a runner that starts the built program as a child process
 * and collects its exit code and both outputs, and a fixture that fills the ledger database with a
 * small shop. SetUp runs the ledger fixture first, then records a transfer in, a sale and a
 * purchase whose sums the export and import tests expect. The other members give tests the
 * database lock, direct SQL on the fixture's connection, numbered CSV input files and the default
 * backup folder.
 */
#include "CliFixture.h"

#include "ImportFiles.h"
#include "dao/AppPaths.h"
#include "dao/DatabaseFile.h"

#include <QJsonDocument>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>

using Dao = PdtStockDao;

QJsonObject CliRun::Json() const {
    // Parses the whole of standard output; text that is not a JSON object gives an empty object,
    // so field reads fall back to their defaults.
    return QJsonDocument::fromJson(Out.toUtf8()).object();
}

CliRun RunCli(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(VENDALO_CLI), arguments);
    // With standard input closed, a run that reads from it sees end of input instead of waiting.
    process.closeWriteChannel();
    CliRun run;
    // A guard against a hang, not a measure: the runs take well under a second.
    if (!process.waitForFinished(300000)) {
        // After a timeout the process is killed and reaped, and the returned run keeps Code -1 and
        // empty outputs.
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "vendalo-cli did not finish: " << arguments.join(' ').toStdString();
        return run;
    }
    // A crash is reported as -1 so it cannot match an expected exit code.
    run.Code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Out = QString::fromUtf8(process.readAllStandardOutput());
    run.Err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

void CliFixture::SetUp() {
    LedgerFixture::SetUp();
    BuildShop();
    // The expected listings assume these 10 cups at 4.00 are in stock before the sale below.
    Stock(QStringLiteral("P0101"), QString(), 10, 4, QDate(2026, 3, 1));
    Dao::Sale sale;
    sale.PdtCode = QStringLiteral("P0101");
    sale.PdtCount = 2;
    sale.PdtPrice = 9;
    // 10.00 paid of the 18.00 total leaves 8.00 owed by the first client.
    sale.ActuallyIncome = 10;
    sale.ClientId = Clients.at(0);
    sale.DecDate = QDate(2026, 3, 2);
    Dao().AddPdtDecRecord(sale);
    // No payment is set, so the 3 × 5.00 = 15.00 stays owed to the first supplier.
    Dao::Purchase purchase;
    purchase.PdtCode = QStringLiteral("P0102");
    purchase.IncCount = 3;
    purchase.IncPrice = 5;
    purchase.SupplierId = Suppliers.at(0);
    purchase.IncDate = QDate(2026, 3, 3);
    Dao().AddPdtIncRecord(purchase);
}

std::unique_ptr<QLockFile> CliFixture::HoldLikeTheProgram() {
    // The lock is held for as long as the caller keeps the returned pointer.
    return DatabaseFile::Lock(dbPath);
}

void CliFixture::Exec(const QString& sql) {
    QSqlQuery query(DBMgr::Instance().GetConnection());
    // ASSERT here only ends Exec; the calling test carries on after a failed statement.
    ASSERT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
}

QString CliFixture::Csv(const QList<QStringList>& rows) {
    // Shared by all tests in the process, so each call gets a fresh in<N>.csv name and never
    // writes over an earlier input.
    static int files = 0;
    const QString path = home.Path() + QStringLiteral("in%1.csv").arg(++files);
    ImportFiles::Write(path, ImportFiles::CsvUtf8(rows));
    return path;
}

QString CliFixture::BakDir() const {
    return AppPaths::DefaultBakDir();
}
