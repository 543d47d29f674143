/*
 * Tests ExportGrid, which writes a QueryGrid's open result to an xlsx file chosen through the save
 * dialog. The fixture creates the grid table, dresses a grid on a shown form and aims the target
 * file at the test home directory. ScriptedDialogs supplies the file name and records each box.
 * The checks look at the returned Outcome, the boxes shown in order, and the sheet read back with
 * XlsxSheet.
 */
#include "GridTestData.h"
#include "XlsxSheet.h"

#include "shell/ExportGrid.h"
#include "shell/QueryGrid.h"
#include "support/DbTest.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using Kind = ScriptedDialogs::Kind;
using Outcome = GridExportResult::Outcome;

class ExportGridTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        GridTestData::CreateTable();
        grid = new QueryGrid(&form);
        GridTestData::DressGrid(*grid);
        auto* column = new QVBoxLayout(&form);
        column->addWidget(grid);
        form.setWindowTitle(QStringLiteral("销售记录查询"));
        form.show();
        file = home.Path() + QStringLiteral("销售.xlsx");
    }

    // Lists the xlsx files in the home directory, which shows whether an export wrote anything.
    QStringList Written() const {
        return QDir(home.Path()).entryList({QStringLiteral("*.xlsx")}, QDir::Files);
    }

    ScriptedDialogs dialogs;
    QWidget form;
    QueryGrid* grid = nullptr;
    QString file;
};

TEST_F(ExportGridTest, AsksForTheFileWritesItAndSaysSo) {
    GridTestData::AddLine(QStringLiteral("衬衫"), 3, 37.5);
    GridTestData::AddLine(QStringLiteral("长裤"), 1, 120);
    GridTestData::AddLine(QStringLiteral("外套"), 2, 599.9);
    grid->Open(GridTestData::LinesWithTotal());
    dialogs.QueueSaveFile(file);

    // Two boxes appear in order: the save-file prompt, then an information box titled
    // DBGrid2Excel.
    EXPECT_EQ(ExportGrid(&form, grid).Status, Outcome::Written);
    ASSERT_EQ(dialogs.Shown().size(), 2);
    EXPECT_EQ(dialogs.Shown()[0].kind, Kind::SaveFile);
    EXPECT_EQ(dialogs.Shown()[1].kind, Kind::Information);
    EXPECT_EQ(dialogs.Shown()[1].title, QStringLiteral("DBGrid2Excel"));
    EXPECT_EQ(dialogs.Shown()[1].text, QStringLiteral("导出Excel文件成功!"));

    const XlsxSheet sheet = XlsxSheet::Read(file);
    ASSERT_TRUE(sheet.Ok) << sheet.Error.toStdString();
    // Five rows: the header, three lines and the total row.
    ASSERT_EQ(sheet.Rows.size(), 5);
    EXPECT_EQ(sheet.Texts(0), QStringList({"商品名称", "数量", "金额"}));
    EXPECT_EQ(sheet.Texts(4).first(), QStringLiteral("合计"));
    // The progress dialog is gone with the export.
    EXPECT_EQ(form.findChild<QProgressDialog*>(), nullptr);
}

TEST_F(ExportGridTest, AnUnwritableFileIsAnErrorInTheSameBox) {
    GridTestData::AddLine(QStringLiteral("衬衫"), 3, 37.5);
    grid->Open(GridTestData::LinesWithTotal());
    // The folder does not exist, so the file cannot be created.
    const QString bad = home.Path() + QStringLiteral("没有的文件夹/销售.xlsx");
    dialogs.QueueSaveFile(bad);

    EXPECT_EQ(ExportGrid(&form, grid).Status, Outcome::Failed);
    ASSERT_EQ(dialogs.Texts(Kind::Error).size(), 1);
    EXPECT_EQ(dialogs.Shown().last().title, QStringLiteral("DBGrid2Excel"));
    // The error text names the path. No success box follows and no file is left behind.
    EXPECT_TRUE(dialogs.Shown().last().text.contains(bad));
    EXPECT_TRUE(dialogs.Texts(Kind::Information).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(bad));
}

TEST_F(ExportGridTest, ACancelledFileDialogOrAClosedGridExportsNothing) {
    GridTestData::AddLine(QStringLiteral("衬衫"), 3, 37.5);
    grid->Open(GridTestData::LinesWithTotal());
    // With nothing queued the save dialog yields no file, which is reported as Cancelled.
    EXPECT_EQ(ExportGrid(&form, grid).Status, Outcome::Cancelled); // nothing queued: cancelled
    ASSERT_EQ(dialogs.Shown().size(), 1);
    EXPECT_EQ(dialogs.Shown()[0].kind, Kind::SaveFile);
    EXPECT_TRUE(Written().isEmpty());

    // Without an open query nothing is asked at all.
    dialogs.Clear();
    // For a closed grid, NotOpen is returned before any dialog opens, and the queued file is never
    // used.
    grid->Close();
    dialogs.QueueSaveFile(file);
    EXPECT_EQ(ExportGrid(&form, grid).Status, Outcome::NotOpen);
    EXPECT_TRUE(dialogs.Shown().isEmpty());
    EXPECT_TRUE(Written().isEmpty());
}

TEST_F(ExportGridTest, TheWindowKeepsHandlingEventsWhileALargeGridIsWritten) {
    GridTestData::AddLines(5000);
    grid->Open(GridTestData::LinesWithTotal());
    dialogs.QueueSaveFile(file);

    // A zero-interval timer fires only while the event loop runs. Ticks counted while the progress
    // dialog exists show that the export keeps processing events.
    int ticksDuringExport = 0;
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (form.findChild<QProgressDialog*>())
            ++ticksDuringExport;
    });
    ticker.start();
    EXPECT_EQ(ExportGrid(&form, grid).Status, Outcome::Written);
    ticker.stop();
    EXPECT_GE(ticksDuringExport, 5);
    // 5002 rows: the header, 5000 lines and the total.
    EXPECT_EQ(XlsxSheet::Read(file).Rows.size(), 5002);
}

} // namespace
