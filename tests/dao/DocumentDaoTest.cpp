/*
 * Checks DocumentDao, which posts a multi-line trade document (sale, purchase, client return or
 * supplier return) through the ledger, numbers it per kind and day, voids it with a reversal, and
 * loads it back for printing. The central test first posts the same lines one by one through
 * PdtStockDao in a transaction that is rolled back. It then posts the document and compares the
 * ledger rows; SpreadPaid gives each line its share of the paid amount in both paths. Other tests
 * compare the books before and after a void, check that refusals leave every table unchanged, and
 * check the printout's HTML.
 */
#include "dao/DocumentDao.h"
#include "core/documents/DocumentPrintout.h"
#include "dao/BooksDao.h"
#include "dao/DBMgr.h"
#include "dao/DbError.h"
#include "dao/LedgerCheck.h"
#include "dao/Money.h"
#include "dao/OperationLogDao.h"
#include "dao/StatisticsDao.h"
#include "dao/Transaction.h"
#include "support/LedgerFixture.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

#include <ostream>

// Lets gtest print QString values as text in failure messages.
static void PrintTo(const QString& text, std::ostream* os) {
    *os << text.toStdString();
}

namespace {

const QDate Day(2026, 3, 14);

// An empty style gives an empty style name; otherwise the name is "规格" followed by the style,
// matching the name SetUp stocks P0101 style 1 with.
DocumentLine Line(const char* code, const char* style, double count, double price,
                  double extra = 0) {
    return {QString::fromLatin1(code),
            QString::fromLatin1(style),
            style[0] ? QStringLiteral("规格") + QString::fromLatin1(style) : QString(),
            count,
            price,
            extra};
}

struct DocumentCase {
    const char* name;
    DocKind kind;
    int party; // index into the fixture's clients or suppliers; -1 a walk-in client
    QDate date;
    double paid;
    QList<DocumentLine> lines;
};

void PrintTo(const DocumentCase& c, std::ostream* os) {
    *os << c.name;
}

// The server's key counters move on even in a transaction that is rolled
// back (SQLite's roll back with it): Restore() sets them back as they stood,
// so rows written after a rollback compare with their keys.
class KeyCounters {
public:
    // Only on a server: reads every sequence of the current schema with its last value (0 for one
    // never used), and at least one must exist.
    KeyCounters() {
        if (!DbTest::OnServer())
            return;
        QSqlQuery query(DBMgr::Instance().GetConnection());
        EXPECT_TRUE(query.exec(QStringLiteral("select sequencename, coalesce(last_value, 0) from "
                                              "pg_sequences where schemaname = current_schema()")));
        while (query.next())
            counters_ << std::pair(query.value(0).toString(), query.value(1).toLongLong());
        EXPECT_FALSE(counters_.isEmpty());
    }
    void Restore() const {
        QSqlQuery query(DBMgr::Instance().GetConnection());
        // Not on a server the list is empty and nothing runs. setval with true makes the given
        // value the last one handed out, so a counter at 7 gives 8 next.
        for (const auto& [sequence, last] : counters_) {
            // An unused counter (0) starts again at 1.
            const QString sql =
                QStringLiteral("select setval('%1', %2, %3)")
                    .arg(sequence)
                    .arg(qMax<qint64>(last, 1))
                    .arg(last > 0 ? QStringLiteral("true") : QStringLiteral("false"));
            EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
        }
    }

private:
    // Each sequence's name with its last value when the object was made.
    QList<std::pair<QString, qint64>> counters_;
};

// A shop whose ledger rows can be read apart from the documents' own tables.
class DocumentFixture : public LedgerFixture {
protected:
    // Rows of the ledger's own tables (everything but the documents' tables).
    static QStringList LedgerRows() {
        // Matches dump rows of the three documents' tables and their sqlite_sequence rows, relying
        // on each row beginning with its table name and "|".
        static const QRegularExpression documentRow(
            QStringLiteral("^(TradeDoc|TradeDocLine|DocCounter)\\||^sqlite_sequence\\|(TradeDoc|"
                           "TradeDocLine|DocCounter)\\|"));
        QStringList rows = DumpTables();
        rows.removeIf([](const QString& row) { return documentRow.match(row).hasMatch(); });
        return rows;
    }

    // What the books show: stock rows holding something (a variant a voided
    // purchase brought in keeps an empty row), open balances, and every month's
    // profit table row and balance sheet of 2026 (money to the cent).
    static QStringList Books() {
        // Casting to numeric before rounding lets SQLite and the server give the same text.
        QStringList rows = RowTexts(SqlStatement(
            QStringLiteral("select PdtCode, PdtStyleString, round(cast(PdtCount as numeric), 6), "
                           "round(cast(PdtPrice as numeric), 6) from PdtCount where PdtCount <> "
                           "0 or PdtPrice <> 0 order by 1, 2")));
        rows << RowTexts(SqlStatement(
            QStringLiteral("select ClientId, SupplierId, round(cast(ShouldIncomeAmount as "
                           "numeric), 2) from ShouldIncomeAmount "
                           "where abs(ShouldIncomeAmount) >= 0.005 order by 1, 2")));
        rows << RowTexts(StatisticsDao::GetProfitTblSql(2026));
        for (int month = 1; month <= 12; ++month)
            rows << RowTexts(StatisticsDao::GetAssetsLiabilitiesSql(2026, 1, 2026, month));
        return rows;
    }
};

class DocumentPosting : public DocumentFixture, public ::testing::WithParamInterface<DocumentCase> {
protected:
    void SetUp() override {
        // Stock before any case: 20 of P0101 style 1 at 5.5 and 8 of P0102 at 12.25 on 10 January,
        // then 3 of P0103 at 7 on 1 February.
        DocumentFixture::SetUp();
        BuildShop();
        Stock(QStringLiteral("P0101"), QStringLiteral("1"), 20, 5.5, QDate(2026, 1, 10),
              QStringLiteral("规格1"));
        Stock(QStringLiteral("P0102"), QString(), 8, 12.25, QDate(2026, 1, 10));
        Stock(QStringLiteral("P0103"), QString(), 3, 7, QDate(2026, 2, 1));
    }

    Document Of(const DocumentCase& c) {
        Document d;
        d.Kind = c.kind;
        d.Date = c.date;
        const bool supplier = c.kind == DocKind::Purchase || c.kind == DocKind::SupplierReturn;
        d.PartyId = c.party < 0 ? -1 : (supplier ? Suppliers : Clients).at(c.party);
        d.ClientFromType = supplier ? -1 : 1;
        d.OperatorId = Operator;
        d.Rem = QStringLiteral("单据备注");
        d.Paid = c.paid;
        d.Lines = c.lines;
        return d;
    }
};

// The same lines posted one by one through the ledger, each with its share of
// the paid amount.
void PostOneByOne(PdtStockDao& ledger, const Document& d) {
    // One share per line, in line order.
    const QList<double> paid = DocumentDao::SpreadPaid(d.Kind, d.Lines, d.Paid);
    for (qsizetype i = 0; i < d.Lines.size(); ++i) {
        const DocumentLine& l = d.Lines[i];
        switch (d.Kind) {
        case DocKind::Sale:
            ledger.AddPdtDecRecord({l.PdtCode, l.PdtStyleString, l.Count, l.Price, l.ExtraPay,
                                    paid[i], d.OperatorId, d.Date, d.ClientFromType, d.PartyId,
                                    d.Rem});
            break;
        case DocKind::Purchase:
            // Purchases also carry the style name, and both supplier kinds pass the party before
            // the operator.
            ledger.AddPdtIncRecord({l.PdtCode, l.PdtStyleString, l.PdtStyleStringName, l.Count,
                                    l.Price, l.ExtraPay, paid[i], d.PartyId, d.OperatorId, d.Date,
                                    d.Rem});
            break;
        case DocKind::ClientReturn:
            ledger.AddClientPdtReturn({l.PdtCode, l.PdtStyleString, l.Count, l.Price, l.ExtraPay,
                                       paid[i], d.OperatorId, d.Date, d.ClientFromType, d.PartyId,
                                       d.Rem});
            break;
        case DocKind::SupplierReturn:
            ledger.AddSupplierPdtReturn({l.PdtCode, l.PdtStyleString, l.Count, l.Price, l.ExtraPay,
                                         paid[i], d.PartyId, d.OperatorId, d.Date, d.Rem});
            break;
        }
    }
}

TEST_P(DocumentPosting, EqualsPostingItsLinesOneByOne) {
    const DocumentCase& c = GetParam();
    const Document document = Of(c);
    QStringList oneByOne;
    // Read before the rolled-back posting, so the server's keys can be set back and the document's
    // rows get the same keys as the one-by-one rows.
    const KeyCounters counters;
    {
        Transaction undone; // rolled back: the shop is as before for the document
        PostOneByOne(Dao(), document);
        oneByOne = LedgerRows();
    }
    counters.Restore();
    const QStringList before = LedgerRows();
    // The one-by-one posting must have changed something, or equal rows afterwards would prove
    // nothing.
    ASSERT_NE(before, oneByOne);

    const PostedDocument posted = DocumentDao().Post(document);

    // The document wrote exactly the ledger rows that the separate postings wrote.
    EXPECT_EQ(LedgerRows(), oneByOne);
    double total = 0;
    for (const DocumentLine& line : c.lines)
        total += DocumentDao::LineTotal(c.kind, line);
    EXPECT_DOUBLE_EQ(posted.Total, RoundMoney(total));
    // For SalePaidAcrossTwoLinesOfThree, the lines total 57.9 (6 × 9.9 − 1.5), 60 and 15, so Total
    // is 132.9 and Open is 132.9 − 80 = 52.9.
    EXPECT_DOUBLE_EQ(posted.Open, RoundMoney(total - c.paid));
    // The first document of its kind and day gets sequence 1.
    EXPECT_EQ(posted.Number, DocumentDao::Number(c.kind, c.date, 1));
    EXPECT_EQ(
        Value(QStringLiteral("select DocNo from TradeDoc where Id = %1").arg(posted.Id)).toString(),
        posted.Number);
    EXPECT_DOUBLE_EQ(
        Value(QStringLiteral("select OpenAmount from TradeDoc where Id = %1").arg(posted.Id))
            .toDouble(),
        posted.Open);
    // Each line names the record it wrote, in order, and the records' paid
    // amounts add up to the document's.
    EXPECT_EQ(Count(QStringLiteral("TradeDocLine")), c.lines.size());
    // Reads the table named by one line; the join below then needs every line to match a record in
    // that one table.
    const QString table = Value(QStringLiteral("select RecordTable from TradeDocLine")).toString();
    const QString paidColumn = c.kind == DocKind::Sale || c.kind == DocKind::SupplierReturn
                                   ? QStringLiteral("ActuallyIncome")
                                   : QStringLiteral("ActuallyPay");
    // Each line's record is found by id and must hold the same product and the line's share of the
    // paid amount in the kind's paid column.
    EXPECT_EQ(Value(QStringLiteral("select count(*) from TradeDocLine l join %1 r on r.Id = "
                                   "l.RecordId and r.PdtCode = l.PdtCode and r.%2 = l.Paid")
                        .arg(table, paidColumn))
                  .toInt(),
              c.lines.size());
    EXPECT_EQ(LedgerCheck::Texts(LedgerCheck().Run()), QStringList());
}

TEST_P(DocumentPosting, VoidedOnItsDateLeavesTheBooksAsTheyWere) {
    const DocumentCase& c = GetParam();
    const QStringList before = Books();
    DocumentDao documents;
    const PostedDocument posted = documents.Post(Of(c));
    // The posting must change the books, or the comparison after the void would prove nothing.
    ASSERT_NE(Books(), before);

    const PostedDocument reversal =
        documents.Void(posted.Id, QStringLiteral("录错了"), c.date, Operator);

    EXPECT_EQ(Books(), before);
    EXPECT_EQ(LedgerCheck::Texts(LedgerCheck().Run()), QStringList());
    // The reversal is the second document of the same kind and day.
    EXPECT_EQ(reversal.Number, DocumentDao::Number(c.kind, c.date, 2));
    EXPECT_DOUBLE_EQ(reversal.Open, -posted.Open);
    // Linked both ways; the reversal's lines name records of the same table.
    EXPECT_EQ(Value(QStringLiteral("select DocState || ':' || VoidedBy from TradeDoc where Id = %1")
                        .arg(posted.Id))
                  .toString(),
              QStringLiteral("1:%1").arg(reversal.Id));
    EXPECT_EQ(Value(QStringLiteral("select DocState || ':' || ReversalOf from TradeDoc where Id = "
                                   "%1")
                        .arg(reversal.Id))
                  .toString(),
              QStringLiteral("2:%1").arg(posted.Id));
    // Each reversal line wrote a record of its own, so the records number twice the lines.
    EXPECT_EQ(Value(QStringLiteral("select count(distinct RecordId) from TradeDocLine")).toInt(),
              2 * c.lines.size());
}

const QDate Earlier(2026, 1, 20);

// In the first case, 80 covers the first line's 57.9 and 22.1 of the second line's 60, leaving the
// third unpaid. The backdated sale takes 5 of P0103 on 20 January, before its 3 arrive, and its
// second line totals 20 − 25 = −5. The purchase lines total 10 × 4.35 + 3.2 = 46.7 and 7 × 6.1 +
// 0.8 = 43.5, so 500 overpays 90.2 and the last line takes 453.3.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DocumentPosting,
    ::testing::Values(DocumentCase{"SalePaidAcrossTwoLinesOfThree",
                                   DocKind::Sale,
                                   0,
                                   Day,
                                   80,
                                   {Line("P0101", "1", 6, 9.9, 1.5), Line("P0102", "", 2, 30),
                                    Line("P0103", "", 1, 15)}},
                      DocumentCase{"WalkInSaleOfOneVariantTwiceFullyPaid",
                                   DocKind::Sale,
                                   -1,
                                   Day,
                                   110,
                                   {Line("P0101", "1", 10, 5), Line("P0101", "1", 12, 5)}},
                      DocumentCase{"SaleBackDatedIntoAnEarlierMonthBeyondStock",
                                   DocKind::Sale,
                                   1,
                                   Earlier,
                                   0,
                                   {Line("P0103", "", 5, 10), Line("P0102", "", 1, 20, 25)}},
                      DocumentCase{
                          "PurchaseWithExtraCostsOverpaid",
                          DocKind::Purchase,
                          0,
                          Day,
                          500,
                          {Line("P0101", "2", 10, 4.35, 3.2), Line("P0103", "", 7, 6.1, 0.8)}},
                      DocumentCase{"ClientReturnFullyPaid",
                                   DocKind::ClientReturn,
                                   0,
                                   Day,
                                   43,
                                   {Line("P0101", "1", 2, 9.9, 1), Line("P0102", "", 1, 22.2)}},
                      DocumentCase{"SupplierReturnUnpaid",
                                   DocKind::SupplierReturn,
                                   1,
                                   Day,
                                   0,
                                   {Line("P0101", "1", 3, 5.5, 0.5), Line("P0102", "", 2, 12.25)}}),
    [](const auto& test) { return std::string(test.param.name); });

using DocumentDaoTest = DocumentFixture;

// The kind is left unset, and the XS number at the end shows that it posts as a sale.
TEST_F(DocumentDaoTest, ARefusedLineLeavesNothingNotEvenANumber) {
    BuildShop();
    Stock(QStringLiteral("P0101"), QString(), 10, 5, QDate(2026, 1, 10));
    Document d;
    d.Date = Day;
    d.PartyId = Clients[0];
    d.OperatorId = Operator;
    // Each refused post must leave every table as it was, and the good post afterwards still gets
    // sequence 1, so no refused post used up a number.
    const QStringList before = DumpTables();
    for (const QList<DocumentLine>& lines :
         {QList<DocumentLine>{},
          QList<DocumentLine>{Line("P0101", "", 1, 10), Line("P09", "", 1, 10)},
          QList<DocumentLine>{Line("P0101", "", 1, 10), Line("P0101", "", -2, 10)},
          QList<DocumentLine>{Line("P01", "", 1, 10)}}) {
        d.Lines = lines;
        try {
            DocumentDao().Post(d);
            ADD_FAILURE() << "posted " << lines.size() << " lines";
        } catch (const DbError& e) {
            // Both two-line cases fail on their second line, and the message names that line.
            if (lines.size() == 2) {
                EXPECT_TRUE(e.Text().startsWith(QStringLiteral("第2行"))) << e.Text().toStdString();
            }
        }
        EXPECT_EQ(DumpTables(), before);
    }
    d.Lines = {Line("P0101", "", 1, 10)};
    EXPECT_EQ(DocumentDao().Post(d).Number, QStringLiteral("XS20260314-0001"));
}

TEST_F(DocumentDaoTest, NumbersRunPerKindAndDayWithoutGaps) {
    BuildShop();
    Stock(QStringLiteral("P0101"), QString(), 100, 5, QDate(2026, 1, 10));
    auto post = [&](DocKind kind, const QDate& date) {
        Document d;
        d.Kind = kind;
        d.Date = date;
        d.PartyId = kind == DocKind::Purchase ? Suppliers[0] : Clients[0];
        d.OperatorId = Operator;
        d.Lines = {Line("P0101", "", 1, 10)};
        return DocumentDao().Post(d).Number;
    };
    const QDate next = Day.addDays(1);
    // The third sale of 14 March gets 0003 although other kinds and another day were numbered in
    // between; the 15th starts again at 0001.
    EXPECT_EQ(
        (QStringList{post(DocKind::Sale, Day), post(DocKind::Sale, Day),
                     post(DocKind::Purchase, Day), post(DocKind::Sale, next),
                     post(DocKind::ClientReturn, Day), post(DocKind::SupplierReturn, Day),
                     post(DocKind::Sale, Day)}),
        (QStringList{"XS20260314-0001", "XS20260314-0002", "CG20260314-0001", "XS20260315-0001",
                     "XT20260314-0001", "CT20260314-0001", "XS20260314-0003"}));
    // Sequences wider than four digits are written in full.
    EXPECT_EQ(DocumentDao::Number(DocKind::Sale, Day, 12345), QStringLiteral("XS20260314-12345"));
}

TEST(DocumentPaid, IsSpreadOverTheLinesInOrderTheLastTakingTheRest) {
    const QList<DocumentLine> lines = {Line("A", "", 2, 10, 1), Line("B", "", 1, 3, 5),
                                       Line("C", "", 1, 7)};
    // Sale totals: 19, -2 (extra beyond the goods), 7.
    struct Case {
        double paid;
        QList<double> spread;
    } cases[] = {
        {0, {0, 0, 0}},    {10, {10, 0, 0}}, {19, {19, 0, 0}},     {24, {19, 0, 5}},
        {30, {19, 0, 11}}, {-4, {0, 0, -4}}, {19.995, {19, 0, 1}}, // the paid amount is taken to
                                                                   // the cent first
    };
    // Paid, taken to the cent, fills each line up to its total in order. A line with a negative
    // total gets nothing, and the last line takes whatever is left, even beyond its total or below
    // zero. For example, 24 gives 19 to A, 0 to B and 5 to C.
    for (const Case& c : cases)
        EXPECT_EQ(DocumentDao::SpreadPaid(DocKind::Sale, lines, c.paid), c.spread) << c.paid;
    // A purchase adds the extra cost: 21, 8, 7.
    EXPECT_EQ(DocumentDao::SpreadPaid(DocKind::Purchase, lines, 30), (QList<double>{21, 8, 1}));
}

} // namespace

namespace {

TEST_F(DocumentDaoTest, VoidedInALaterMonthTheReversalShowsInThatMonth) {
    BuildShop();
    Stock(QStringLiteral("P0101"), QString(), 10, 4, QDate(2026, 1, 10));
    Document d;
    d.Date = QDate(2026, 2, 5);
    d.PartyId = Clients[0];
    d.OperatorId = Operator;
    d.Paid = 20;
    d.Lines = {Line("P0101", "", 3, 10, 1)};
    DocumentDao documents;
    const qint64 id = documents.Post(d).Id;
    const QStringList stock =
        RowTexts(SqlStatement(QStringLiteral("select PdtCount, PdtPrice from PdtCount")));

    // Voided on 1 April, two months after the February sale.
    documents.Void(id, QStringLiteral("客户取消"), QDate(2026, 4, 1), Operator);

    // Profit 3 x (10 - 4) - 1 = 17 stays in February and -17 is booked in April.
    const QStringList profit = RowTexts(StatisticsDao::GetProfitTblSql(2026));
    // The profit table's rows run from January, so row 1 is February and row 3 is April.
    EXPECT_TRUE(profit.at(1).endsWith(QStringLiteral("|17.00"))) << profit.at(1).toStdString();
    EXPECT_TRUE(profit.at(3).endsWith(QStringLiteral("|-17.00"))) << profit.at(3).toStdString();
    // Stock is back to 10 at 4, after the sale had changed it.
    EXPECT_EQ(RowTexts(SqlStatement(QStringLiteral("select PdtCount, PdtPrice from PdtCount"))),
              QStringList{QStringLiteral("10.00|4.00")});
    EXPECT_NE(stock, QStringList{QStringLiteral("10.00|4.00")});
    EXPECT_EQ(LedgerCheck::Texts(LedgerCheck().Run()), QStringList());
    // The one entry is the void, holding the document's number before and the reversal's number
    // with the reason after; the posting added no entry.
    const QList<OperationLogEntry> log = OperationLogDao().Entries();
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0].Kind, OperationLogDao::DocumentVoid());
    EXPECT_EQ(log[0].Before, QStringLiteral("XS20260205-0001"));
    EXPECT_EQ(log[0].After, QStringLiteral("XS20260401-0001 (客户取消)"));
}

TEST_F(DocumentDaoTest, WhatCannotBeVoidedLeavesEverythingAsItWas) {
    BuildShop();
    Stock(QStringLiteral("P0101"), QString(), 10, 4, QDate(2026, 1, 10));
    Document d;
    d.Date = QDate(2026, 2, 5);
    d.PartyId = Clients[0];
    d.OperatorId = Operator;
    d.Lines = {Line("P0101", "", 1, 10)};
    DocumentDao documents;
    // closed is the 5 February sale, whose month is closed below.
    const qint64 closed = documents.Post(d).Id;
    d.Date = QDate(2026, 3, 5);
    const qint64 open = documents.Post(d).Id;
    // open is already voided, and reversal is its reversal.
    const qint64 reversal = documents.Void(open, QStringLiteral("重复"), d.Date, Operator).Id;
    // Closes February: the cases below show dates in it refused and dates in March allowed.
    BooksDao().CloseThrough(QDate(2026, 2, 1), Operator, QDate(2026, 3, 10));
    // A salesman: the seeded sales group holds no right to void.
    BaseDao().ExecSql(QStringLiteral("insert into SysUser (Id, UserName, UserIdInGroup, "
                                     "AuthGroupId) values (50, '小李', 7, 2)"));
    const qint64 salesman = 50;

    struct Case {
        qint64 id;
        const char* reason;
        QDate date;
        const char* message;
        // Defaults to the fixture's operator, who may void, as the last call shows.
        qint64 by = Operator;
    } cases[] = {
        {closed, "错", QDate(2026, 3, 10), "没有作废单据的权限", salesman},
        {open, "再来", QDate(2026, 3, 5), "已作废，不能再次作废"},
        {reversal, "再来", QDate(2026, 3, 5), "是冲销单据，不能作废"},
        {closed, "  ", QDate(2026, 3, 5), "请填写作废原因"},
        {closed, "错", QDate(2026, 2, 4), "作废日期不能早于单据日期"},
        {closed, "错", QDate(2026, 2, 5), "2026"}, // the closed month's refusal names it
        {9999, "错", QDate(2026, 3, 5), "单据不存在"},
    };
    // Every refusal is checked against the same dump, so none may change any table.
    const QStringList before = DumpTables();
    // A reason of spaces only counts as missing. 4 February, though in the closed month, is
    // refused as earlier than the document, so that check comes first.
    for (const Case& c : cases) {
        try {
            documents.Void(c.id, QString::fromUtf8(c.reason), c.date, c.by);
            ADD_FAILURE() << "voided " << c.id << " " << c.reason;
        } catch (const DbError& e) {
            EXPECT_TRUE(e.Text().contains(QString::fromUtf8(c.message))) << e.Text().toStdString();
        }
        EXPECT_EQ(DumpTables(), before);
    }
    // The closed month's document is reversed in an open month.
    EXPECT_NO_THROW(documents.Void(closed, QStringLiteral("错"), QDate(2026, 3, 10), Operator));
}

} // namespace

namespace {

TEST_F(DocumentDaoTest, AStoredDocumentPrintsItsLinesTotalsAndTheBalanceAfterIt) {
    BuildShop();
    // A client name with HTML characters, to check that the printout escapes it.
    const qint64 client = AddClient(QStringLiteral("<b>李&四</b>"));
    Stock(QStringLiteral("P0101"), QStringLiteral("1"), 10, 4, QDate(2026, 1, 10),
          QStringLiteral("红色"));
    Document d;
    d.Date = QDate(2026, 2, 5);
    d.PartyId = client;
    d.OperatorId = Operator;
    d.Paid = 15;
    // First sale: 3 × 10 − 1 = 29 and 8.5 make 37.5, with 15 paid.
    d.Lines = {Line("P0101", "1", 3, 10, 1), Line("P0102", "", 1, 8.5)};
    DocumentDao documents;
    const qint64 first = documents.Post(d).Id;
    d.Paid = 0;
    d.Lines = {Line("P0102", "", 2, 5)};
    // A second unpaid sale of 10, so the balance after it is 22.5 + 10 = 32.5.
    const qint64 second = documents.Post(d).Id;

    const StoredDocument stored = documents.Load(first);
    EXPECT_EQ(stored.Number, QStringLiteral("XS20260205-0001"));
    EXPECT_EQ(stored.PartyName, QStringLiteral("<b>李&四</b>"));
    ASSERT_EQ(stored.Lines.size(), 2);
    // Names come from the shop: P0101's product name with the style name 红色 given when it was
    // stocked.
    EXPECT_EQ(stored.Lines[0].ProductName + stored.Lines[0].StyleName, QStringLiteral("茶杯红色"));
    EXPECT_DOUBLE_EQ(stored.Lines[0].Amount, 29);
    EXPECT_DOUBLE_EQ(stored.Total, 37.5);
    EXPECT_DOUBLE_EQ(stored.BalanceAfter, 22.5); // 37.5 - 15, before the second sale
    EXPECT_DOUBLE_EQ(documents.Load(second).BalanceAfter, 32.5);

    // Both paper sizes must show the shop name and phone, the kind, the number, the escaped client
    // name, the totals, the balance and a line amount.
    for (auto paper : {DocumentPrintout::Paper::Receipt80mm, DocumentPrintout::Paper::A4}) {
        const QString html = DocumentPrintout::Html(
            stored, {QStringLiteral("小店"), QString(), QStringLiteral("123")}, paper);
        for (const char* text :
             {"小店", "电话: 123", "销售单", "XS20260205-0001", "&lt;b&gt;李&amp;四&lt;/b&gt;",
              "37.50", "15.00", "22.50", "客户欠款余额", "8.50"})
            EXPECT_TRUE(html.contains(QString::fromUtf8(text))) << text;
        EXPECT_FALSE(html.contains(QStringLiteral("<b>李"))) << "a name changed the layout";
    }

    // Voided on the document's own date.
    const PostedDocument reversal = documents.Void(first, QStringLiteral("退单"), d.Date, Operator);
    EXPECT_EQ(documents.Load(first).State, 1);
    EXPECT_EQ(documents.Load(first).LinkedNumber, reversal.Number);
    const StoredDocument back = documents.Load(reversal.Id);
    EXPECT_EQ(back.LinkedNumber, stored.Number);
    // The reversal takes back 22.5, leaving 32.5 − 22.5 = 10, the second sale.
    EXPECT_DOUBLE_EQ(back.BalanceAfter, 10); // the second sale's 10 stays open
    // The printed reversal names the document it reverses.
    EXPECT_TRUE(DocumentPrintout::Html(back, {}, DocumentPrintout::Paper::A4)
                    .contains(QStringLiteral("冲销 XS20260205-0001")));
}

} // namespace
