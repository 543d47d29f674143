/*
 * Tests how barcode labels are drawn and paginated, and how the label print form builds its list
 * and prints it. The painter tests render a symbol into an image and read it back module by
 * module. They also write PDFs and count the page objects in them. The form tests use
 * InventoryFormsFixture: SetUp registers a fresh TLabelPrintFrm and stores a priced, barcoded
 * setting for the red M shirt. Each test then picks tree nodes, types a count and confirms, and
 * checks the grid through GridRows() and the messages through Shown(). The fixture's dialogs
 * supply file names and yes/no answers in the order the form asks.
 */
#include "../inventory/InventoryFormsFixture.h"

#include "catalogue/LabelPainter.h"
#include "catalogue/TLabelPrintFrm.h"
#include "core/settings/SettingsFile.h"
#include "dao/BaseDao.h"
#include "dao/DocumentDao.h"
#include "dao/VariantSettingDao.h"
#include "shell/TMyButton1.h"
#include "shell/TPdtTreeFrm.h"
#include "shell/TQryFrm.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// The pages of a PDF file: its page objects (not the page tree, "/Pages").
int CountMatches(QRegularExpressionMatchIterator it) {
    // QRegularExpressionMatchIterator has no size, so the matches are counted by stepping through
    // them.
    int n = 0;
    while (it.hasNext()) {
        it.next();
        ++n;
    }
    return n;
}

// Returns -1 when the file cannot be opened or lacks the "%PDF-" header, so a missing or broken
// file never equals an expected page count.
int PdfPageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith("%PDF-"))
        return -1;
    // The lookahead stops "/Pages" and other longer names from matching. Latin-1 maps each byte to
    // one character, so binary stream data cannot break the scan. The pattern is static, so it is
    // compiled once.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
    return CountMatches(page.globalMatch(QString::fromLatin1(bytes)));
}

// The same name, style and price each time, with only the barcode chosen by the caller.
LabelContent Tea(const QString& barcode) {
    return {QStringLiteral("奶茶"), QStringLiteral("大杯"), 12.5, barcode};
}

// What our painter draws of libzint's rendering, read back from an image
// along a line through the bars, is the symbol's module row.
TEST(LabelPainter, TheDrawnSymbolShowsExactlyItsModules) {
    // One case for each symbology. SCOPED_TRACE tags any failure with the data being encoded.
    for (const auto& [type, data] : {std::pair{BarcodeType::Ean13, "6901234567892"},
                                     std::pair{BarcodeType::UpcA, "036000291452"},
                                     std::pair{BarcodeType::Code128, "Vendalo-2026"}}) {
        SCOPED_TRACE(data);
        const BarcodeSymbol symbol = BarcodeSymbol::Make(type, QString::fromLatin1(data));
        ASSERT_TRUE(symbol.IsValid());
        // Four pixels per symbol unit, so each module covers several pixels and its centre sample
        // stays clear of the edges.
        constexpr double Scale = 4;
        QImage image((symbol.Size() * Scale).toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            LabelPainter::DrawSymbol(painter, symbol, QRectF(QPointF(0, 0), symbol.Size() * Scale));
        }
        // The bars' horizontal extent gives the symbol's module span. The smallest bottom edge
        // sets the sampling row: half of it, in pixels, lies within the height of every bar.
        double left = symbol.Bars().first().left(), right = 0, shortest = symbol.Size().height();
        for (const QRectF& bar : symbol.Bars()) {
            left = std::min(left, bar.left());
            right = std::max(right, bar.right());
            shortest = std::min(shortest, bar.bottom());
        }
        // The width of one module in symbol units. For example, bars spanning 190 units with
        // Width() 95 give unit 2, and module m is sampled at left + 2m + 1.
        const double unit = (right - left) / symbol.Width();
        const int y = int(shortest * Scale / 2);
        QString read;
        for (int m = 0; m < symbol.Width(); ++m) {
            const int x = int((left + (m + 0.5) * unit) * Scale);
            // A dark pixel reads as '1' and a light one as '0', matching the character form
            // RowPattern uses.
            read += qGray(image.pixel(x, y)) < 128 ? u'1' : u'0';
        }
        EXPECT_EQ(read, symbol.RowPattern(0));
        // Left of the first bar is the quiet zone: nothing drawn there at bar height.
        for (int x = 0; x < int(left * Scale) - 1; ++x)
            ASSERT_EQ(qGray(image.pixel(x, y)), 255) << x;
    }
}

TEST(LabelPainter, APdfHasOnePageForEachSheetOrRollLabel) {
    // Two rows of three hold six labels, so 7 labels need 2 pages and 13 need 3.
    LabelSheet small;
    small.Rows = 2;
    small.Columns = 3;
    small.LabelWidth = 60;
    small.LabelHeight = 30;
    // A roll takes one label a page, so 3 labels give 3 pages.
    LabelSheet roll;
    roll.Kind = LabelSheet::Paper::Roll;
    roll.LabelWidth = 40;
    roll.LabelHeight = 30;
    // Each case gives the sheet, the number of labels and the expected page count. The default
    // LabelSheet puts 25 labels on two pages.
    const struct {
        const char* what;
        LabelSheet sheet;
        int labels, pages;
    } cases[] = {{"a full sheet", small, 6, 1},
                 {"one more", small, 7, 2},
                 {"three sheets", small, 13, 3},
                 {"the default A4 sheet", LabelSheet(), 25, 2},
                 {"a roll", roll, 3, 3}};
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QList<LabelContent> labels;
        // Odd-numbered labels carry a barcode and even ones do not, so every case mixes both
        // kinds.
        for (int i = 0; i < c.labels; ++i)
            labels.append(Tea(i % 2 ? QStringLiteral("6901234567892") : QString()));
        // Each case writes its own file, named after its description, in the temporary directory.
        const QString path = dir.filePath(QString::fromUtf8(c.what) + QStringLiteral(".pdf"));
        ASSERT_TRUE(LabelPainter::SavePdf(path, c.sheet, labels));
        EXPECT_EQ(PdfPageCount(path), c.pages);
    }
    // An empty label list writes nothing and reports failure.
    EXPECT_FALSE(LabelPainter::SavePdf(dir.filePath(QStringLiteral("none.pdf")), small, {}));
}

class LabelPrintFrmTest : public InventoryFormsFixture {
protected:
    // Stops early when the base fixture skipped or failed. The form is registered under its class
    // name, which is how Form() finds it. Only P0101 red M gets a setting (price 12.5 and a valid
    // EAN-13), which the expected grid rows rely on; P0202 has none.
    void SetUp() override {
        InventoryFormsFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        AppForms::Instance().Add(QStringLiteral("TLabelPrintFrm"), new TLabelPrintFrm);
        VariantSetting red;
        red.PdtCode = QStringLiteral("P0101");
        red.PdtStyleString = Shirt(cat.Red, cat.M);
        red.RetailPrice = 12.5;
        red.Barcode = QStringLiteral("6901234567892");
        VariantSettingDao().Write(red);
    }

    static TLabelPrintFrm& Form() { return Get<TLabelPrintFrm>(); }

    // Types the count and clicks confirm. Depending on the choice, this adds a row, merges into an
    // existing row, or shows a refusal.
    static void AddChosen(const QString& count) {
        Type(Form().CountBox(), count);
        Form().ConfirmButton()->Click();
    }

    // Joins each row's cells with '|', so empty cells show as adjacent bars, as in "袜子||||3".
    // Every cell must have an item.
    static QStringList GridRows() {
        QStringList rows;
        const QTableWidget* grid = Form().LabelGrid();
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid->columnCount(); ++c)
                cells << grid->item(r, c)->text();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }

    // PDFs go here and are removed with the fixture.
    QTemporaryDir dir;
};

TEST_F(LabelPrintFrmTest, ChosenVariantsGoOnTheListWithTheirPriceAndBarcode) {
    Form().show();
    Choose(Form().Tree(), "P0101"); // red M
    EXPECT_EQ(Form().BarcodeBox()->text(), QStringLiteral("6901234567892"));
    // The price shows with the currency sign and two decimals.
    EXPECT_EQ(Form().PriceBox()->text(), QStringLiteral("¥12.50"));
    AddChosen("3");
    Choose(Form().Tree(), "P0202"); // no setting at all
    EXPECT_EQ(Form().BarcodeBox()->text(), QString());
    AddChosen("2");
    // 2 + 1 gives the single row of 3 for P0202.
    AddChosen("1"); // the same variant again: one row, the counts added
    EXPECT_EQ(GridRows(), (QStringList{"衬衫|红 M|¥12.50|6901234567892|3", "袜子||||3"}));
    EXPECT_EQ(Shown(), QStringList{});

    // Refused: no count, a count that is not a whole number, a category.
    for (const char* count : {"0", "1.5", "10000"}) {
        AddChosen(count);
        EXPECT_EQ(Shown(), QStringList{"标签张数必须是1到9999之间的整数!"}) << count;
    }
    // A category node is refused at confirm, and the grid keeps its two rows.
    Choose(Form().Tree(), "P01");
    AddChosen("1");
    EXPECT_EQ(Shown(), QStringList{"不能对商品类别进行操作!"});
    EXPECT_EQ(GridRows().size(), 2);

    // Deleting a grid row also drops its entry from Orders(), so the two stay the same length.
    Form().LabelGrid()->selectRow(0);
    Form().DeleteButton()->click();
    EXPECT_EQ(GridRows(), QStringList{"袜子||||3"});
    EXPECT_EQ(Form().Orders().size(), 1);
}

// The blue L setting has a barcode but no price, so the price box stays empty.
TEST_F(LabelPrintFrmTest, AScannedBarcodeChoosesItsVariantForTheList) {
    VariantSetting blue;
    blue.PdtCode = QStringLiteral("P0101");
    blue.PdtStyleString = Shirt(cat.Blue, cat.L);
    blue.Barcode = QStringLiteral("036000291452");
    VariantSettingDao().Write(blue);
    Form().show();
    Choose(Form().Tree(), "P0202");
    // A code typed into the tree's filter and ended with Return replaces the earlier choice of
    // P0202 with the variant that holds that barcode.
    QLineEdit* filter = Form().Tree()->FilterBox();
    filter->setFocus();
    Type(filter, "036000291452");
    QTest::keyClick(filter, Qt::Key_Return);
    EXPECT_EQ(Form().BarcodeBox()->text(), QStringLiteral("036000291452"));
    EXPECT_EQ(Form().PriceBox()->text(), QString());
    AddChosen("2");
    EXPECT_EQ(GridRows(), QStringList{"衬衫|蓝 L||036000291452|2"});
    EXPECT_EQ(Shown(), QStringList{});
}

TEST_F(LabelPrintFrmTest, TheSheetSetInTheFormPaginatesTheLabelsAndIsRemembered) {
    Form().show();
    Choose(Form().Tree(), "P0101");
    AddChosen("5");
    Choose(Form().Tree(), "P0202");
    AddChosen("4");
    Form().RowsBox()->setValue(2);
    Form().ColumnsBox()->setValue(2);
    const QString path = dir.filePath(QStringLiteral("labels.pdf"));
    ASSERT_TRUE(Form().SavePdf(path));
    EXPECT_EQ(PdfPageCount(path), 3); // 9 labels, 4 a sheet
    EXPECT_EQ(Shown(), QStringList{});
    // Saving stores the sheet, and ReadLabelSheet reads back the same values the form shows.
    EXPECT_EQ(ReadLabelSheet(), Form().Sheet());

    // A sheet the labels do not fit is refused with the reason, nothing written.
    Form().ColumnsBox()->setValue(5);
    const QString wide = dir.filePath(QStringLiteral("wide.pdf"));
    EXPECT_FALSE(Form().SavePdf(wide));
    EXPECT_FALSE(QFile::exists(wide));
    const QStringList refused = Shown();
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0].contains(QStringLiteral("宽度"))) << refused[0].toStdString();

    // On a roll, one label a page.
    Form().PaperList()->setCurrentIndex(
        Form().PaperList()->findText(QStringLiteral("标签打印机卷纸")));
    // Roll paper takes one label a page, so the rows box is disabled, and the 9 labels give 9
    // pages.
    EXPECT_FALSE(Form().RowsBox()->isEnabled());
    const QString roll = dir.filePath(QStringLiteral("roll.pdf"));
    ASSERT_TRUE(Form().SavePdf(roll));
    EXPECT_EQ(PdfPageCount(roll), 9);

    // Shown again (and in a new run), the form has the sheet last used; the list is empty.
    Form().hide();
    // A new form reads the stored sheet, including the roll kind, but starts with an empty list.
    TLabelPrintFrm another;
    another.show();
    EXPECT_EQ(another.Sheet(), Form().Sheet());
    EXPECT_EQ(another.Sheet().Kind, LabelSheet::Paper::Roll);
    EXPECT_EQ(another.LabelGrid()->rowCount(), 0);
}

TEST_F(LabelPrintFrmTest, TheButtonsAskWhereAndPreviewOrPrintThroughTheDialogs) {
    Form().show();
    // Nothing to print yet.
    Form().PdfButton()->click();
    EXPECT_EQ(Shown(), QStringList{"请先加入要打印的标签!"});

    Choose(Form().Tree(), "P0101");
    AddChosen("2");
    const QString chosen = dir.filePath(QStringLiteral("chosen.pdf"));
    // The queued name answers the save dialog. Two labels fit on one page of the default sheet.
    dialogs.QueueSaveFile(chosen);
    Form().PdfButton()->click();
    EXPECT_EQ(PdfPageCount(chosen), 1);
    EXPECT_EQ(Shown(), QStringList{chosen}); // the file dialog's answer, no message

    // The preview and print dialogs are recorded as modal forms rather than opened.
    Form().PreviewButton()->click();
    EXPECT_EQ(dialogs.ModalForms().last(), QStringLiteral("QPrintPreviewDialog"));
    Form().PrintButton()->click();
    EXPECT_EQ(dialogs.ModalForms().last(), QStringLiteral("QPrintDialog"));
}

// This code differs from the valid EAN-13 used elsewhere only in its last digit, the check digit.
// The PDF is still written, and one message lists the product and the code.
TEST_F(LabelPrintFrmTest, AStoredCodeThatCannotBePrintedLeavesTheSymbolOffAndIsNamed) {
    // A row written before codes were checked.
    BaseDao().ExecSql(QStringLiteral("insert into PdtVariantSetting (PdtCode, PdtStyleString, "
                                     "ReorderCount, Barcode) values (?, '', 0, ?)"),
                      {QStringLiteral("P0202"), QStringLiteral("6901234567891")});
    Form().show();
    Choose(Form().Tree(), "P0202");
    AddChosen("1");
    ASSERT_TRUE(Form().SavePdf(dir.filePath(QStringLiteral("bad.pdf"))));
    const QStringList shown = Shown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("以下商品的条码无效")));
    EXPECT_TRUE(shown[0].contains(QStringLiteral("袜子")));
    EXPECT_TRUE(shown[0].contains(QStringLiteral("6901234567891")));
}

TEST_F(LabelPrintFrmTest, APurchaseDocumentFillsTheListOneLabelAPiece) {
    Document purchase;
    purchase.Kind = DocKind::Purchase;
    purchase.Date = Today;
    // Uses the first supplier if the fixture has one, otherwise adds one.
    purchase.PartyId = Suppliers.isEmpty() ? AddSupplier(QStringLiteral("华联百货")) : Suppliers[0];
    purchase.OperatorId = Operator;
    purchase.Lines = {
        {QStringLiteral("P0101"), Shirt(cat.Red, cat.M), QStringLiteral("红 M"), 2.5, 4, 0},
        {QStringLiteral("P0202"), QString(), QString(), 4, 1, 0}};
    const PostedDocument posted = DocumentDao().Post(purchase);

    Form().show();
    // The posted purchase appears in the list, its text starting with the document number.
    ASSERT_EQ(Form().PurchaseList()->count(), 1);
    EXPECT_TRUE(Form().PurchaseList()->itemText(0).startsWith(posted.Number));
    Choose(Form().Tree(), "P0202");
    AddChosen("7");
    // Asked whether the list is to be replaced: yes.
    dialogs.AnswerQuestions({true});
    Form().PurchaseButton()->click();
    EXPECT_EQ(GridRows(), (QStringList{"衬衫|红 M|¥12.50|6901234567892|3", "袜子||||4"}));
    EXPECT_EQ(Shown(), QStringList{"清除列表中已有的标签吗？"});
    // Again, keeping what is there: the counts add up.
    dialogs.AnswerQuestions({false});
    Form().PurchaseButton()->click();
    EXPECT_EQ(GridRows(), (QStringList{"衬衫|红 M|¥12.50|6901234567892|6", "袜子||||8"}));
}

} // namespace
