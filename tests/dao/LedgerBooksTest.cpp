// Books that reconcile: value a stock row gives up at a count of 0, counting
// differences, the period close and the opening cash.
#include "dao/BaseDao.h"
#include "dao/BooksDao.h"
#include "dao/DBMgr.h"
#include "dao/DbError.h"
#include "dao/LedgerCheck.h"
#include "dao/Money.h"
#include "dao/OperationLogDao.h"
#include "dao/PdtStockDao.h"
#include "dao/StatisticsDao.h"
#include "support/LedgerFixture.h"
#include "support/QtPrinters.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <functional>
#include <string>

namespace {

using Dao = PdtStockDao;

// Pins every date to 2025, the year for which the profit, balance sheet and cash statements below
// are queried.
QDate D(int month, int day) {
    return QDate(2025, month, day);
}

// Every row of a statement, "a|b|c", numbers in cents.
QStringList Rows(const SqlStatement& statement) {
    return RowTexts(statement);
}

// Wraps a UTF-8 query text without parameters in a SqlStatement.
QStringList Rows(const char* sql) {
    return Rows(SqlStatement(QString::fromUtf8(sql)));
}

// The profit table's row of a month of 2025.
QString ProfitOf(int month) {
    // Takes the row by position, so it relies on the profit table listing one row per month
    // starting in January; as the expected texts show, each row begins with its month number.
    return RowTexts(StatisticsDao::GetProfitTblSql(2025), 1).at(month - 1);
}

class LedgerBooksTest : public LedgerFixture {
protected:
    void SetUp() override {
        LedgerFixture::SetUp();
        // After the shop is seeded, a user in auth group 4 is added. The refusal tests rely on
        // this user not counting as a system administrator.
        BuildShop();
        // A second system user who is no administrator.
        BaseDao dao;
        dao.InsertRecord(QStringLiteral("SysUser"),
                         {QStringLiteral("UserName"), QStringLiteral("UserIdInGroup"),
                          QStringLiteral("AuthGroupId")},
                         {QStringLiteral("小王"), 1, 4});
        // Clerk keeps the new user's row id and stays -1 until SetUp reaches this line.
        Clerk = dao.LastInsertId();
    }

    // Pays the full amount, count times price plus extra, rounded to cents, and names no supplier,
    // so a purchase moves cash but leaves nothing owed.
    void Buy(const QString& code, double count, double price, const QDate& date, double extra = 0) {
        Dao::Purchase p;
        p.PdtCode = code;
        p.IncCount = count;
        p.IncPrice = price;
        p.ExtraPay = extra;
        p.ActuallyPay = RoundMoney(count * price + extra);
        p.IncDate = date;
        Dao().AddPdtIncRecord(p);
    }
    // Likewise takes the full sale amount in cash, from no client.
    void Sell(const QString& code, double count, double price, const QDate& date) {
        Dao::Sale s;
        s.PdtCode = code;
        s.PdtCount = count;
        s.PdtPrice = price;
        s.ActuallyIncome = RoundMoney(count * price);
        s.DecDate = date;
        Dao().AddPdtDecRecord(s);
    }
    // Looks up the stock row's Id by product code alone, so it assumes the code has a single stock
    // row; the correction is dated date and booked to Operator.
    void Correct(const QString& code, double count, double price, const QDate& date) {
        Dao::Correction c;
        c.Id = BaseDao()
                   .Scalar(SqlStatement(QStringLiteral("select Id from PdtCount where PdtCode = ?"),
                                        {code}))
                   .toLongLong();
        c.PdtCode = code;
        c.PdtCount = count;
        c.PdtPrice = price;
        c.Date = date;
        c.OperatorId = Operator;
        Dao().UpdatePdtCount(c);
    }

    qint64 Clerk = -1;
};

// Buy 10 at 10, sell 15 at 12 (cost booked 150), buy 5 at 8: the row went
// from -50 + 40 = -10 of value to 0. The margin is 180 - 140 = 40, not 30.
TEST_F(LedgerBooksTest, ACountLeftAtZeroBooksTheValueTheRowGivesUp) {
    Buy(QStringLiteral("P0101"), 10, 10, D(3, 1));
    Sell(QStringLiteral("P0101"), 15, 12, D(3, 2));
    Buy(QStringLiteral("P0101"), 5, 8, D(3, 3));
    // After the second purchase the count is 0, and the price is reset to 0 instead of being left
    // carrying the -10 of value.
    EXPECT_EQ(Rows("select PdtCount, PdtPrice from PdtCount"), QStringList{"0.00|0.00"});
    // The last column compares PostingId with the newest purchase's Id. A value of 1.00 means the
    // adjustment points at the purchase that emptied the row, dated 3 March.
    EXPECT_EQ(Rows("select AdjustDate, PdtCode, PdtStyleString, AdjustAmount, PostingTable, "
                   "PostingId = (select max(Id) from PdtIncRecord) from PdtCostAdjust"),
              QStringList{"2025-03-03|P0101||10.00|PdtIncRecord|1.00"});
    // For March, 180 of sales, -150 of booked cost and the 10.00 adjustment column add up to the
    // profit of 40 in the last column.
    EXPECT_EQ(ProfitOf(3), QStringLiteral("3|180.00|-150.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|"
                                          "10.00|0.00|40.00"));
    // The profit chart shows the profit table's figure.
    EXPECT_EQ(Rows(StatisticsDao::GetProfitByMonthSql(2025)).at(2), QStringLiteral("3.00|40.00"));
    // An empty list means LedgerCheck found no difference anywhere after these postings.
    EXPECT_EQ(LedgerCheck::Texts(LedgerCheck().Run()), QStringList());
}

// Postings that leave a count at 0 without losing value book nothing; a
// transfer out at another price than the cost does.
TEST_F(LedgerBooksTest, OnlyValueThatVanishesIsAdjusted) {
    // Each case posts into emptied stock and adjustment tables and lists the adjustment rows it
    // expects, as date, amount and posting table.
    struct Case {
        std::string name;
        std::function<void()> post;
        QStringList adjustments;
    };
    const Case cases[] = {
        {"SaleOfTheWholeStock",
         [this] {
             // Stock of 4 at 2.5 is worth 10, and selling all of it books 10 of cost, so the row
             // reaches 0 with no value left over.
             Stock(QStringLiteral("P0101"), QString(), 4, 2.5, D(1, 1));
             Sell(QStringLiteral("P0101"), 4, 9, D(1, 2));
         },
         {}},
        {"AveragingThroughNegativeStock",
         [this] {
             // The value goes from 50, to -50 after selling 10 at a cost of 10, to 70 after buying
             // 120 worth. The count ends at 5 rather than 0, so nothing is adjusted.
             Stock(QStringLiteral("P0101"), QString(), 5, 10, D(1, 1));
             Sell(QStringLiteral("P0101"), 10, 15, D(1, 2));
             Buy(QStringLiteral("P0101"), 10, 12, D(1, 3)); // 5 at 14
         },
         {}},
        {"TransferOutOfEverythingAtAnotherPrice",
         [this] {
             Stock(QStringLiteral("P0101"), QString(), 4, 2.5, D(1, 1));
             // A value of 10 less 12 transferred out leaves -2 at a count of 0; giving that up
             // books +2 on the transfer's date.
             Stock(QStringLiteral("P0101"), QString(), -4, 3, D(1, 9)); // 12 out of 10 held
         },
         {"2025-01-09|2.00|PdtChange"}},
        {"PurchaseWithExtraCostIntoADeficit",
         [this] {
             // A purchase of 2 at 3 plus 0.50 extra brings 6.50 of value into a count of -2 held
             // at no value. The count ends at 0 holding 6.50, which is booked as -6.50 on the
             // purchase's date.
             Sell(QStringLiteral("P0102"), 2, 5, D(1, 2)); // -2 at 0
             Buy(QStringLiteral("P0102"), 2, 3, D(1, 5), 0.5);
         },
         {"2025-01-05|-6.50|PdtIncRecord"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the stock rows keeps each case from starting with the count the previous case
        // left behind.
        BaseDao().ExecSql(QStringLiteral("delete from PdtCostAdjust"));
        BaseDao().ExecSql(QStringLiteral("delete from PdtCount"));
        c.post();
        EXPECT_EQ(Rows("select AdjustDate, AdjustAmount, PostingTable from PdtCostAdjust"),
                  c.adjustments);
    }
}

// A stock correction's change of value is a counting difference in the
// profit table, in the month of the count.
TEST_F(LedgerBooksTest, AStockCorrectionIsACountingDifference) {
    // Stock of 10 at 3.50 is worth 35. Correcting to 8 at 3.50 gives 28, a difference of -7; then
    // 9 at 4 gives 36, a difference of +8. Both corrections fall in May and are booked to
    // Operator, whose id is 1.
    Stock(QStringLiteral("P0101"), QString(), 10, 3.5, D(4, 1));
    Correct(QStringLiteral("P0101"), 8, 3.5, D(5, 20));
    Correct(QStringLiteral("P0101"), 9, 4, D(5, 21));
    EXPECT_EQ(Rows("select CorrectDate, OldCount, OldPrice, NewCount, NewPrice, DiffAmount, "
                   "OperatorId from PdtCountCorrect order by Id"),
              (QStringList{"2025-05-20|10.00|3.50|8.00|3.50|-7.00|1.00",
                           "2025-05-21|8.00|3.50|9.00|4.00|8.00|1.00"}));
    // May's counting differences net to -7 + 8 = 1, which is the month's whole profit.
    EXPECT_EQ(ProfitOf(5), QStringLiteral("5|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|"
                                          "1.00|1.00"));
    EXPECT_EQ(LedgerCheck::Texts(LedgerCheck().Run()), QStringList());
}

// --- period close

TEST_F(LedgerBooksTest, ClosingAndReopeningAreAnAdministratorsLoggedActs) {
    BooksDao books;
    // An invalid date means no month has been closed yet.
    EXPECT_FALSE(books.ClosedThrough().isValid());
    const QDate today(2025, 6, 10);
    // Closing through any day closes its whole month: 14 March closes the books through 31 March.
    books.CloseThrough(D(3, 14), Operator, today);
    EXPECT_EQ(books.ClosedThrough(), D(3, 31));
    books.CloseThrough(D(5, 1), Operator, today);
    EXPECT_EQ(books.ClosedThrough(), D(5, 31));

    // Each refusal must throw DbError with exactly its text and leave every table as it was, the
    // operation log included.
    struct Refusal {
        std::string name;
        std::function<void()> act;
        QString text;
    };
    // NotAnAdministrator asks to close May 2024, which already lies inside the closed months, yet
    // it gets the administrator message, so the user is checked before the date. User 99 exists
    // nowhere and is refused the same way.
    const Refusal refusals[] = {
        {"MonthNotOver", [&] { books.CloseThrough(D(6, 1), Operator, today); },
         "2025年6月还没有结束，不能结账！"},
        {"AlreadyClosed", [&] { books.CloseThrough(D(4, 1), Operator, today); },
         "账目已结账至 2025-05-31，2025年4月已在其中！"},
        {"NotAnAdministrator", [&] { books.CloseThrough(D(5, 1).addMonths(-12), Clerk, today); },
         "只有系统管理员才能结账、反结账或修改期初现金！"},
        {"ClerkReopens", [&] { books.ReopenFrom(D(5, 1), Clerk); },
         "只有系统管理员才能结账、反结账或修改期初现金！"},
        {"UnknownUser", [&] { books.ReopenFrom(D(5, 1), 99); },
         "只有系统管理员才能结账、反结账或修改期初现金！"},
        {"ReopenAnOpenMonth", [&] { books.ReopenFrom(D(6, 1), Operator); },
         "2025年6月没有结账（账目结账至：2025-05-31），无需反结账！"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        const QStringList before = DumpTables();
        try {
            r.act();
            ADD_FAILURE() << "not refused";
        } catch (const DbError& e) {
            EXPECT_EQ(e.Text(), r.text);
        }
        EXPECT_EQ(DumpTables(), before);
    }

    // Reopening from a day in April reopens that whole month and every later one, which moves the
    // close back to 31 March.
    books.ReopenFrom(D(4, 15), Operator);
    EXPECT_EQ(books.ClosedThrough(), D(3, 31));
    QStringList log;
    // There is one entry for each successful close or reopen and none for the refusals. Each entry
    // shows the user id, user name, kind, and the closed-through state before and after.
    for (const OperationLogEntry& e : OperationLogDao().Entries())
        log << QStringLiteral("%1 %2 %3 %4 → %5")
                   .arg(e.UserId)
                   .arg(e.UserName, OperationLogDao::KindName(e.Kind), e.Before, e.After);
    EXPECT_EQ(log, (QStringList{"1 Admin 结账 未结账 → 2025-03-31",
                                "1 Admin 结账 2025-03-31 → 2025-05-31",
                                "1 Admin 反结账 2025-05-31 → 2025-03-31"}));
}

// Nothing can be booked into a closed month, by any posting; the message
// names the closing date and nothing is written.
TEST_F(LedgerBooksTest, PostingsIntoAClosedMonthAreRefused) {
    // Closing through February on 1 March is allowed because February is over. The variable closed
    // is the last closed day and open is the first day after it.
    Stock(QStringLiteral("P0101"), QString(), 10, 2, D(1, 5));
    BooksDao().CloseThrough(D(2, 1), Operator, D(3, 1));
    const QDate closed = D(2, 28), open = D(3, 1);

    struct Posting {
        std::string name;
        std::function<void(PdtStockDao&, const QDate&)> post;
    };
    const Posting postings[] = {
        {"Purchase",
         [](PdtStockDao& d, const QDate& date) {
             Dao::Purchase p;
             p.PdtCode = QStringLiteral("P0101");
             p.IncCount = 1;
             p.IncPrice = 2;
             p.ActuallyPay = 2;
             p.IncDate = date;
             d.AddPdtIncRecord(p);
         }},
        {"Sale",
         [](PdtStockDao& d, const QDate& date) {
             Dao::Sale s;
             s.PdtCode = QStringLiteral("P0101");
             s.PdtCount = 1;
             s.PdtPrice = 5;
             s.ActuallyIncome = 5;
             s.DecDate = date;
             d.AddPdtDecRecord(s);
         }},
        {"ClientReturn",
         [](PdtStockDao& d, const QDate& date) {
             Dao::ClientReturn r;
             r.PdtCode = QStringLiteral("P0101");
             r.PdtCount = 1;
             r.PdtPrice = 5;
             r.ActuallyPay = 5;
             r.ReturnDate = date;
             d.AddClientPdtReturn(r);
         }},
        {"SupplierReturn",
         [](PdtStockDao& d, const QDate& date) {
             Dao::SupplierReturn r;
             r.PdtCode = QStringLiteral("P0101");
             r.ReturnCount = 1;
             r.ReturnPrice = 2;
             r.ActuallyIncome = 2;
             r.ReturnDate = date;
             d.AddSupplierPdtReturn(r);
         }},
        {"Loss",
         [](PdtStockDao& d, const QDate& date) {
             Dao::Loss l;
             l.PdtCode = QStringLiteral("P0101");
             l.PdtCount = 1;
             l.PdtPrice = 2;
             l.LossDate = date;
             d.AddPdtLoss(l);
         }},
        {"Transfer",
         [](PdtStockDao& d, const QDate& date) {
             Dao::Transfer t;
             t.PdtCode = QStringLiteral("P0101");
             t.PdtCount = -1;
             t.PdtPrice = 2;
             t.ChangeDate = date;
             d.AddPdtChange(t);
         }},
        {"Correction",
         [](PdtStockDao& d, const QDate& date) {
             Dao::Correction c;
             // Only P0101 has a stock row here, so the unfiltered query finds its Id.
             c.Id = BaseDao()
                        .Scalar(SqlStatement(QStringLiteral("select Id from PdtCount")))
                        .toLongLong();
             c.PdtCode = QStringLiteral("P0101");
             c.PdtCount = 9;
             c.PdtPrice = 2;
             c.Date = date;
             d.UpdatePdtCount(c);
         }},
        {"Expense",
         [](PdtStockDao& d, const QDate& date) {
             Dao::OtherIncomeItem item;
             item.IncomeDate = date;
             item.IncomeType = 1;
             item.IncomeAmount = -20;
             d.AddOtherIncome(item);
         }},
        {"Income",
         [](PdtStockDao& d, const QDate& date) {
             Dao::OtherIncomeItem item;
             item.IncomeDate = date;
             item.IncomeType = 41;
             item.IncomeAmount = 20;
             d.AddOtherIncome(item);
         }},
    };
    for (const Posting& p : postings) {
        SCOPED_TRACE(p.name);
        // Each kind of posting is tried on the last closed day and on a day early in the closed
        // months. Both attempts must be refused without writing anything.
        for (const QDate& date : {closed, D(1, 1)}) {
            const QStringList before = DumpTables();
            try {
                p.post(Dao(), date);
                ADD_FAILURE() << "booked into " << date.toString(Qt::ISODate).toStdString();
            } catch (const DbError& e) {
                EXPECT_EQ(e.Text(), QStringLiteral("账目已结账至 2025-02-28，不能录入或更改 %1 "
                                                   "的数据！如需更正，请由系统管理员反结账。")
                                        .arg(date.toString(Qt::ISODate)));
            }
            EXPECT_EQ(DumpTables(), before);
        }
        // The same posting on the first open day goes through. These postings accumulate across
        // kinds, which the final check covers.
        EXPECT_NO_THROW(p.post(Dao(), open));
    }
    EXPECT_EQ(LedgerCheck::Texts(LedgerCheck().Run()), QStringList());
}

// A back-dated posting after the close rolls forward into the later months
// only: the closed months' stock value and balances stay as they were.
TEST_F(LedgerBooksTest, RollForwardNeverTouchesClosedMonths) {
    // Sets up 10 at 2 of stock, then two sales of 1 at 5 to the first client, in February and in
    // May, with no income set, before closing the books through February.
    Stock(QStringLiteral("P0101"), QString(), 10, 2, D(1, 5));
    Dao::Sale sale;
    sale.PdtCode = QStringLiteral("P0101");
    sale.PdtCount = 1;
    sale.PdtPrice = 5;
    sale.ClientId = Clients[0];
    sale.DecDate = D(2, 10);
    Dao().AddPdtDecRecord(sale);
    sale.DecDate = D(5, 10);
    Dao().AddPdtDecRecord(sale);
    BooksDao().CloseThrough(D(2, 1), Operator, D(6, 1));
    // The closed months' balance sheet and the first two profit rows are kept for comparison after
    // the back-dated postings.
    const QStringList closedSheet = Rows(StatisticsDao::GetAssetsLiabilitiesSql(2025, 1, 2025, 2));
    const QStringList closedProfit = Rows(StatisticsDao::GetProfitTblSql(2025)).mid(0, 2);

    // Dated 1 March, the first open day, so the sale is allowed, but it lands before the May sale
    // already posted.
    sale.DecDate = D(3, 1);
    Dao().AddPdtDecRecord(sale);
    Buy(QStringLiteral("P0101"), 4, 3, D(3, 2));
    EXPECT_EQ(Rows(StatisticsDao::GetAssetsLiabilitiesSql(2025, 1, 2025, 2)), closedSheet);
    EXPECT_EQ(Rows(StatisticsDao::GetProfitTblSql(2025)).mid(0, 2), closedProfit);
    // March is 18, less 2 for the sale at a cost of 2, plus 12 for 4 at 3, giving 28. May moves by
    // the same net +10, from 16 to 26. January and February stay at 20 and 18, and there is no
    // April row because nothing was posted in April.
    EXPECT_EQ(Rows("select CostYear, CostMonth, PdtPrice from PdtCost order by 1, 2"),
              (QStringList{"2025.00|1.00|20.00", "2025.00|2.00|18.00", "2025.00|3.00|28.00",
                           "2025.00|5.00|26.00"}));
    // What the client owes rises by 5 from March on, reaching 10 in March and 15 in May; the
    // closed February snapshot stays at 5.
    EXPECT_EQ(Rows("select ShouldIncomeMonth, ShouldIncomeAmount from ShouldIncomeHistory "
                   "order by 1"),
              (QStringList{"2.00|5.00", "3.00|10.00", "5.00|15.00"}));
}

// --- opening cash

TEST_F(LedgerBooksTest, OpeningCashIsTheStartOfTheCashHeld) {
    BooksDao books;
    // Before anything is set, the opening cash is 0 with no date.
    EXPECT_EQ(books.GetOpeningCash().Amount, 0);
    EXPECT_FALSE(books.GetOpeningCash().Date.isValid());
    Sell(QStringLiteral("P0101"), 1, 30, D(1, 20));  // before the opening date
    Sell(QStringLiteral("P0101"), 2, 25, D(2, 10));  // 50 in
    Buy(QStringLiteral("P0101"), 1, 12.5, D(3, 31)); // 12.50 out

    struct Case {
        OpeningCashInfo opening;
        QStringList cash; // at the end of January, February, March, April
    };
    // Without a date, the amount is added to all cash since the books began: 30, then 30 + 50,
    // then 80 - 12.50, then nothing more in April. With 1 February, 1000 is what is held at the
    // start of February, so January ends at 1000. With 1 April, March ends at 1000 and earlier
    // months are worked back: 1000 + 12.50, then 1012.50 - 50.
    const Case cases[] = {
        {{0, QDate()}, {"30.00", "80.00", "67.50", "67.50"}},
        {{1000, QDate()}, {"1030.00", "1080.00", "1067.50", "1067.50"}},
        // 1000 held on 1 February, the January sale in it already.
        {{1000, D(2, 1)}, {"1000.00", "1050.00", "1037.50", "1037.50"}},
        // Held on 1 April: the cash before follows back from it.
        {{1000, D(4, 1)}, {"962.50", "1012.50", "1000.00", "1000.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(BooksDao::OpeningCashText(c.opening).toStdString());
        // Each setting logs one entry, so the four cases leave four. The first entry's before text
        // shows the starting state.
        books.SetOpeningCash(c.opening, Operator);
        const OpeningCashInfo stored = books.GetOpeningCash();
        EXPECT_EQ(stored.Amount, c.opening.Amount);
        EXPECT_EQ(stored.Date, c.opening.Date);
        QStringList cash;
        for (int month = 1; month <= 4; ++month)
            cash << Rows(StatisticsDao::GetCashPositionSql(2025, month, stored)).front();
        EXPECT_EQ(cash, c.cash);
    }
    const QList<OperationLogEntry> log = OperationLogDao().Entries();
    ASSERT_EQ(log.size(), 4);
    EXPECT_EQ(log[0].Before, QStringLiteral("0.00（账簿开始）"));
    EXPECT_EQ(log[2].After, QStringLiteral("1000.00（2025-02-01）"));

    // Closed months' balance sheets must not move: no change while closed.
    books.CloseThrough(D(1, 1), Operator, D(6, 1));
    try {
        books.SetOpeningCash({5, QDate()}, Operator);
        ADD_FAILURE() << "changed while closed";
    } catch (const DbError& e) {
        EXPECT_EQ(e.Text(), QStringLiteral("账目已结账至 2025-01-31，修改期初现金会改变已结账"
                                           "月份的资产负债表。请先反结账，再修改期初现金。"));
    }
    // The refused change left the 1000 set by the last case.
    EXPECT_EQ(books.GetOpeningCash().Amount, 1000);
    // A non-administrator is refused as well.
    EXPECT_THROW(books.SetOpeningCash({5, QDate()}, Clerk), DbError);
}

} // namespace

TEST_F(LedgerBooksTest, WithoutNegativeStockNothingTakesACountBelowZero) {
    Stock(QStringLiteral("P0101"), QString(), 10, 4, D(1, 5));
    BooksDao books;
    // Negative stock is allowed until an administrator turns it off; the clerk's attempt is
    // refused.
    EXPECT_TRUE(books.AllowsNegativeStock());
    EXPECT_THROW(books.SetAllowNegativeStock(false, Clerk), DbError);
    books.SetAllowNegativeStock(false, Operator);
    EXPECT_FALSE(books.AllowsNegativeStock());

    Dao::Sale sale;
    sale.PdtCode = QStringLiteral("P0101");
    sale.PdtPrice = 9;
    sale.DecDate = D(2, 1);
    Dao::SupplierReturn back;
    back.PdtCode = sale.PdtCode;
    back.ReturnPrice = 4;
    back.SupplierId = Suppliers[0];
    back.ReturnDate = D(2, 1);
    Dao::Loss loss;
    loss.PdtCode = sale.PdtCode;
    loss.LossDate = D(2, 1);
    Dao::Transfer out;
    out.PdtCode = sale.PdtCode;
    out.ChangeDate = D(2, 1);
    // The four ways of taking stock out are a sale, a supplier return, a loss and a transfer with
    // a negative count.
    const std::function<void(double)> takes[] = {
        [&](double n) {
            sale.PdtCount = n;
            sale.ActuallyIncome = n * 9;
            Dao().AddPdtDecRecord(sale);
        },
        [&](double n) {
            back.ReturnCount = n;
            back.ActuallyIncome = n * 4;
            Dao().AddSupplierPdtReturn(back);
        },
        [&](double n) {
            loss.PdtCount = n;
            Dao().AddPdtLoss(loss);
        },
        [&](double n) {
            out.PdtCount = -n;
            Dao().AddPdtChange(out);
        },
    };
    for (const auto& take : takes) {
        const QStringList before = DumpTables();
        try {
            // 10.5 is just above the 10 held. Each refusal names the current stock and writes
            // nothing.
            take(10.5);
            ADD_FAILURE() << "took 10.5 of 10";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.Text().contains(QStringLiteral("当前库存 10"))) << e.Text().toStdString();
        }
        EXPECT_EQ(DumpTables(), before);
    }
    // What stock holds may go, down to exactly 0.
    takes[0](4);
    // With the earlier sale of 4, this loss of 6 takes the count from 10 to exactly 0, which is
    // allowed.
    takes[2](6);
    EXPECT_EQ(Rows("select PdtCount from PdtCount"), QStringList{"0.00"});
    // Turned on again, the count may go below 0 as before.
    books.SetAllowNegativeStock(true, Operator);
    // With negative stock allowed again, one more sale takes the count to -1.
    EXPECT_NO_THROW(takes[0](1));
    EXPECT_EQ(Rows("select PdtCount from PdtCount"), QStringList{"-1.00"});
    const QList<OperationLogEntry> log = OperationLogDao().Entries();
    // There are two entries, for switching off and switching back on. The first entry's before and
    // after texts read "allowed" then "not allowed".
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0].Kind, OperationLogDao::NegativeStock());
    EXPECT_EQ(log[0].Before + log[0].After, QStringLiteral("允许不允许"));
}
