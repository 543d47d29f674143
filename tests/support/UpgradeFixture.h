#pragma once

#include <QString>
#include <QStringList>

// Runs `sql` on the file with the sqlite3 tool; its output, trimmed, or a
// "<sqlite3 failed: ...>" text.
QString Sqlite3(const QString& path, const QString& sql);

// Writes a shop database of the first release (schema version 1, with the
// postings of tests/dao/fixtures/vendalo-v1.sql) to `path`; returns `path`.
//
// The shop, posted by that release (2025; February, April's trade and June
// on are quiet):
//   01-03 transfer in 茶杯 P0101 10 @ 10
//   01-05 purchase 水壶 P0102 10 @ 10 from 华联百货, paid 60 (owed 40)
//   01-10 sale 水壶 15 @ 12 to 张三, extra cost 2, received 100 (owes 78);
//         水壶 stands at -5 @ 10
//   01-20 sale 茶杯 2 @ 20 to a walk-in client, paid
//   03-02 purchase 水壶 5 @ 8 from 华联百货, nothing paid (owed 80): the
//         count reaches 0 and the -10 of value the row held vanished
//   03-05 张三 pays 50 (owes 28); 03-06 wages 300; 03-07 other income 100
//   04-10 stock correction 茶杯 8 @ 10 to 6 @ 10 (-20 of value, no record)
//   05-03 李四 returns 茶杯 1 @ 20, refunded
//   05-04 茶杯 2 @ 11 back to 东方贸易, extra cost 1, nothing received (owes 21)
//   05-20 loss of 茶杯 1 @ 10; 05-25 payment of 30 to 华联百货 (owed 50)
//   05-26 sale 茶杯 1 @ 30 to 李四, extra cost 2, nothing received (owes 28)
QString MakeFirstReleaseFile(const QString& path);

// The statements that write the same shop into an empty server database: the
// first release's schema and rows in the server's words, each identity
// counter after its table's rows.
QStringList FirstReleaseServerStatements();
