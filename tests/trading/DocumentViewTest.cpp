/*
 * Exercises the document view form against one sale posted in setup, together with a stored shop
 * heading. Each test opens the posted sale with ShowDocument and then checks several things: what
 * the form displays, the PDF files and print preview it produces, voiding with its dialog and
 * reversal document, the rights that gate voiding and shop editing, and the error for an unknown
 * id. Scripted dialogs supply the answers to modal forms and file prompts. They also record every
 * message shown, which the tests read back.
 */
#include "TradingFormsFixture.h"

#include "dao/DocumentDao.h"
#include "dao/ShopDao.h"
#include "trading/TDocumentViewFrm.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

class DocumentViewTest : public TradingFormsFixture {
protected:
    void SetUp() override {
        TradingFormsFixture::SetUp();
        // Stocks 20 units at 5 before the sale, so posting two lines of the same variant has
        // quantity to draw on.
        Stock(QStringLiteral("P0101"), ShirtStyle(cat.Red, cat.M), 20, 5, Today);
        Document sale;
        sale.Kind = DocKind::Sale;
        sale.Date = Today;
        sale.PartyId = Zhang;
        sale.OperatorId = Operator;
        sale.Rem = QStringLiteral("<b>粗体</b>");
        sale.Paid = 50;
        sale.Lines = {{QStringLiteral("P0101"), ShirtStyle(cat.Red, cat.M), {}, 2, 30, 1},
                      {QStringLiteral("P0101"), ShirtStyle(cat.Red, cat.M), {}, 1, 25, 0}};
        // Post returns the new document's id and number, which the tests use to open it and to
        // match titles and trail text.
        posted = DocumentDao().Post(sale);
        ShopDao().Write({QStringLiteral("小店"), QStringLiteral("长街1号"), QStringLiteral("555")});
        // Consumes whatever setup displayed, so each test's Shown() checks see only its own
        // messages.
        Shown();
    }

    // Reads the stored document state; the tests expect 0 for the posted sale, 1 once voided and 2
    // for the reversal that voiding creates.
    int State(qint64 id) {
        return Value(QStringLiteral("select DocState from TradeDoc where Id = %1").arg(id)).toInt();
    }

    PostedDocument posted;
};

TEST_F(DocumentViewTest, ShowsThePostedDocumentAndPrintsItAsPdfOnEitherPaper) {
    TDocumentViewFrm view;
    ASSERT_TRUE(view.ShowDocument(posted.Id));
    EXPECT_TRUE(view.windowTitle().contains(posted.Number));
    EXPECT_EQ(view.StateLabel()->text(), QStringLiteral("已过账"));
    ASSERT_EQ(view.LineGrid()->rowCount(), 2);
    EXPECT_EQ(view.LineGrid()->item(0, 3)->text(), QStringLiteral("2"));
    // The expected amounts match quantity × price less each line's last value: 2 × 30 − 1 = 59 and
    // 1 × 25 − 0 = 25.
    EXPECT_EQ(view.LineGrid()->item(0, 6)->text(), QStringLiteral("59.00"));
    EXPECT_EQ(view.LineGrid()->item(1, 6)->text(), QStringLiteral("25.00"));

    QTemporaryDir dir;
    qint64 sizes[2] = {0, 0};
    // Paper indexes 0 and 1 each give one PDF; every file must start with the PDF signature, and
    // the two must differ in size.
    for (int paper = 0; paper < 2; ++paper) {
        view.PaperList()->setCurrentIndex(paper);
        const QString path = dir.filePath(QStringLiteral("doc%1.pdf").arg(paper));
        ASSERT_TRUE(view.SavePdf(path));
        QFile pdf(path);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        EXPECT_TRUE(pdf.read(5) == "%PDF-");
        sizes[paper] = pdf.size();
    }
    // Two different page layouts, not one file written twice.
    EXPECT_NE(sizes[0], sizes[1]);

    // The save button asks where, then writes there.
    const QString chosen = dir.filePath(QStringLiteral("chosen.pdf"));
    // The queued path is what the save-file prompt returns when the PDF button asks for one.
    dialogs.QueueSaveFile(chosen);
    view.PdfButton()->click();
    EXPECT_TRUE(QFile::exists(chosen));
    EXPECT_EQ(Shown(), QStringList{chosen}); // the file dialog's answer, no warning

    view.PreviewButton()->click();
    // Preview opens a modal print preview dialog, recorded as the last modal form.
    EXPECT_EQ(dialogs.ModalForms().last(), QStringLiteral("QPrintPreviewDialog"));
}

TEST_F(DocumentViewTest, VoidingAsksWhyAndOnWhichDayThenShowsTheTrail) {
    TDocumentViewFrm view;
    ASSERT_TRUE(view.ShowDocument(posted.Id));
    ASSERT_TRUE(view.VoidButton()->isEnabled());
    // No reason: the dialog stays open and nothing is written; then cancelled.
    dialogs.QueueModal([](QDialog& d) {
        auto& ask = static_cast<TVoidDocumentDlg&>(d);
        ask.accept();
        // Accepting without a reason keeps the dialog open; only the reject closes it, so the
        // state stays 0.
        EXPECT_TRUE(ask.isVisible());
        ask.reject();
    });
    view.VoidButton()->click();
    EXPECT_EQ(Shown(), QStringList{QStringLiteral("请填写作废原因!")});
    EXPECT_EQ(State(posted.Id), 0);

    dialogs.QueueModal([this](QDialog& d) {
        auto& ask = static_cast<TVoidDocumentDlg&>(d);
        // The earliest void date the dialog allows is the sale's own date, Today here.
        EXPECT_EQ(ask.DateEdit()->minimumDate(), Today);
        ask.ReasonBox()->setText(QStringLiteral("价格录错"));
        ask.accept();
    });
    view.VoidButton()->click();
    EXPECT_EQ(State(posted.Id), 1);
    // The voided sale points at its reversal through VoidedBy, and the reversal is stored with
    // state 2.
    const qint64 reversal =
        Value(QStringLiteral("select VoidedBy from TradeDoc where Id = %1").arg(posted.Id))
            .toLongLong();
    EXPECT_EQ(State(reversal), 2);
    const QString reversalNumber = view.Document().LinkedNumber;
    EXPECT_TRUE(view.StateLabel()->text().contains(reversalNumber));
    EXPECT_TRUE(view.StateLabel()->text().contains(QStringLiteral("价格录错")));
    EXPECT_FALSE(view.VoidButton()->isEnabled());
    // Exactly one message follows a successful void, and it names the reversal's number.
    const QStringList said = Shown();
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].contains(reversalNumber));

    // The reversal shows what it reverses and cannot be voided itself.
    ASSERT_TRUE(view.ShowDocument(reversal));
    EXPECT_TRUE(view.StateLabel()->text().contains(posted.Number));
    EXPECT_FALSE(view.VoidButton()->isEnabled());
}

TEST_F(DocumentViewTest, WithoutTheRightNothingCanBeVoided) {
    Grant(QStringLiteral("0,1,2,3"));
    TDocumentViewFrm view;
    ASSERT_TRUE(view.ShowDocument(posted.Id));
    EXPECT_FALSE(view.VoidButton()->isEnabled());
    // Calling VoidDocument directly, past the disabled button, still opens no dialog and leaves
    // the state at 0.
    view.VoidDocument();
    EXPECT_EQ(dialogs.ModalForms(), QStringList{});
    EXPECT_EQ(State(posted.Id), 0);
}

TEST_F(DocumentViewTest, TheShopsHeadingIsEditedFromTheViewByAnAdministratorOnly) {
    TDocumentViewFrm view;
    ASSERT_TRUE(view.ShowDocument(posted.Id));
    dialogs.QueueModal([](QDialog& d) {
        auto& shop = static_cast<TShopInfoDlg&>(d);
        EXPECT_EQ(shop.NameBox()->text(), QStringLiteral("小店"));
        // Spaces around the typed name are trimmed before storing, and the untouched address
        // survives the write.
        shop.NameBox()->setText(QStringLiteral("  新店名 "));
        shop.PhoneBox()->setText(QStringLiteral("0571-1234"));
        shop.accept();
    });
    view.ShopButton()->click();
    const ShopInfo stored = ShopDao().Read();
    EXPECT_EQ(stored.Name, QStringLiteral("新店名"));
    EXPECT_EQ(stored.Address, QStringLiteral("长街1号"));
    EXPECT_EQ(stored.Phone, QStringLiteral("0571-1234"));

    Grant(QStringLiteral("0,1,2,3"));
    // With the reduced rights the button opens no second modal form and shows one message instead.
    view.ShopButton()->click();
    EXPECT_EQ(dialogs.ModalForms().size(), 1);
    EXPECT_EQ(Shown().size(), 1); // why not
}

TEST_F(DocumentViewTest, AMissingDocumentIsSaidNotShown) {
    TDocumentViewFrm view;
    // An id 1000 past the posted one has no document, so ShowDocument returns false and reports
    // exactly one error.
    EXPECT_FALSE(view.ShowDocument(posted.Id + 1000));
    EXPECT_EQ(dialogs.Texts(ScriptedDialogs::Kind::Error).size(), 1);
}

} // namespace
