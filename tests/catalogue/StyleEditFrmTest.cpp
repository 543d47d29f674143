/*
 * Tests the style editing form against a database filled by CatalogueFixture. It covers the group
 * list and the value list of the clicked group, the checks on names, and what is stored in
 * StyleDefine and AllStyle. Each test builds a fresh TStyleEditFrm after the fixture rows exist,
 * and the form has already loaded and selected the first group before it is shown. Entries, Click
 * and ClickRow drive the widgets through QTest as a user would, while ScriptedDialogs records
 * every message and modal form instead of showing them. The later tests follow the changes into
 * the product node dialog and the main window's navigation.
 */
#include "app/TMainFrm.h"
#include "catalogue/TPdtCtrlFrm.h"
#include "catalogue/TPdtEditFrm.h"
#include "catalogue/TStyleEditFrm.h"
#include "core/catalogue/PdtNodeEditor.h"
#include "core/catalogue/ProductTree.h"
#include "core/settings/CommonInfo.h"
#include "dao/LoginInfo.h"
#include "shell/AppForms.h"
#include "shell/FormRegistry.h"
#include "shell/TMyButton1.h"
#include "shell/TPdtTreeFrm.h"
#include "support/CatalogueFixture.h"
#include "support/DbTest.h"
#include "support/ScriptedDialogs.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace {

// Collects every row's text in display order, so a whole list can be compared in one assertion.
QStringList Entries(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Picks the first TMyButton1 child whose caption matches and sends a press and then a release to
// it; if no caption matches, the test records a failure and carries on.
void Click(const QWidget& form, const QString& caption) {
    for (TMyButton1* button : form.findChildren<TMyButton1*>()) {
        if (button->Caption() == caption) {
            QTest::mousePress(button, Qt::LeftButton);
            QTest::mouseRelease(button, Qt::LeftButton);
            return;
        }
    }
    ADD_FAILURE() << "no button " << caption.toStdString();
}

// Clicks the centre of the row's visual rectangle on the viewport, so the list's own mouse
// handling changes the current row as a real click would; the row must exist and be laid out.
void ClickRow(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

class StyleEditFrmTest : public DbTest {
protected:
    // The database and the fixture rows must exist before the form is created, because the form
    // reads the groups as it is constructed.
    void SetUp() override {
        DbTest::SetUp();
        catalogue.Build();
        form = std::make_unique<TStyleEditFrm>();
    }
    // The form goes first, then the registry is emptied of forms a test registered or created,
    // then the database.
    void TearDown() override {
        form.reset();
        AppForms::Instance().Clear();
        DbTest::TearDown();
    }
    // The stored groups, or the values of one group, in table order.
    static QString Stored(qint64 groupId = -1) {
        // With the default -1 this joins the group names from StyleDefine; otherwise it joins the
        // values of one group from AllStyle. The inner select orders by Id so the text follows the
        // order the rows were added, for example "M,L,XL".
        return Value(groupId < 0 ? QStringLiteral("select group_concat(StyleName, ',') from "
                                                  "(select StyleName from StyleDefine order by Id)")
                                 : QStringLiteral("select group_concat(ItemName, ',') from "
                                                  "(select ItemName from AllStyle where StyleId = "
                                                  "%1 order by Id)")
                                       .arg(groupId))
            .toString();
    }

    // Stands in for message boxes and modal forms for the whole test, so the texts shown can be
    // checked afterwards.
    ScriptedDialogs dialogs;
    CatalogueFixture catalogue;
    std::unique_ptr<TStyleEditFrm> form;
};

// The lists are filled and the first group and its first value are selected before showing;
// showing clears the four boxes, and a click on a group fills them again.
TEST_F(StyleEditFrmTest, ShowsTheGroupsAndTheValuesOfTheClickedGroup) {
    EXPECT_EQ(form->windowTitle(), QStringLiteral("规格编辑"));
    EXPECT_EQ(Entries(form->GroupList()), (QStringList{"颜色", "尺码"}));
    EXPECT_EQ(form->GroupList()->currentRow(), 0);
    EXPECT_EQ(form->GroupNameBox()->text(), QStringLiteral("颜色"));
    EXPECT_EQ(Entries(form->ItemList()), (QStringList{"红", "蓝"}));
    EXPECT_EQ(form->ItemNameBox()->text(), QStringLiteral("红"));

    form->NewGroupBox()->setText(QStringLiteral("x"));
    form->show(); // showing empties the four fields
    for (QLineEdit* box :
         {form->NewGroupBox(), form->GroupNameBox(), form->NewItemBox(), form->ItemNameBox()})
        EXPECT_TRUE(box->text().isEmpty());

    ClickRow(form->GroupList(), 1);
    EXPECT_EQ(form->GroupNameBox()->text(), QStringLiteral("尺码"));
    EXPECT_EQ(Entries(form->ItemList()), (QStringList{"M", "L", "XL"}));
    EXPECT_EQ(form->ItemList()->currentRow(), 0);
    EXPECT_EQ(form->ItemNameBox()->text(), QStringLiteral("M"));
    ClickRow(form->ItemList(), 2);
    EXPECT_EQ(form->ItemNameBox()->text(), QStringLiteral("XL"));
    // Browsing alone raises no message.
    EXPECT_TRUE(dialogs.Shown().isEmpty());
}

TEST_F(StyleEditFrmTest, GroupNamesAreCheckedAndChangesReachTheNodeDialog) {
    form->show();
    ClickRow(form->GroupList(), 1);
    // Each refused case names the box to fill, its text, the button to press and the one message
    // expected. Names are trimmed first, so "  " counts as empty and " 尺码 " as a duplicate, and
    // renaming a group to its own current name is refused as well.
    const struct {
        const char* box;
        const char* text;
        const char* button;
        const char* message;
    } refused[] = {
        {"new", "  ", "增加新规格组", "规格组名称不能为空!"},
        {"new", " 尺码 ", "增加新规格组", "此规格组名称已经存在!"},
        {"name", "", "修改此规格组名称", "规格组名称不能为空!"},
        {"name", "颜色", "修改此规格组名称", "此规格组名称已经存在!"},
        {"name", "尺码", "修改此规格组名称", "此规格组名称已经存在!"}, // its own name
    };
    for (const auto& c : refused) {
        dialogs.Clear();
        QLineEdit* box = qstrcmp(c.box, "new") == 0 ? form->NewGroupBox() : form->GroupNameBox();
        box->setText(QString::fromUtf8(c.text));
        Click(*form, QString::fromUtf8(c.button));
        // Exactly one message is expected, and the case text is printed to identify a failing row.
        EXPECT_EQ(dialogs.Texts(), QStringList{QString::fromUtf8(c.message)}) << c.text;
    }
    // None of the refusals changed the table or the list.
    EXPECT_EQ(Stored(), QStringLiteral("颜色,尺码"));
    EXPECT_EQ(Entries(form->GroupList()), (QStringList{"颜色", "尺码"}));

    // Enter in the box adds; the new group is selected, so a value added
    // next lands in it.
    dialogs.Clear();
    // The padding is trimmed before storing, as Stored shows "材质" without spaces.
    form->NewGroupBox()->setText(QStringLiteral(" 材质 "));
    QTest::keyClick(form->NewGroupBox(), Qt::Key_Return);
    EXPECT_TRUE(dialogs.Texts().isEmpty());
    EXPECT_EQ(Stored(), QStringLiteral("颜色,尺码,材质"));
    EXPECT_EQ(Entries(form->GroupList()), (QStringList{"颜色", "尺码", "材质"}));
    // The new group becomes current at row 2 with an empty value list, and the add box is cleared.
    EXPECT_EQ(form->GroupList()->currentRow(), 2);
    EXPECT_EQ(form->GroupNameBox()->text(), QStringLiteral("材质"));
    EXPECT_EQ(Entries(form->ItemList()), QStringList());
    EXPECT_TRUE(form->NewGroupBox()->text().isEmpty());
    form->NewItemBox()->setText(QStringLiteral("麻"));
    Click(*form, QStringLiteral("增加新规格"));
    EXPECT_EQ(Entries(form->ItemList()), QStringList{"麻"});
    // The value went into the new group only, and group 1 does not show it.
    ClickRow(form->GroupList(), 1);
    EXPECT_FALSE(Entries(form->ItemList()).contains(QStringLiteral("麻")));

    ClickRow(form->GroupList(), 2);
    form->GroupNameBox()->setText(QStringLiteral("面料"));
    Click(*form, QStringLiteral("修改此规格组名称"));
    EXPECT_EQ(Stored(), QStringLiteral("颜色,尺码,面料"));
    // The renamed row changes its text in place and stays current.
    EXPECT_EQ(form->GroupList()->currentItem()->text(), QStringLiteral("面料"));

    // The node dialog offers the changed list the next time it opens.
    CommonInfo::Instance().LoadMasterTree();
    AppForms::Instance().Add(QStringLiteral("TPdtEditFrm"), new TPdtEditFrm);
    TPdtTreeFrm frame;
    frame.InitEditTree();
    frame.SelectNode(frame.Tree().FindCode(QStringLiteral("P01")));
    QStringList offered;
    dialogs.QueueModal([&offered](QDialog& d) {
        offered = Entries(static_cast<TPdtEditFrm&>(d).AllStylesList());
    });
    AppForms::Instance().Get<TPdtEditFrm>()->ShowEdit(frame, PdtNodeEditor::Action::AddUnder);
    EXPECT_EQ(offered, (QStringList{"颜色", "尺码", "面料"}));

    // A group bound to a product stays; an unbound one goes with its values.
    dialogs.Clear();
    // Gives the third group a value so that its deletion must take the value with it; group 1 is
    // refused because the fixture binds it to a product.
    CatalogueFixture::AddValue(CommonInfo::Instance().GetAllStyles()->at(2).Id,
                               QStringLiteral("棉"));
    ClickRow(form->GroupList(), 1);
    Click(*form, QStringLiteral("删除此规格组"));
    EXPECT_EQ(dialogs.Texts(),
              QStringList{"此规格组已经绑定到商品,请先在商品树编辑中移除绑定后再删除!"});
    EXPECT_EQ(Stored(), QStringLiteral("颜色,尺码,面料"));
    ClickRow(form->GroupList(), 2);
    Click(*form, QStringLiteral("删除此规格组"));
    EXPECT_EQ(Stored(), QStringLiteral("颜色,尺码"));
    // Five values remain, the two colours and the three sizes, because the values 麻 and 棉 went
    // with the deleted group.
    EXPECT_EQ(Count(QStringLiteral("AllStyle")), 5);
    // After a deletion, selection returns to the first group and its values.
    EXPECT_EQ(form->GroupList()->currentRow(), 0);
    EXPECT_EQ(Entries(form->ItemList()), (QStringList{"红", "蓝"}));
}

TEST_F(StyleEditFrmTest, ValuesAreCheckedWithinTheirGroup) {
    form->show();
    ClickRow(form->GroupList(), 1); // 尺码: M, L, XL
    // Row 1 (L) becomes the target of the rename and delete buttons.
    ClickRow(form->ItemList(), 1);
    // After trimming, " M " duplicates another value in the same group, and " " is empty.
    const struct {
        bool newBox;
        const char* text;
        const char* button;
        const char* message;
    } refused[] = {
        {true, " ", "增加新规格", "规格名称不能为空!"},
        {true, "XL", "增加新规格", "此规格名称已经存在!"},
        {false, "", "修改此规格名称", "规格名称不能为空!"},
        {false, " M ", "修改此规格名称", "此规格名称已经存在!"},
    };
    for (const auto& c : refused) {
        dialogs.Clear();
        (c.newBox ? form->NewItemBox() : form->ItemNameBox())->setText(QString::fromUtf8(c.text));
        Click(*form, QString::fromUtf8(c.button));
        EXPECT_EQ(dialogs.Texts(), QStringList{QString::fromUtf8(c.message)}) << c.text;
    }
    // The refusals left the group's values untouched.
    EXPECT_EQ(Stored(catalogue.Size.Id), QStringLiteral("M,L,XL"));

    dialogs.Clear();
    form->NewItemBox()->setText(QStringLiteral("XXL"));
    // Enter in the add box appends to the end without moving the current row.
    QTest::keyClick(form->NewItemBox(), Qt::Key_Return);
    EXPECT_EQ(Entries(form->ItemList()), (QStringList{"M", "L", "XL", "XXL"}));
    EXPECT_EQ(form->ItemList()->currentRow(), 1); // kept its place
    form->ItemNameBox()->setText(QStringLiteral("大"));
    // Enter in the name box renames L in place, so 大 keeps position 2 in Stored.
    QTest::keyClick(form->ItemNameBox(), Qt::Key_Return);
    EXPECT_EQ(Stored(catalogue.Size.Id), QStringLiteral("M,大,XL,XXL"));
    // Deleting the current value moves the selection to row 0 and fills the name box from it.
    Click(*form, QStringLiteral("删除此规格"));
    EXPECT_EQ(Stored(catalogue.Size.Id), QStringLiteral("M,XL,XXL"));
    EXPECT_EQ(form->ItemList()->currentRow(), 0);
    EXPECT_EQ(form->ItemNameBox()->text(), QStringLiteral("M"));

    // A name used in another group is fine.
    ClickRow(form->GroupList(), 0);
    // Duplicates are only checked within a group, so "M" is accepted in the colour group.
    form->NewItemBox()->setText(QStringLiteral("M"));
    Click(*form, QStringLiteral("增加新规格"));
    EXPECT_EQ(Stored(catalogue.Colour.Id), QStringLiteral("红,蓝,M"));
    EXPECT_TRUE(dialogs.Texts().isEmpty());
}

// Granting every permission lets the menu open both forms. The registry must know all three form
// names before CreateAll builds them, and the two OpenModulForm calls show the tree editor and
// then the style editor as modal forms.
TEST_F(StyleEditFrmTest, TheNavigationOpensBothEditors) {
    LoginInfo login;
    login.Permissions.fill(true);
    CommonInfo::Instance().SetLogin(login);
    CommonInfo::Instance().LoadMasterTree();
    for (const char* name : {"TPdtCtrlFrm", "TStyleEditFrm", "TPdtEditFrm"})
        EXPECT_TRUE(FormRegistry::Program().Has(QString::fromLatin1(name))) << name;
    AppForms::Instance().CreateAll();
    auto* main = AppForms::Instance().Get<TMainFrm>();
    main->OpenModulForm(0, 0);
    main->OpenModulForm(0, 1);
    EXPECT_EQ(dialogs.ModalForms(), (QStringList{"TPdtCtrlFrm", "TStyleEditFrm"}));
    EXPECT_EQ(dialogs.Shown().at(0).title, QStringLiteral("商品树编辑"));
    EXPECT_EQ(dialogs.Shown().at(1).title, QStringLiteral("规格编辑"));
}

} // namespace
