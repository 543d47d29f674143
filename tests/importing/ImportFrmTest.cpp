/*
 * Drives the import form as a user would: each test writes a file into the test home, picks the
 * import kind, loads the file, runs the dry run and then the import, and checks the report grid,
 * the message texts and the database. Scripted dialogs answer file choosers and yes/no questions
 * and keep every text shown. An import is only allowed after a dry run on the current column
 * choices, so tests call DryRun before Import.
 */
#include "ImportFiles.h"
#include "core/catalogue/CatalogueCache.h"
#include "core/catalogue/ProductTree.h"
#include "core/import/TableFile.h"
#include "core/settings/CommonInfo.h"
#include "importing/TImportFrm.h"
#include "support/CatalogueFixture.h"
#include "support/LedgerFixture.h"
#include "support/ScriptedDialogs.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>

namespace {

QString T(const char* text) {
    return QString::fromUtf8(text);
}

class ImportFrmTest : public LedgerFixture {
protected:
    // The login is set before the form is made, and each test gets a fresh, shown form.
    void SetUp() override {
        LedgerFixture::SetUp();
        LoginInfo login;
        login.UserId = Operator;
        CommonInfo::Instance().SetLogin(login);
        form = std::make_unique<TImportFrm>();
        form->show();
    }
    void TearDown() override {
        // The form is destroyed first, while the fixture's state is still in place.
        form.reset();
        LedgerFixture::TearDown();
    }
    // The first button whose text matches exactly; callers use the result without a null check, so
    // the text must match a button exactly.
    QPushButton* ButtonNamed(const QString& text) const {
        for (QPushButton* button : form->findChildren<QPushButton*>()) {
            if (button->text() == text)
                return button;
        }
        return nullptr;
    }
    // Uses the first combo box found and selects the item whose data is the kind's integer value;
    // an unknown kind gives index -1, which leaves no item chosen.
    void ChooseKind(ImportKind kind) {
        auto* combo = form->findChildren<QComboBox*>().first();
        combo->setCurrentIndex(combo->findData(int(kind)));
    }
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = home.Path() + QLatin1Char('/') + name;
        ImportFiles::Write(path, bytes);
        return path;
    }
    // The combo of the "文件中的列" cell of a field.
    QComboBox* ColumnChoice(const QString& fieldTitle) const {
        // Rows match by a prefix of the title in column 0, so a title with text after it still
        // matches; the first matching row wins, and a field not listed gives nullptr.
        auto* table = form->findChild<QTableWidget*>();
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 0)->text().startsWith(fieldTitle))
                return qobject_cast<QComboBox*>(table->cellWidget(row, 1));
        }
        return nullptr;
    }
    // Reads the display text of one column of the report grid, top to bottom, through its model.
    QStringList GridColumn(int column) const {
        auto* grid = form->findChild<QTableView*>(QStringLiteral("reportGrid"));
        QStringList texts;
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            texts << grid->model()->index(row, column).data().toString();
        return texts;
    }

    ScriptedDialogs dialogs;
    std::unique_ptr<TImportFrm> form;
};

TEST_F(ImportFrmTest, DryRunFirstThenImportWritesWhatTheGridShows) {
    AddClient(T("张三"));
    const QString path =
        Write("clients.csv", ImportFiles::CsvGb18030({{T("姓名"), T("手机"), T("备注")},
                                                      {T("张三"), T("13812345678"), ""},
                                                      {T("李四"), T("123"), ""},
                                                      {T("王五"), "", T("新客户")}}));
    ChooseKind(ImportKind::Clients);
    // The import button stays disabled until a dry run has been made.
    EXPECT_FALSE(ButtonNamed(T("导入"))->isEnabled());
    dialogs.QueueOpenFile(path);
    form->ChooseFile();
    // Matched by header: 姓名 → 客户名称, 手机 → 手机号.
    EXPECT_EQ(ColumnChoice(T("客户名称"))->currentData().toInt(), 0);
    EXPECT_EQ(ColumnChoice(T("手机号"))->currentData().toInt(), 1);
    EXPECT_EQ(ColumnChoice(T("备注"))->currentData().toInt(), 2);

    form->Import(); // before a dry run: refused
    EXPECT_EQ(dialogs.Texts().last(), T("请先点击“试导入”检查文件。"));
    form->DryRun();
    // Row numbers count the header as row 1, so the three data rows are 2 to 4.
    EXPECT_EQ(GridColumn(0), (QStringList{"2", "3", "4"}));
    EXPECT_EQ(GridColumn(1), (QStringList{T("已存在，跳过"), T("拒绝"), T("将新增")}));
    EXPECT_EQ(GridColumn(3).at(1), T("手机号码格式有误"));
    // The dry run writes nothing: only the client added before the test is there.
    EXPECT_EQ(Count("ClientInfo"), 1);
    ASSERT_TRUE(ButtonNamed(T("导入"))->isEnabled());

    // Changing the columns asks for a new dry run.
    ColumnChoice(T("备注"))->setCurrentIndex(0);
    // Choice 0 leaves 备注 unmapped, which is why 王五's Rem is empty after the import below.
    EXPECT_FALSE(ButtonNamed(T("导入"))->isEnabled());
    form->DryRun();

    dialogs.AnswerQuestions({true});
    form->Import();
    // 王五 added, 张三 skipped, 李四 rejected.
    EXPECT_EQ(dialogs.Texts().last(), T("导入完成：新增1条，更新0条，跳过1条，拒绝1条。"));
    EXPECT_EQ(Count("ClientInfo"), 2);
    EXPECT_EQ(Value("select Rem from ClientInfo where ClientName = '王五'").toString(), QString());
    EXPECT_EQ(GridColumn(1).at(2), T("已新增"));
    // After an import the button is disabled again, so another import needs a new dry run.
    EXPECT_FALSE(ButtonNamed(T("导入"))->isEnabled());
}

// Answering no to the confirmation writes nothing, and Import can then run again without a new dry
// run.
TEST_F(ImportFrmTest, UpdateChoiceAndAnsweringNoLeaveTheDatabaseAsAsked) {
    AddClient(T("张三"));
    const QString path =
        Write("c.csv", ImportFiles::CsvUtf8({{T("客户名称"), T("地址")}, {T("张三"), T("杭州")}}));
    ChooseKind(ImportKind::Clients);
    form->LoadFile(path);
    form->findChildren<QRadioButton*>().at(1)->setChecked(true); // 更新
    form->DryRun();
    EXPECT_EQ(GridColumn(1), QStringList{T("已存在，将更新")});
    dialogs.AnswerQuestions({false});
    form->Import();
    EXPECT_EQ(dialogs.Texts().last(), T("将新增0条、更新1条客户，确认导入吗？"));
    EXPECT_EQ(Value("select Addr from ClientInfo").toString(), QString());
    dialogs.AnswerQuestions({true});
    form->Import();
    EXPECT_EQ(Value("select Addr from ClientInfo").toString(), T("杭州"));
}

// The import must raise the shared master tree's revision by exactly one, add the product under
// its category path and mark the catalogue's styles stale.
TEST_F(ImportFrmTest, CatalogueImportGivesTheOtherFormsTheNewTree) {
    CatalogueFixture catalogue;
    catalogue.Build();
    // The tree is loaded before the revision is taken, so the increase measured is the import's
    // alone.
    CommonInfo::Instance().LoadMasterTree();
    const int revision = CommonInfo::Instance().MasterTree().TreeRevision();
    const QString path = home.Path() + "/catalogue.xlsx";
    ImportFiles::WriteXlsx(path, {{T("商品"),
                                   {{T("类别"), T("商品名称"), T("规格")},
                                    {T("服装/上衣"), T("T恤"), T("颜色:红;面料:棉")}},
                                   {}}});
    ChooseKind(ImportKind::Catalogue);
    form->LoadFile(path);
    form->DryRun();
    dialogs.AnswerQuestions({true});
    form->Import();
    const ProductTree& master = CommonInfo::Instance().MasterTree();
    EXPECT_EQ(master.TreeRevision(), revision + 1);
    ASSERT_NE(master.FindCode("P010301"), nullptr);
    EXPECT_EQ(master.FindCode("P010301")->Info().Pdt_Name, T("T恤"));
    EXPECT_TRUE(CommonInfo::Instance().Catalogue().StylesStale());
}

// For every kind and both file formats, the saved template must read back with a header that maps
// every field and exactly one row below it.
TEST_F(ImportFrmTest, TemplatesOfEachKindReadBackWithTheirColumns) {
    for (ImportKind kind : ImportKinds::All()) {
        for (const char* suffix : {".xlsx", ".csv"}) {
            SCOPED_TRACE(ImportKinds::Name(kind).toStdString() + suffix);
            ChooseKind(kind);
            const QString path = home.Path() + "/t_" + ImportKinds::Name(kind) + suffix;
            // SaveTemplate takes its target path from the queued save-file answer.
            dialogs.QueueSaveFile(path);
            form->SaveTemplate();
            EXPECT_EQ(dialogs.Texts().last(), T("模板已保存。"));
            const SheetData sheet = TableFile::Read(path);
            EXPECT_EQ(ImportKinds::MatchColumns(kind, sheet.Header).size(),
                      ImportKinds::Fields(kind).size());
            EXPECT_EQ(sheet.Rows.size(), 1);
        }
    }
}

// A .xlsx file whose bytes are no workbook is reported on loading, and both dry run and import
// stay disabled.
TEST_F(ImportFrmTest, AFileThatCannotBeReadIsToldAndNothingCanRun) {
    const QString path = Write("bad.xlsx", QByteArrayLiteral("PK\x03\x04garbage"));
    form->LoadFile(path);
    EXPECT_TRUE(dialogs.Texts().last().startsWith(T("无法读取Excel文件")));
    EXPECT_FALSE(ButtonNamed(T("试导入"))->isEnabled());
    EXPECT_FALSE(ButtonNamed(T("导入"))->isEnabled());
}

} // namespace
