/*
 * Tests the trade document form, where sales, purchases and returns are typed as several lines and
 * posted as one document. SetUp stocks two shirt variants and a jacket. Open makes and shows a
 * form of the given type, form_ holds it, and TearDown drops it before the fixture's teardown.
 * Line types the line fields and presses Enter, and PostByKeys posts with Ctrl+Enter. Header and
 * Records read back a posted document and the ledger rows its lines point at, so a posting made by
 * the form can be compared field by field with the same document posted directly through
 * DocumentDao.
 */
#include "TradingFormsFixture.h"

#include "dao/BaseDao.h"
#include "dao/BooksDao.h"
#include "dao/DocumentDao.h"
#include "shell/TPdtTreeFrm.h"
#include "shell/TQryFrm.h"
#include "trading/TDocumentViewFrm.h"
#include "trading/TTradeDocFrm.h"

#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace {

class TradeDocFrmTest : public TradingFormsFixture {
protected:
    void SetUp() override {
        TradingFormsFixture::SetUp();
        Stock(QStringLiteral("P0101"), ShirtStyle(cat.Red, cat.M), 20, 5, Today);
        Stock(QStringLiteral("P0101"), ShirtStyle(cat.Blue, cat.L), 10, 6, Today);
        Stock(QStringLiteral("P010201"), JacketStyle(cat.M), 5, 40, Today);
        Shown();
    }

    // A jacket style is the size attribute's id and the value id joined by a colon, e.g. "<size
    // id>:<M id>".
    QString JacketStyle(qint64 size) const {
        return QStringLiteral("%1:%2").arg(cat.Size.Id).arg(size);
    }

    void TearDown() override {
        form_.reset();
        TradingFormsFixture::TearDown();
    }

    template <class Form> Form& Open() {
        form_ = std::make_unique<Form>();
        form_->show();
        // The cast holds because form_ was just made as a Form.
        return static_cast<Form&>(*form_);
    }

    // Types a line into the line fields and presses Enter in `enterIn`.
    static void Line(TTradeDocFrm& form, const QString& code, const QString& count,
                     const QString& price, const QString& extra, QLineEdit* enterIn = nullptr) {
        // A null code leaves the code box as it is, so a product chosen in the tree or set
        // beforehand is used.
        if (!code.isNull())
            Type(form.CodeBox(), code);
        Type(form.CountBox(), count);
        Type(form.PriceBox(), price);
        Type(form.ExtraBox(), extra);
        // Enter goes to the extra box unless another box is named, which lets tests show that
        // Enter works from each box.
        QTest::keyClick(enterIn ? enterIn : form.ExtraBox(), Qt::Key_Return);
    }

    static void PostByKeys(TTradeDocFrm& form) {
        QTest::keyClick(form.PaidBox(), Qt::Key_Return, Qt::ControlModifier);
    }

    // Every column but the Id of the ledger records a document's lines point at, in line order.
    static QStringList Records(qint64 documentId) {
        BaseDao dao;
        QList<QStringList> lines;
        QSqlQuery& query = dao.OpenSql(SqlStatement(
            QStringLiteral("select RecordTable, RecordId, LineNumber, PdtCode, PdtStyleString, "
                           "LineCount, LinePrice, ExtraPay, Paid from TradeDocLine where DocId = "
                           "? order by LineNumber"),
            {documentId}));
        // Every line is read, in line order, before any record is looked up, so the line query is
        // finished before the same dao opens the next statement.
        while (query.next()) {
            QStringList cells;
            for (int i = 0; i < query.record().count(); ++i)
                cells << query.value(i).toString();
            lines << cells;
        }
        QStringList rows;
        for (QStringList cells : lines) {
            // RecordTable and RecordId are taken off the front: the table name leads the output
            // row and the id is used only for the lookup.
            const QString table = cells.takeFirst();
            const QString id = cells.takeFirst();
            QSqlQuery& record = dao.OpenSql(
                SqlStatement(QStringLiteral("select * from %1 where Id = ?").arg(table), {id}));
            // When no record matches, the row holds only the line's own columns.
            if (record.next())
                for (int i = 0; i < record.record().count(); ++i)
                    if (record.record().fieldName(i) != QStringLiteral("Id"))
                        cells << record.value(i).toString();
            rows << table + QLatin1Char('|') + cells.join(QLatin1Char('|'));
        }
        return rows;
    }

    static QString Header(qint64 documentId) {
        // Neither Id nor DocNo is selected, so two postings with equal content on the same day
        // give the same string.
        return Value(QStringLiteral("select DocKind || '|' || DocDate || '|' || ClientId || '|' || "
                                    "SupplierId || '|' || ClientFromType || '|' || OperatorId || "
                                    "'|' || Rem || '|' || Total || '|' || Paid || '|' || "
                                    "OpenAmount || '|' || DocState from TradeDoc where Id = %1")
                         .arg(documentId))
            .toString();
    }

    std::unique_ptr<TTradeDocFrm> form_;
};

TEST_F(TradeDocFrmTest, AThreeLineSaleByKeysStoresWhatTheDocumentPostingStores) {
    TSaleDocFrm& form = Open<TSaleDocFrm>();
    // From the tree, by code, and by code with another variant.
    Choose(form, QStringLiteral("P0101"));
    EXPECT_EQ(form.CodeBox()->text(), "P0101");
    Line(form, QString(), "2", "30", "1");
    EXPECT_EQ(form.focusWidget(), form.CodeBox());
    EXPECT_TRUE(form.CodeBox()->text().isEmpty());
    // By name, as the completion offers it.
    ASSERT_NE(form.CodeBox()->completer(), nullptr);
    // The completer is driven directly: the prefix must give the jacket's code and name, which are
    // then put into the code box as if picked.
    form.CodeBox()->completer()->setCompletionPrefix(QStringLiteral("夹"));
    ASSERT_EQ(form.CodeBox()->completer()->currentCompletion(), QStringLiteral("P010201 夹克"));
    form.CodeBox()->setText(form.CodeBox()->completer()->currentCompletion());
    Line(form, QString(), "1", "88", "0", form.PriceBox());
    // A code typed for a product with variants takes its default variant.
    Line(form, "P0101", "3", "25", "0");
    ASSERT_EQ(form.Lines().size(), 3);
    // The third line came from the code with the default variant; change it to blue L.
    form.DeleteLine(2);
    Choose(form, QStringLiteral("P0101"));
    Pick(form.Qry()->StyleLists().at(0), QStringLiteral("蓝"));
    Pick(form.Qry()->StyleLists().at(1), QStringLiteral("L"));
    Line(form, QString(), "3", "25", "0", form.CountBox());
    EXPECT_EQ(Shown(), QStringList{});

    ASSERT_EQ(form.LineGrid()->rowCount(), 3);
    EXPECT_EQ(form.LineGrid()->item(1, 0)->text(), "P010201");
    // Column 6 holds the line amount, where the extra cost lowers it: 2 × 30 − 1 = 59.
    EXPECT_EQ(form.LineGrid()->item(0, 6)->text(), "59");
    // 59 + 88 + 3 × 25 = 222, and the paid box follows the total.
    EXPECT_EQ(form.TotalBox()->text(), "222");
    EXPECT_EQ(form.PaidBox()->text(), "222");
    form.VipButton()->setChecked(true);
    Pick(form.PartyList(), QStringLiteral("张三"));
    Type(form.PaidBox(), "100");
    // 222 − 100 = 122 is left open, which is accepted for a VIP client.
    EXPECT_EQ(form.OpenBox()->text(), "122");
    form.RemarkBox()->setPlainText(QStringLiteral("三件"));
    PostByKeys(form);

    const QString number = DocumentDao::Number(DocKind::Sale, Today, 1);
    EXPECT_EQ(Shown(), QStringList{QStringLiteral("保存成功！单号: %1").arg(number)});
    // The document just posted opens in its view, to print it.
    ASSERT_TRUE(form.LastDocumentButton()->isEnabled());
    // The queued handler receives the modal view the button opens and checks that it shows this
    // number and all three lines.
    dialogs.QueueModal([&number](QDialog& view) {
        EXPECT_EQ(static_cast<TDocumentViewFrm&>(view).Document().Number, number);
        EXPECT_EQ(static_cast<TDocumentViewFrm&>(view).LineGrid()->rowCount(), 3);
    });
    form.LastDocumentButton()->click();
    EXPECT_EQ(dialogs.ModalForms().last(), QStringLiteral("TDocumentViewFrm"));
    // After posting, the grid, the lines and the total are empty for the next document.
    EXPECT_EQ(form.LineGrid()->rowCount(), 0);
    EXPECT_TRUE(form.Lines().isEmpty());
    EXPECT_EQ(form.TotalBox()->text(), "0");
    EXPECT_EQ(Count("PdtDecRecord"), 3);
    const qint64 byForm =
        Value(QStringLiteral("select Id from TradeDoc where DocNo = '%1'").arg(number))
            .toLongLong();

    // The same document is posted directly through DocumentDao; its header and ledger rows must
    // match what the form wrote.
    Document same;
    same.Kind = DocKind::Sale;
    same.Date = Today;
    same.PartyId = Zhang;
    same.ClientFromType = Mall;
    same.OperatorId = Operator;
    same.Rem = QStringLiteral("三件");
    same.Paid = 100;
    same.Lines = {{"P0101", ShirtStyle(cat.Red, cat.M), {}, 2, 30, 1},
                  {"P010201", JacketStyle(cat.M), {}, 1, 88, 0},
                  {"P0101", ShirtStyle(cat.Blue, cat.L), {}, 3, 25, 0}};
    DocumentDao documents;
    const PostedDocument byDao = documents.Post(same);
    EXPECT_EQ(Header(byForm), Header(byDao.Id));
    EXPECT_EQ(Records(byForm).size(), 3);
    EXPECT_EQ(Records(byForm), Records(byDao.Id));
    // Red M was 20 and each of the two postings took 2, which leaves 16.
    EXPECT_DOUBLE_EQ(Dao().GetPdtCount("P0101", ShirtStyle(cat.Red, cat.M)).Count, 16);
}

struct RefusedLine {
    const char* name;
    const char* code;
    const char* count;
    const char* price;
    const char* message;
};

TEST_F(TradeDocFrmTest, ARefusedLineOrDocumentSaysWhyAndWritesNothing) {
    TSaleDocFrm& form = Open<TSaleDocFrm>();
    const RefusedLine cases[] = {
        {"unknown code", "P9999", "1", "10", "商品编码不存在: P9999"},
        {"a category", "P01", "1", "10", "不能对商品类别进行操作!"},
        {"zero count", "P0101", "0", "10", "销售数量必须大于0!"},
        {"negative price", "P0101", "1", "-1", "销售价格不能小于0!"},
        {"no count", "P0101", "", "10", "销售数量不能为空!"},
        {"no value for 材质", "P0201", "1", "10", "请为商品的每个规格选择一项!"},
    };
    // Each case types a full line and presses Enter; a refused line shows its message and adds
    // nothing.
    for (const RefusedLine& c : cases) {
        Line(form, QString::fromUtf8(c.code), QString::fromUtf8(c.count),
             QString::fromUtf8(c.price), "0");
        EXPECT_EQ(Shown(), QStringList{QString::fromUtf8(c.message)}) << c.name;
        EXPECT_TRUE(form.Lines().isEmpty()) << c.name;
    }
    // The refused line still typed is refused again when posting.
    PostByKeys(form);
    EXPECT_EQ(Shown(), QStringList{"请为商品的每个规格选择一项!"});
    // Nothing to post yet.
    Type(form.CountBox(), "");
    Type(form.PriceBox(), "");
    // With the count and price cleared, the empty document itself is refused.
    PostByKeys(form);
    EXPECT_EQ(Shown(), QStringList{"请先加入商品明细!"});

    // A walk-in client cannot leave money open.
    Line(form, "P0101", "2", "30", "0");
    // The sale comes to 60, so paying 50 leaves 10 open, which a walk-in client may not have.
    Type(form.PaidBox(), "50");
    QTest::keyClick(form.PaidBox(), Qt::Key_F9);
    EXPECT_EQ(Shown(), QStringList{"应收金额不为0,此客户有账务往来,请把客户类型更改为vip用户,"
                                   "若用户不在列表中，请先添加用户!"});
    EXPECT_EQ(form.Lines().size(), 1);
    EXPECT_EQ(Count("TradeDoc"), 0);
    EXPECT_EQ(Count("TradeDocLine"), 0);
    EXPECT_EQ(Count("PdtDecRecord"), 0);
    // Not even a document counter is written, so a refused posting uses up no number.
    EXPECT_EQ(Count("DocCounter"), 0);
}

// Enter in any line box adds the line and puts the cursor back in the code
// box (in the code box before a count is typed it moves on to the count);
// F9, Ctrl+Enter and Ctrl+keypad Enter post from any box.
TEST_F(TradeDocFrmTest, EnterAddsTheLineFromEveryLineBoxAndEveryPostKeyPosts) {
    TSaleDocFrm& form = Open<TSaleDocFrm>();
    Type(form.CodeBox(), "P010201");
    // Enter in the code box before any count only selects the product and moves the focus to the
    // count.
    QTest::keyClick(form.CodeBox(), Qt::Key_Return);
    EXPECT_EQ(form.Tree()->GetSelectedPdt().PdtCode, "P010201");
    EXPECT_EQ(form.focusWidget(), form.CountBox());
    EXPECT_TRUE(form.Lines().isEmpty());
    EXPECT_EQ(Shown(), QStringList{});

    QLineEdit* const boxes[] = {form.CodeBox(), form.CountBox(), form.PriceBox(), form.ExtraBox()};
    int added = 0;
    // For each box the same full line is typed and the focus is moved to the paid box before
    // Return is sent to that box, so the added line comes from the key on that box alone.
    for (QLineEdit* box : boxes) {
        SCOPED_TRACE(added);
        Type(form.CodeBox(), "P0101");
        Type(form.CountBox(), "1");
        Type(form.PriceBox(), "30");
        Type(form.ExtraBox(), "0");
        form.PaidBox()->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        ASSERT_EQ(form.Lines().size(), ++added);
        EXPECT_EQ(form.Lines().last().PdtCode, "P0101");
        EXPECT_EQ(form.focusWidget(), form.CodeBox());
        EXPECT_EQ(form.CodeBox()->text(), "");
        EXPECT_EQ(form.CountBox()->text(), "");
    }
    EXPECT_EQ(Shown(), QStringList{});
    // Four lines at 30 make 120.
    EXPECT_EQ(form.TotalBox()->text(), "120");

    struct PostKey {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const PostKey keys[] = {
        {"F9", Qt::Key_F9, Qt::NoModifier},
        {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier},
        {"Ctrl+keypad Enter", Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier},
    };
    int posted = 0;
    // The first key posts the four lines already typed, and each later key posts one new line. The
    // documents are numbered 1 to 3 and 4 + 1 + 1 = 6 sale records result.
    for (const PostKey& k : keys) {
        SCOPED_TRACE(k.name);
        if (form.Lines().isEmpty())
            Line(form, "P0101", "1", "30", "0");
        // Keys are sent to the count box to show that posting works from a line box, not only from
        // the paid box.
        QTest::keyClick(form.CountBox(), k.key, k.modifiers);
        EXPECT_EQ(Shown(), QStringList{Posted(DocKind::Sale, ++posted)});
        EXPECT_TRUE(form.Lines().isEmpty());
    }
    EXPECT_EQ(Count("PdtDecRecord"), 6);
}

TEST_F(TradeDocFrmTest, EscapeWithLinesAsksAndKeepsThemOnNo) {
    TSaleDocFrm& form = Open<TSaleDocFrm>();
    Line(form, "P0101", "1", "30", "0");
    ASSERT_EQ(form.Lines().size(), 1);
    // Answering No keeps the form open and its line in place.
    dialogs.AnswerQuestions({false});
    QTest::keyClick(form.CodeBox(), Qt::Key_Escape);
    EXPECT_EQ(Shown(), QStringList{"有1行明细尚未保存,确认放弃吗?"});
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.Lines().size(), 1);
    EXPECT_EQ(form.LineGrid()->rowCount(), 1);

    dialogs.AnswerQuestions({true});
    QTest::keyClick(form.CodeBox(), Qt::Key_Escape);
    EXPECT_EQ(Shown(), QStringList{"有1行明细尚未保存,确认放弃吗?"});
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Count("TradeDoc"), 0);

    // Nothing typed: no question.
    form.show();
    EXPECT_TRUE(form.Lines().isEmpty());
    QTest::keyClick(form.CodeBox(), Qt::Key_Escape);
    EXPECT_EQ(Shown(), QStringList{});
    EXPECT_FALSE(form.isVisible());
}

TEST_F(TradeDocFrmTest, PurchasesAndReturnsPostUnderTheirOwnNumbers) {
    struct KindCase {
        DocKind kind;
        std::function<std::unique_ptr<TTradeDocFrm>()> make;
        const char* party;
        const char* table;
        const char* message;
    };
    const KindCase cases[] = {
        {DocKind::Purchase, [] { return std::make_unique<TPurchaseDocFrm>(); }, "东方贸易",
         "PdtIncRecord", "采购价格"},
        {DocKind::ClientReturn, [] { return std::make_unique<TClientReturnDocFrm>(); }, "张三",
         "ClientPdtReturn", "退货价格"},
        {DocKind::SupplierReturn, [] { return std::make_unique<TSupplierReturnDocFrm>(); },
         "华联百货", "SupplierPdtReturn", "退货价格"},
    };
    for (const KindCase& c : cases) {
        // Assigning form_ destroys the previous case's form.
        form_ = c.make();
        form_->show();
        TTradeDocFrm& form = *form_;
        EXPECT_EQ(form.Kind(), c.kind);
        // Not every kind has a VIP button, so it is checked only where one exists.
        if (form.VipButton())
            form.VipButton()->setChecked(true);
        Pick(form.PartyList(), QString::fromUtf8(c.party));
        Line(form, "P0101", "2", "7", "1");
        Line(form, "P010201", "1", "40", "0");
        ASSERT_EQ(form.Lines().size(), 2) << Shown().join(' ').toStdString();
        Type(form.PaidBox(), "20");
        const QString number = DocumentDao::Number(c.kind, Today, 1);
        const QString posted = Posted(c.kind);
        // Only the client return checks quantities the party bought before, so only it asks a
        // question here.
        if (c.kind == DocKind::ClientReturn) {
            // 张三 bought none of it: asked, and "no" posts nothing.
            const QString asked = QStringLiteral("退货数量大于该客户的购买数量,是否继续?");
            dialogs.AnswerQuestions({false});
            PostByKeys(form);
            EXPECT_EQ(Shown(), QStringList{asked});
            EXPECT_EQ(Count("ClientPdtReturn"), 0);
            EXPECT_EQ(form.Lines().size(), 2);
            dialogs.AnswerQuestions({true});
            PostByKeys(form);
            EXPECT_EQ(Shown(), (QStringList{asked, posted}));
        } else {
            PostByKeys(form);
            EXPECT_EQ(Shown(), QStringList{posted});
        }
        const QString open = Value(QStringLiteral("select OpenAmount from TradeDoc where DocNo = "
                                                  "'%1'")
                                       .arg(number))
                                 .toString();
        // Purchases and client returns add the extra: 14 + 1 + 40 = 55; a supplier return
        // subtracts it: 14 − 1 + 40 = 53. Paying 20 leaves 35 or 33 open.
        const double total = c.kind == DocKind::SupplierReturn ? 53 : 55;
        EXPECT_DOUBLE_EQ(open.toDouble(), total - 20) << number.toStdString();
        // Both lines must point at the kind's own ledger table.
        EXPECT_EQ(Value(QStringLiteral("select count(*) from TradeDocLine l join TradeDoc d on "
                                       "d.Id = l.DocId where d.DocNo = '%1' and l.RecordTable = "
                                       "'%2'")
                            .arg(number, QString::fromUtf8(c.table)))
                      .toInt(),
                  2)
            << number.toStdString();
        form.close();
    }
}

} // namespace

namespace {

// Lines of one variant that take more than the stock ask first; No keeps
// the document unposted, Yes posts it; where the books forbid it, the
// ledger's refusal is said instead.
TEST_F(TradeDocFrmTest, MoreThanTheStockAsksBeforePosting) {
    TSaleDocFrm& form = Open<TSaleDocFrm>();
    // Red M is chosen explicitly for each line, so both lines are the same variant.
    const auto redM = [&form] {
        Choose(form, QStringLiteral("P0101"));
        Pick(form.Qry()->StyleLists().at(0), QStringLiteral("红"));
        Pick(form.Qry()->StyleLists().at(1), QStringLiteral("M"));
    };
    redM();
    Line(form, QString(), "15", "30", "0", form.CountBox());
    redM();
    Line(form, QString(), "6", "30", "0", form.CountBox());
    ASSERT_EQ(form.Lines().size(), 2);
    Shown();

    dialogs.AnswerQuestions({false});
    PostByKeys(form);
    // 15 + 6 = 21 lines up against a stock of 20, and the question names that 20.
    EXPECT_EQ(Shown(), QStringList{QStringLiteral("库存不足(当前库存 20),确认继续吗?")});
    EXPECT_EQ(Count("TradeDoc"), 0);
    EXPECT_EQ(form.Lines().size(), 2);

    // With negative stock forbidden, no question is asked: one message without the confirm wording
    // is shown, and nothing posts.
    BooksDao().SetAllowNegativeStock(false, Operator);
    PostByKeys(form);
    const QStringList refused = Shown();
    ASSERT_EQ(refused.size(), 1);
    EXPECT_FALSE(refused[0].contains(QStringLiteral("确认继续")));
    EXPECT_EQ(Count("TradeDoc"), 0);

    BooksDao().SetAllowNegativeStock(true, Operator);
    dialogs.AnswerQuestions({true});
    PostByKeys(form);
    const QStringList posted = Shown();
    ASSERT_EQ(posted.size(), 2);
    EXPECT_TRUE(posted[1].startsWith(QStringLiteral("保存成功")));
    // Allowed again and answered Yes, the posting goes through: 20 − 21 = −1.
    EXPECT_DOUBLE_EQ(Dao().GetPdtCount("P0101", ShirtStyle(cat.Red, cat.M)).Count, -1);
}

} // namespace
