/*
 * Checks the SQL that lists operation log entries by date range, user and kind, and the display
 * names given to each kind. SetUp adds a second user, Clerk, and four entries at fixed times. Each
 * parameter case builds the listing statement, runs it on the shared connection through Rows, and
 * compares the result, newest first, with the four row constants below. A separate test checks
 * that Kinds and KindName agree.
 */
#include "dao/DBMgr.h"
#include "dao/OperationLogDao.h"
#include "support/DbTest.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <ostream>

namespace {

const qint64 Admin = 1; // the seeded administrator

// One listing query and its exact expected result; name also becomes the generated test name, so
// it must be unique and a valid identifier.
struct LogCase {
    const char* name;
    QDate from;
    QDate to;
    bool byClerk; // only the second user's entries
    // An empty kind puts no filter on the kind; otherwise it is a kind code such as DocumentVoid.
    const char* kind;
    QStringList expected; // "time|user|kind name|before|after", newest first
};

void PrintTo(const LogCase& c, std::ostream* os) {
    *os << c.name;
}

class OperationLogListingTest : public DbTest, public ::testing::WithParamInterface<LogCase> {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // A skipped database test or a failed base SetUp leaves nothing to seed, so the inserts
        // are not attempted.
        if (IsSkipped() || HasFatalFailure())
            return;
        QSqlQuery insert(DBMgr::Instance().GetConnection());
        ASSERT_TRUE(insert.prepare(QStringLiteral("insert into SysUser (UserName, UserIdInGroup, "
                                                  "AuthGroupId) values (?, ?, ?)")));
        insert.addBindValue(QStringLiteral("Clerk"));
        insert.addBindValue(7);
        insert.addBindValue(2);
        ASSERT_TRUE(insert.exec());
        // The new user's Id is read back rather than assumed, because the seeded data decides
        // which Ids are already taken.
        clerk =
            Value(QStringLiteral("select Id from SysUser where UserName = 'Clerk'")).toLongLong();
        // Entries are appended out of time order (the 00:00:00 void after the 23:59:59 one), so
        // newest-first order must come from the listing and not from insertion. The two 2 March
        // entries sit at the first and last second of that day, which tests both ends of a one-day
        // range.
        OperationLogDao log;
        log.Append(Admin, OperationLogDao::PeriodClose(), QStringLiteral("2026-01-31"),
                   QStringLiteral("2026-02-28"), QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
        log.Append(clerk, OperationLogDao::DocumentVoid(), QStringLiteral("XS1"),
                   QStringLiteral("XS2"), QDateTime(QDate(2026, 3, 2), QTime(23, 59, 59)));
        log.Append(Admin, OperationLogDao::DocumentVoid(), QStringLiteral("XS3"),
                   QStringLiteral("XS4"), QDateTime(QDate(2026, 3, 2), QTime(0, 0)));
        log.Append(clerk, OperationLogDao::OpeningCash(), QStringLiteral("0.00"),
                   QStringLiteral("100.00"), QDateTime(QDate(2026, 3, 5), QTime(12, 30)));
    }

    // The rows as the listing names its fields, in its order.
    static QStringList Rows(const SqlStatement& statement) {
        QSqlQuery query(DBMgr::Instance().GetConnection());
        // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions that
        // return void. The statement's Values are bound in order to its positional placeholders.
        EXPECT_TRUE(query.prepare(statement.Text));
        for (const QVariant& value : statement.Values)
            query.addBindValue(value);
        EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
        QStringList rows;
        while (query.next()) {
            const QSqlRecord record = query.record();
            QStringList fields;
            // Fields are read by name, so the listing may return them in any column order or carry
            // extra columns.
            for (const char* field : {"LogTime", "UserName", "KindName", "BeforeText", "AfterText"})
                fields << record.value(QString::fromLatin1(field)).toString();
            rows << fields.join(QLatin1Char('|'));
        }
        return rows;
    }

    // -1 until SetUp reads the real Id.
    qint64 clerk = -1;
};

const QString Close = QStringLiteral("2026-03-01 09:00:00|Admin|结账|2026-01-31|2026-02-28");
const QString ClerkVoid = QStringLiteral("2026-03-02 23:59:59|Clerk|单据作废|XS1|XS2");
const QString AdminVoid = QStringLiteral("2026-03-02 00:00:00|Admin|单据作废|XS3|XS4");
const QString Cash = QStringLiteral("2026-03-05 12:30:00|Clerk|修改期初现金|0.00|100.00");

TEST_P(OperationLogListingTest, SelectsByDatesUserAndKindNewestFirst) {
    const LogCase& c = GetParam();
    // 0 as the user means no user filter; the cases with byClerk false expect both users' entries.
    EXPECT_EQ(Rows(OperationLogDao::ListingSql(c.from, c.to, c.byClerk ? clerk : 0,
                                               QString::fromLatin1(c.kind))),
              c.expected);
}

// In UserKindAndDates (2 to 5 March, Clerk, DocumentVoid), Cash drops out by kind, AdminVoid by
// user and Close by date, leaving only ClerkVoid.
INSTANTIATE_TEST_SUITE_P(
    Cases, OperationLogListingTest,
    ::testing::Values(
        LogCase{"Everything",
                QDate(2026, 1, 1),
                QDate(2026, 12, 31),
                false,
                "",
                {Cash, ClerkVoid, AdminVoid, Close}},
        LogCase{"OneDayToItsLastSecond",
                QDate(2026, 3, 2),
                QDate(2026, 3, 2),
                false,
                "",
                {ClerkVoid, AdminVoid}},
        LogCase{"DaysOutsideLeftOut", QDate(2026, 3, 3), QDate(2026, 3, 4), false, "", {}},
        LogCase{"OneUser", QDate(2026, 1, 1), QDate(2026, 12, 31), true, "", {Cash, ClerkVoid}},
        LogCase{"OneKind",
                QDate(2026, 1, 1),
                QDate(2026, 12, 31),
                false,
                "DocumentVoid",
                {ClerkVoid, AdminVoid}},
        LogCase{"UserKindAndDates",
                QDate(2026, 3, 2),
                QDate(2026, 3, 5),
                true,
                "DocumentVoid",
                {ClerkVoid}},
        LogCase{"KindNoEntryHas", QDate(2026, 1, 1), QDate(2026, 12, 31), false, "DataImport", {}}),
    [](const ::testing::TestParamInfo<LogCase>& param) { return std::string(param.param.name); });

// Each kind must map to a name that differs from its code, and no two kinds may share a name. A
// code outside Kinds comes back unchanged.
TEST(OperationLogKinds, EveryKindHasAName) {
    QStringList names;
    for (const QString& kind : OperationLogDao::Kinds()) {
        const QString name = OperationLogDao::KindName(kind);
        EXPECT_NE(name, kind);
        EXPECT_FALSE(names.contains(name)) << name.toStdString();
        names << name;
    }
    EXPECT_EQ(OperationLogDao::KindName(QStringLiteral("Unknown")), QStringLiteral("Unknown"));
}

} // namespace
