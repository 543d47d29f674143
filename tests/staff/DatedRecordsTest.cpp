/*
 * Checks that every dated write path keeps to one calendar from 1900-01-01 through 9999-12-31. The
 * paths range from stock postings and other income to attendance and planned working days. Kinds()
 * lists one writer per record kind, each taking only the date. The tests run every writer on dates
 * outside and at the edges of that range and judge the outcome by DumpTables snapshots. SetUp
 * builds the shop, stocks P0101 and registers the employee that the writers rely on.
 */
#include "StaffFixture.h"

#include "dao/DbError.h"
#include "dao/EmployeeDao.h"
#include "dao/SysDao.h"
#include "dao/WorkState.h"

#include <functional>
#include <vector>

namespace {

using Dao = PdtStockDao;

// One kind of posting or dated record, written on a given day.
struct Kind {
    // Label that SCOPED_TRACE shows when a check fails.
    const char* name;
    // Writes one record of this kind dated on its argument.
    std::function<void(const QDate&)> write;
};

class DatedRecordsTest : public StaffFixture {
protected:
    void SetUp() override {
        StaffFixture::SetUp();
        BuildShop();
        // 100 pieces of P0101 at 4 on a date inside the range, giving the writers a stocked
        // product to work on.
        Stock(QStringLiteral("P0101"), QString(), 100, 4, QDate(2026, 1, 5));
        employee = NewEmployee(QStringLiteral("小王"));
    }

    // Rebuilt on each call. Lambdas that use code capture it by value, since the local ends when
    // this function returns. They capture this for the fixture's helpers, Suppliers, Clients and
    // employee.
    std::vector<Kind> Kinds() {
        const QString code = QStringLiteral("P0101");
        return {
            {"purchase",
             [=, this](const QDate& date) {
                 Dao::Purchase p;
                 p.PdtCode = code;
                 p.IncCount = 2;
                 p.IncPrice = 5;
                 p.ActuallyPay = 10;
                 // First entry of the fixture's Suppliers.
                 p.SupplierId = Suppliers[0];
                 p.IncDate = date;
                 Dao().AddPdtIncRecord(p);
             }},
            {"return to supplier",
             [=, this](const QDate& date) {
                 Dao::SupplierReturn r;
                 r.PdtCode = code;
                 r.ReturnCount = 1;
                 r.ReturnPrice = 4;
                 r.ActuallyIncome = 4;
                 r.SupplierId = Suppliers[0];
                 r.ReturnDate = date;
                 Dao().AddSupplierPdtReturn(r);
             }},
            {"sale",
             [=, this](const QDate& date) {
                 Dao::Sale s;
                 s.PdtCode = code;
                 s.PdtCount = 1;
                 s.PdtPrice = 9;
                 s.ActuallyIncome = 9;
                 s.ClientId = Clients[0];
                 s.DecDate = date;
                 Dao().AddPdtDecRecord(s);
             }},
            {"client return",
             [=, this](const QDate& date) {
                 Dao::ClientReturn r;
                 r.PdtCode = code;
                 r.PdtCount = 1;
                 r.PdtPrice = 9;
                 r.ActuallyPay = 9;
                 r.ClientId = Clients[0];
                 r.ReturnDate = date;
                 Dao().AddClientPdtReturn(r);
             }},
            {"loss",
             [=, this](const QDate& date) {
                 Dao::Loss l;
                 l.PdtCode = code;
                 l.PdtCount = 1;
                 l.PdtPrice = 4;
                 l.LossDate = date;
                 Dao().AddPdtLoss(l);
             }},
            {"transfer in", [=, this](const QDate& date) { Stock(code, QString(), 3, 4, date); }},
            {"transfer out", [=, this](const QDate& date) { Stock(code, QString(), -3, 4, date); }},
            {"stock correction",
             [=, this](const QDate& date) {
                 Dao::Correction c;
                 // The correction names P0101's existing PdtCount row by its Id, read from the
                 // database.
                 c.Id = Value(QStringLiteral("select Id from PdtCount where PdtCode = 'P0101'"))
                            .toLongLong();
                 c.PdtCode = code;
                 c.PdtCount = 50;
                 c.PdtPrice = 4;
                 c.Date = date;
                 Dao().UpdatePdtCount(c);
             }},
            {"other income",
             [this](const QDate& date) {
                 // The income, expense and wage writers all go through AddOtherIncome. They differ
                 // in IncomeType, in the sign of the amount and, for the wage only, in EmployeeId.
                 Dao::OtherIncomeItem item;
                 item.IncomeType = 44;
                 item.IncomeAmount = 12.5;
                 item.IncomeDate = date;
                 Dao().AddOtherIncome(item);
             }},
            {"expense",
             [this](const QDate& date) {
                 Dao::OtherIncomeItem item;
                 item.IncomeType = 1;
                 item.IncomeAmount = -800;
                 item.IncomeDate = date;
                 Dao().AddOtherIncome(item);
             }},
            {"wage",
             [this](const QDate& date) {
                 Dao::OtherIncomeItem item;
                 item.IncomeType = 10;
                 item.IncomeAmount = -3000;
                 item.EmployeeId = employee;
                 item.IncomeDate = date;
                 Dao().AddOtherIncome(item);
             }},
            {"clock-in",
             [this](const QDate& date) {
                 // 08:30 and 18:30 keep the clock-in before the clock-out when both writers hit
                 // the same date.
                 EmployeeDao().WorkLogin(employee, QDateTime(date, QTime(8, 30)));
             }},
            {"clock-out",
             [this](const QDate& date) {
                 EmployeeDao().WorkLogout(employee, QDateTime(date, QTime(18, 30)));
             }},
            {"attendance state",
             [this](const QDate& date) {
                 EmployeeDao().SetWorkState(employee, date, WorkState::Leave);
             }},
            {"planned working days",
             [](const QDate& date) { SysDao().SetWorkDays(date.year(), 1, 20); }},
        };
    }

    qint64 employee = -1;
};

// Refused dates are an invalid QDate, a year before the common era, year 0, the day before
// 1900-01-01 and the day after 9999-12-31. Every writer must throw DbError on each and leave all
// tables as they were.
TEST_F(DatedRecordsTest, EveryPostingAndRecordRefusesDatesOutsideTheCalendarItKeeps) {
    const QDate refused[] = {QDate(), QDate(-44, 3, 15), QDate(0, 1, 1), QDate(1899, 12, 31),
                             QDate(10000, 1, 1)};
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        for (const QDate& date : refused) {
            SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
            const QStringList before = DumpTables();
            EXPECT_THROW(kind.write(date), DbError);
            EXPECT_EQ(DumpTables(), before);
        }
    }
}

// Each writer runs on both ends of the range and must change the tables; writes pile up across
// kinds within the test. The closing check reads min and max of IncDate as text, so both ends must
// be stored in the same sortable form as other days.
TEST_F(DatedRecordsTest, TheFirstAndLastDayOfTheCalendarAreTaken) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        for (const QDate& date : {QDate(1900, 1, 1), QDate(9999, 12, 31)}) {
            const QStringList before = DumpTables();
            EXPECT_NO_THROW(kind.write(date)) << date.toString(Qt::ISODate).toStdString();
            EXPECT_NE(DumpTables(), before);
        }
    }
    // They sort as text with every other day, so listings and month rows find them.
    EXPECT_EQ(Value(QStringLiteral("select min(IncDate) || ' ' || max(IncDate) from PdtIncRecord"))
                  .toString(),
              QStringLiteral("1900-01-01 9999-12-31"));
}

// Figures outside 0 to 31 throw DbError and leave the month unset, which reads back as -1; both
// ends of the range are stored.
TEST_F(DatedRecordsTest, PlannedWorkingDaysAreZeroToThirtyOne) {
    SysDao dao;
    for (int days : {-1, 32, 100}) {
        EXPECT_THROW(dao.SetWorkDays(2026, 2, days), DbError) << days;
        EXPECT_EQ(dao.GetWorkDays(2026, 2), -1) << days;
    }
    for (int days : {0, 31}) {
        dao.SetWorkDays(2026, 2, days);
        EXPECT_EQ(dao.GetWorkDays(2026, 2), days);
    }
}

} // namespace
