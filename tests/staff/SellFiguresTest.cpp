/*
 * Checks EmployeeDao's sales figures per salesperson: month totals, the commission worked from
 * them, and the year, day and detail listings built as SQL. Sales are tied to the SysUser Id of a
 * staff login, and SetUp books a fixed set of them for two logins. Rows reads a statement's first
 * columns joined by '|'. Each listing ends with a total row marked by a 1 in its last column.
 */
#include "StaffFixture.h"

#include "dao/Commission.h"
#include "dao/EmployeeDao.h"
#include "dao/PdtStockDao.h"
#include "dao/SysDao.h"

#include <QSqlQuery>

#include <ostream>

namespace {

// Opens the statement on a new EmployeeDao and joins the first columns of each row; further
// columns are ignored.
QStringList Rows(const SqlStatement& statement, int columns) {
    EmployeeDao dao;
    QSqlQuery& query = dao.OpenSql(statement);
    QStringList rows;
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < columns; ++i)
            values << query.value(i).toString();
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

// Two salespeople; wang sells 3 x 10.50 on March 5th, 2 x 20 on March 31st
// (and returns one of them later), 1 x 7.25 on April 1st and 4 x 1 in March
// of the year before; li sells 9 x 100 in March.
class SellFiguresTest : public StaffFixture {
protected:
    void SetUp() override {
        StaffFixture::SetUp();
        BuildShop();
        // wang and li hold SysUser Ids, not employee Ids, because sales are booked under the
        // login.
        wang = NewLogin(NewEmployee(QStringLiteral("小王")), QStringLiteral("wang"));
        li = NewLogin(NewEmployee(QStringLiteral("小李")), QStringLiteral("li"));
        Sale(wang, QDate(2024, 3, 5), 3, 10.5);
        Sale(wang, QDate(2024, 3, 31), 2, 20);
        // This return on April 2nd reduces neither month's figures, as the month test expects.
        Return(wang, QDate(2024, 4, 2), 1, 20);
        Sale(wang, QDate(2024, 4, 1), 1, 7.25);
        Sale(wang, QDate(2023, 3, 9), 4, 1);
        Sale(li, QDate(2024, 3, 5), 9, 100);
    }
    qint64 wang = -1, li = -1;
};

// March gives 3 + 2 = 5 pieces for 3 x 10.50 + 2 x 20 = 71.50, with the April return not
// subtracted. April has only the 7.25 sale, the 2023 sale is left out, and February is zero.
TEST_F(SellFiguresTest, MonthFiguresCountSalesOfTheMonthEvenWhenReturned) {
    EmployeeDao dao;
    const EmployeeDao::MonthSell march = dao.GetEmployeeMonthSell(wang, 2024, 3);
    EXPECT_DOUBLE_EQ(march.PdtCount, 5);
    EXPECT_DOUBLE_EQ(march.SellAmount, 71.5);
    const EmployeeDao::MonthSell april = dao.GetEmployeeMonthSell(wang, 2024, 4);
    EXPECT_DOUBLE_EQ(april.PdtCount, 1);
    EXPECT_DOUBLE_EQ(april.SellAmount, 7.25);
    const EmployeeDao::MonthSell none = dao.GetEmployeeMonthSell(wang, 2024, 2);
    EXPECT_EQ(none.PdtCount, 0);
    EXPECT_EQ(none.SellAmount, 0);
    EXPECT_DOUBLE_EQ(dao.GetEmployeeMonthSell(li, 2024, 3).SellAmount, 900);
}

// Method name, percentage rate, amount per piece, and the commission expected on wang's March
// figures of 5 pieces for 71.50.
struct CommissionCase {
    const char* method;
    double rate, perPiece;
    double expected;
};

// Names the case in test listings (the default prints its bytes).
void PrintTo(const CommissionCase& c, std::ostream* os) {
    *os << c.method << " rate " << c.rate << " per piece " << c.perPiece;
}

class CommissionTest : public SellFiguresTest,
                       public ::testing::WithParamInterface<CommissionCase> {};

TEST_P(CommissionTest, MarchCommissionOfWang) {
    const CommissionCase& c = GetParam();
    const EmployeeDao::MonthSell march = EmployeeDao().GetEmployeeMonthSell(wang, 2024, 3);
    EXPECT_DOUBLE_EQ(Commission::CommissionOf(QString::fromLatin1(c.method), c.rate, c.perPiece,
                                              march.PdtCount, march.SellAmount),
                     c.expected);
}

// ByPdtCount pays 5 x 1.5 = 7.5. BySellAmount takes 5 percent of 71.50, which is 3.575 and is
// expected as 3.58. A zero rate or the NoAdd method pays nothing.
INSTANTIATE_TEST_SUITE_P(Methods, CommissionTest,
                         ::testing::Values(CommissionCase{"ByPdtCount", 5, 1.5, 7.5},
                                           CommissionCase{"BySellAmount", 5, 1.5, 3.58},
                                           CommissionCase{"BySellAmount", 0, 1.5, 0},
                                           CommissionCase{"NoAdd", 5, 1.5, 0}));

// Commission's method names must match ShortName values of the SalaryAddType codes in the
// database.
TEST_F(SellFiguresTest, TheMethodsAreTheDeliveredCodes) {
    QStringList shortNames;
    for (const CodeInfo& code : SysDao().GetCodes(QStringLiteral("SalaryAddType")))
        shortNames << code.ShortName;
    EXPECT_TRUE(shortNames.contains(Commission::ByPdtCount));
    EXPECT_TRUE(shortNames.contains(Commission::BySellAmount));
}

// Columns are month, pieces, amount, the month again and a total flag; the total row has an empty
// month, then 0 and 1. Its 6 pieces and 78.75 are March's 71.50 plus April's 7.25, with the 2023
// sale left out.
TEST_F(SellFiguresTest, YearListingHasTwelveMonthsAndTheTotal) {
    const QStringList rows = Rows(EmployeeDao::GetEmployeeYearSellSql(wang, 2024), 5);
    ASSERT_EQ(rows.size(), 13);
    EXPECT_EQ(rows[0], QStringLiteral("1|0|0|1|0"));
    EXPECT_EQ(rows[2], QStringLiteral("3|5|71.5|3|0"));
    EXPECT_EQ(rows[3], QStringLiteral("4|1|7.25|4|0"));
    EXPECT_EQ(rows[11], QStringLiteral("12|0|0|12|0"));
    EXPECT_EQ(rows[12], QStringLiteral("|6|78.75|0|1"));
}

// A year with no sales still yields all twelve months and the total, each shown as zeros.
TEST_F(SellFiguresTest, YearWithoutSalesListsZeros) {
    const QStringList rows = Rows(EmployeeDao::GetEmployeeYearSellSql(li, 2022), 3);
    ASSERT_EQ(rows.size(), 13);
    for (int month = 0; month < 12; ++month)
        EXPECT_EQ(rows[month], QStringLiteral("%1|0|0").arg(month + 1));
    EXPECT_EQ(rows[12], QStringLiteral("|0|0"));
}

// An extra 1 x 0.50 on March 5th joins that day, making 4 pieces for 31.50 + 0.50 = 32. Columns
// are month, day, pieces, amount and total flag.
TEST_F(SellFiguresTest, DayListingGroupsTheMonthsDays) {
    Sale(wang, QDate(2024, 3, 5), 1, 0.5);
    EXPECT_EQ(Rows(EmployeeDao::GetEmployeeDaySellSql(wang, 2024, 3), 5),
              (QStringList{QStringLiteral("3|5|4|32|0"), QStringLiteral("3|31|2|40|0"),
                           QStringLiteral("||6|72|1")}));
}

TEST_F(SellFiguresTest, DetailListsEverySaleEvenWithoutNames) {
    // A product that has left the catalogue.
    BaseDao().ExecSql(QStringLiteral("delete from ProductDefine where PdtCode = 'P0101'"));
    // P0102 has a style string and a catalogue entry, so its row shows both the name and the style
    // text.
    Stock(QStringLiteral("P0102"), QStringLiteral("3:12"), 5, 5, QDate(2024, 3, 1),
          QStringLiteral("红"));
    PdtStockDao::Sale sale;
    sale.PdtCode = QStringLiteral("P0102");
    sale.PdtStyleString = QStringLiteral("3:12");
    sale.PdtCount = 2;
    sale.PdtPrice = 8;
    sale.ActuallyIncome = 16;
    sale.SaleId = wang;
    sale.DecDate = QDate(2024, 3, 6);
    Dao().AddPdtDecRecord(sale);
    // Columns are code, name, style, pieces, amount and total flag. Sales are listed one per row
    // in date order: March 5th, 6th and 31st. li's sale and the April sale are left out. The total
    // is 3 + 2 + 2 = 7 pieces for 31.50 + 16 + 40 = 87.50.
    EXPECT_EQ(
        Rows(EmployeeDao::GetEmployeeSellDetailSql(wang, 2024, 3), 6),
        (QStringList{QStringLiteral("P0101|||3|31.5|0"), QStringLiteral("P0102|水壶|红|2|16|0"),
                     QStringLiteral("P0101|||2|40|0"), QStringLiteral("|||7|87.5|1")}));
}

} // namespace
