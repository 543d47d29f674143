/*
 * Checks the help manual and the windows around it. It covers the topic table's titles, parents,
 * texts and search, and the help window's tree, labels and search box. It also covers the F1 key
 * that HelpKey::Install hooks up to open THelpFrm on the topic of the focused form, the about box,
 * Qt's Chinese button texts, and that listings name real topics. ScriptedDialogs records every
 * modal form and message shown, so F1 tests check which help appeared and on which topic. The
 * fixtures clear AppForms in TearDown so that a help window registered by one test is gone before
 * the next.
 */
#include "app/HelpKey.h"
#include "app/HelpTopics.h"
#include "app/TAboutFrm.h"
#include "app/TDatabaseSettingFrm.h"
#include "app/TFindDatabaseFrm.h"
#include "app/THelpFrm.h"
#include "app/TLoginFrm.h"
#include "app/TSetPasswordFrm.h"
#include "core/listing/Listing.h"
#include "core/settings/CommonInfo.h"
#include "core/settings/UiLanguage.h"
#include "finance/TFinanceHistoryFrm.h"
#include "parties/TClientMailFrm.h"
#include "shell/AppForms.h"
#include "shell/AppStyle.h"
#include "shell/FormRegistry.h"
#include "support/DbTest.h"
#include "support/ScriptedDialogs.h"
#include "support/TestHome.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Maps topic indexes, as Search returns them, to their titles through HelpTopics::All(); at()
// expects every index to lie inside the table.
QStringList Titles(const QList<int>& indexes) {
    QStringList titles;
    for (int index : indexes)
        titles << HelpTopics::All().at(index).Title;
    return titles;
}

// Spot-checks a sample of rows by index, title and parent, with -1 marking a top-level topic, then
// walks every topic to check its position and the length and uniqueness of its text.
TEST(HelpTopicsTest, FiftyThreeTopicsInTreeOrderEachWithItsOwnText) {
    const QList<HelpTopic>& topics = HelpTopics::All();
    ASSERT_EQ(topics.size(), HelpTopics::Count);
    const struct {
        int Index;
        const char* Title;
        int Parent;
    } cases[] = {{0, "软件特点", -1},      {1, "商品管理", -1},      {3, "商品图片管理", 1},
                 {4, "采购管理", -1},      {9, "供应商帐务往来", 4}, {15, "客户帐务往来", 10},
                 {23, "库存转出查询", 16}, {24, "财务管理", -1},     {27, "财务查询", 24},
                 {28, "客户管理", -1},     {42, "财务报表", 40},     {51, "网络用户设置", 43},
                 {52, "财务设置", 43},     {53, "数据导入", 43},     {54, "库存预警", 16}};
    for (const auto& c : cases) {
        EXPECT_EQ(topics[c.Index].Title, QString::fromUtf8(c.Title)) << c.Index;
        EXPECT_EQ(topics[c.Index].Parent, c.Parent) << c.Index;
    }
    QSet<QString> texts;
    for (const HelpTopic& topic : topics) {
        // The range-for binds references into the list's contiguous storage, so subtracting
        // topics.data() gives each element's position, which must equal its Index field.
        EXPECT_EQ(topic.Index, &topic - topics.data());
        const QString text = HelpTopics::Text(topic.Index);
        EXPECT_GE(text.size(), 20) << topic.Index;
        texts.insert(text);
    }
    EXPECT_EQ(texts.size(), HelpTopics::Count); // no text used twice
    EXPECT_TRUE(HelpTopics::Text(0).contains(QStringLiteral("Vendalo")));
    // Asking for the text of an index one past the last topic yields an empty string rather than
    // failing.
    EXPECT_TRUE(HelpTopics::Text(HelpTopics::Count).isEmpty());
}

TEST(HelpTopicsTest, SearchFindsTitlesAndTexts) {
    // An empty query matches everything, so all Count indexes come back; a word found nowhere
    // gives an empty list.
    EXPECT_EQ(HelpTopics::Search(QString()).size(), HelpTopics::Count);
    EXPECT_EQ(HelpTopics::Search(QStringLiteral("没有这个词")), QList<int>());
    // "库存损耗" is in two titles and in other topics' texts.
    const QStringList loss = Titles(HelpTopics::Search(QStringLiteral("库存损耗")));
    EXPECT_TRUE(loss.contains(QStringLiteral("库存损耗")));
    EXPECT_TRUE(loss.contains(QStringLiteral("库存损耗查询")));
    // A topic unrelated to the word must not appear, so Search does not fall back to returning
    // every topic for a word it finds.
    EXPECT_FALSE(loss.contains(QStringLiteral("客户邮件群发")));
    // A word only in a text.
    EXPECT_TRUE(Titles(HelpTopics::Search(QStringLiteral("同名客户")))
                    .contains(QStringLiteral("客户信息维护")));
    // Search ignores letter case for Latin text: the lower-case query gives the same list as the
    // capitalised one.
    EXPECT_EQ(HelpTopics::Search(QStringLiteral("vendalo")), HelpTopics::Search("Vendalo"));
}

class HelpFormTest : public ::testing::Test {
protected:
    // Clears the AppForms registry so help windows a test added by name do not survive into the
    // next test.
    void TearDown() override { AppForms::Instance().Clear(); }
    TestHome home;
    ScriptedDialogs dialogs;
};

TEST_F(HelpFormTest, OpensOnTheFirstTopicAndAParentShowsItsOwnText) {
    THelpFrm help;
    EXPECT_EQ(help.windowTitle(), QStringLiteral("帮助"));
    EXPECT_EQ(help.TitleLabel()->text(), QStringLiteral("软件特点"));
    EXPECT_EQ(help.TextLabel()->text(), HelpTopics::Text(0));
    // The text label has a fixed width of 340 pixels, and the tree starts with 11 top-level items.
    EXPECT_EQ(help.TextLabel()->width(), 340);
    EXPECT_EQ(help.Tree()->topLevelItemCount(), 11);

    help.show();
    QTreeWidget* tree = help.Tree();
    QTreeWidgetItem* finance = help.ItemOf(24);
    ASSERT_NE(finance, nullptr);
    // Scrolling first keeps the item inside the viewport, so the centre of its visual rectangle is
    // a point the click can hit.
    tree->scrollToItem(finance);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(finance).center());
    EXPECT_EQ(help.ShownTopic(), 24);
    EXPECT_EQ(help.TitleLabel()->text(), QStringLiteral("财务管理"));
    EXPECT_EQ(help.TextLabel()->text(), HelpTopics::Text(24));
    // A click on empty space keeps the selected topic.
    tree->collapseAll();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                      QPoint(5, tree->viewport()->height() - 3));
    EXPECT_EQ(help.ShownTopic(), 24);
    EXPECT_EQ(help.TextLabel()->text(), HelpTopics::Text(24));
}

TEST_F(HelpFormTest, TheSearchBoxHidesTopicsThatDoNotMatch) {
    THelpFrm help;
    // setText emits textChanged, so the filter runs without typing; a child that matches keeps its
    // parent visible.
    help.SearchBox()->setText(QStringLiteral("考勤"));
    EXPECT_FALSE(help.ItemOf(38)->isHidden()); // 客服考勤管理
    EXPECT_FALSE(help.ItemOf(36)->isHidden()); // its parent stays
    EXPECT_TRUE(help.ItemOf(3)->isHidden());   // 商品图片管理
    // After filtering, the current item must be one still shown, and the shown topic must match
    // the word in its text or its title.
    EXPECT_FALSE(help.Tree()->currentItem()->isHidden());
    EXPECT_TRUE(HelpTopics::Text(help.ShownTopic()).contains(QStringLiteral("考勤")) ||
                help.TitleLabel()->text().contains(QStringLiteral("考勤")));
    // Asking for a hidden topic brings every topic back.
    help.ShowTopic(3);
    // Showing a topic the filter hid clears the search box, which unhides every item before topic
    // 3 is shown.
    EXPECT_TRUE(help.SearchBox()->text().isEmpty());
    EXPECT_FALSE(help.ItemOf(3)->isHidden());
    EXPECT_EQ(help.TitleLabel()->text(), QStringLiteral("商品图片管理"));
}

TEST_F(HelpFormTest, F1OpensTheHelpOnTheTopicOfTheForm) {
    HelpKey::Install();
    auto* help = new THelpFrm;
    // The help window is registered under THelpFrm, so F1 shows this instance and the test can
    // read its topic.
    AppForms::Instance().Add(QStringLiteral("THelpFrm"), help);
    TDatabaseSettingFrm form;
    form.show();
    // F1 goes to the focus widget, so the form is made active and its path box focused; if no
    // widget took focus, the key is sent to the form itself.
    QApplication::setActiveWindow(&form);
    form.PathBox()->setFocus();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &form, Qt::Key_F1);
    EXPECT_EQ(dialogs.ModalForms(), QStringList{"THelpFrm"});
    EXPECT_EQ(help->ShownTopic(), 50);
    EXPECT_EQ(help->TitleLabel()->text(), QStringLiteral("数据库设置"));

    // A window without a topic of its own: the first topic.
    dialogs.Clear();
    QWidget plain;
    // A widget whose window has no topic gets topic 0, and a child widget takes the topic of the
    // form it sits in, 50 here.
    EXPECT_EQ(HelpKey::TopicFor(&plain), 0);
    QLineEdit inside(&form);
    EXPECT_EQ(HelpKey::TopicFor(&inside), 50);
    // The registry answers for a form by class name; the sale document form has topic 11.
    EXPECT_EQ(FormRegistry::Program().HelpTopicOf(QStringLiteral("TSaleDocFrm")), 11);
}

// F1 in forms shown modally, as a user presses it; the help's topic is recorded.
class HelpKeyTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        HelpKey::Install();
        // Every modal THelpFrm is answered by recording its shown topic and title, then pressing
        // F1 inside it to check that no nested help opens.
        dialogs.OnModal(QStringLiteral("THelpFrm"), [this](QDialog& d) {
            auto& help = static_cast<THelpFrm&>(d);
            topics << help.ShownTopic();
            titles << help.TitleLabel()->text();
            // F1 within the help opens no second one.
            QTest::keyClick(&help, Qt::Key_F1);
        });
    }
    void TearDown() override {
        AppForms::Instance().Clear();
        DbTest::TearDown();
    }
    // Shows the form through `show`, pressing F1 in it while it is open.
    void PressF1While(const std::function<void()>& show) {
        // The queued handler presses F1 in the next modal form, which opens the help answered in
        // SetUp; it must be queued before show() opens the form.
        dialogs.QueueModal([](QDialog& d) { QTest::keyClick(&d, Qt::Key_F1); });
        show();
    }
    ScriptedDialogs dialogs;
    QList<int> topics;
    QStringList titles;
};

// The same two form instances serve all three cases, going from clients to suppliers and back, so
// a topic left over from the previous showing would fail the third case.
TEST_F(HelpKeyTest, ClientAndSupplierFormsOpenTheTopicOfWhatTheyShow) {
    AppForms::Instance().Add(QStringLiteral("THelpFrm"), new THelpFrm);
    auto* history = new TFinanceHistoryFrm;
    AppForms::Instance().Add(QStringLiteral("TFinanceHistoryFrm"), history);
    auto* mail = new TClientMailFrm;
    AppForms::Instance().Add(QStringLiteral("TClientMailFrm"), mail);
    const struct {
        bool Suppliers;
        const char* History;
        const char* Mail;
    } cases[] = {{false, "客户帐务往来", "客户邮件群发"},
                 {true, "供应商帐务往来", "供应商邮件群发"},
                 {false, "客户帐务往来", "客户邮件群发"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Suppliers);
        topics.clear();
        titles.clear();
        PressF1While([&] { history->ShowHistory(c.Suppliers); });
        PressF1While([&] { mail->OpenFor(c.Suppliers ? 1 : 0); });
        EXPECT_EQ(titles, (QStringList{QString::fromUtf8(c.History), QString::fromUtf8(c.Mail)}));
        ASSERT_EQ(topics.size(), 2);
        // Besides the titles, the first recorded index is checked against the topic table, so the
        // help's title matches the topic it claims to show.
        EXPECT_EQ(HelpTopics::All().at(topics[0]).Title, QString::fromUtf8(c.History));
    }
    // Each case opens help twice, once per form, giving six over three cases; the F1 pressed
    // inside the help adds none.
    EXPECT_EQ(dialogs.ModalForms().count(QStringLiteral("THelpFrm")), 6);
}

TEST_F(HelpKeyTest, F1BeforeLoginShowsAHelpWindowOfItsOwn) {
    // No THelpFrm is registered before login, so F1 has to make a help window of its own for that
    // one showing.
    ASSERT_EQ(AppForms::Instance().Find(QStringLiteral("THelpFrm")), nullptr);
    TLoginFrm login;
    TSetPasswordFrm newPassword;
    TFindDatabaseFrm findDatabase;
    const struct {
        QDialog* Form;
        int Topic;
    } cases[] = {{&login, 0}, {&newPassword, 0}, {&findDatabase, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Form->windowTitle().toStdString());
        topics.clear();
        dialogs.Clear();
        c.Form->show();
        QApplication::setActiveWindow(c.Form);
        // The first QLineEdit under the form gets focus, so F1 starts from a child widget as it
        // would from the keyboard.
        QWidget* box = c.Form->findChild<QLineEdit*>();
        ASSERT_NE(box, nullptr);
        box->setFocus();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : c.Form,
                        Qt::Key_F1);
        EXPECT_EQ(dialogs.ModalForms(), QStringList{"THelpFrm"});
        EXPECT_EQ(topics, QList<int>{c.Topic});
        // The help made for that showing is gone; the window stays.
        EXPECT_TRUE(c.Form->findChildren<THelpFrm*>().isEmpty());
        EXPECT_TRUE(c.Form->isVisible());
        c.Form->hide();
    }
    // Nobody logged in; the login topic tells how to.
    EXPECT_TRUE(CommonInfo::Instance().Login().UserName.isEmpty());
    for (const char* text : {"系统登录", "密码输入错误!", "设置登录密码"})
        EXPECT_TRUE(HelpTopics::Text(0).contains(QString::fromUtf8(text))) << text;
}

TEST_F(HelpFormTest, AboutShowsTheVersionInABoxThatTakesNoKeys) {
    TAboutFrm about;
    about.show();
    EXPECT_EQ(about.windowTitle(), QStringLiteral("关于..."));
    const QString version = CommonInfo::Instance().VersionTextPlain();
    EXPECT_FALSE(version.isEmpty());
    EXPECT_EQ(about.VersionBox()->text(), version);
    // Typed letters and Backspace must leave the box equal to VersionTextPlain, so the box accepts
    // no edits.
    QTest::keyClicks(about.VersionBox(), QStringLiteral("abc"));
    QTest::keyClick(about.VersionBox(), Qt::Key_Backspace);
    EXPECT_EQ(about.VersionBox()->text(), version);
    QStringList shown;
    for (const QLabel* label : about.findChildren<QLabel*>())
        shown << label->text();
    // All label texts are joined into one string so each library name can be found in whichever
    // label holds it.
    const QString all = shown.join(QLatin1Char('\n'));
    for (const char* library : {"Qt", "SQLite", "libxlsxwriter", "libcurl", "libsodium"})
        EXPECT_TRUE(all.contains(QString::fromLatin1(library))) << library;
}

// The version box has the focus when the box opens: Enter there closes the
// box as "确定" does, Esc as the window does.
TEST_F(HelpFormTest, AboutClosesOnEnterAndEsc) {
    TAboutFrm about;
    // The same dialog is shown again for each key; result() reflects the last close, Accepted for
    // both Enter keys and Rejected for Esc.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        about.show();
        about.VersionBox()->setFocus();
        QTest::keyClick(about.VersionBox(), key);
        EXPECT_FALSE(about.isVisible()) << key;
        EXPECT_EQ(about.result(), key == Qt::Key_Escape ? QDialog::Rejected : QDialog::Accepted);
    }
    // Enter with the focus elsewhere in the box, too.
    about.show();
    // The key goes to the dialog itself rather than to the version box, so Return is also handled
    // at the dialog level.
    QTest::keyClick(&about, Qt::Key_Return);
    EXPECT_FALSE(about.isVisible());
}

TEST(QtTranslationsTest, StandardButtonsOfAQuestionBoxAreChinese) {
    // Installing the Chinese interface must also load Qt's own translations, because QMessageBox
    // takes its standard button texts from Qt.
    UiLanguages::Install(*qApp, UiLanguage::Chinese);
    QMessageBox box(QMessageBox::Question, QStringLiteral("确认"), QStringLiteral("继续吗？"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_TRUE(box.button(QMessageBox::Yes)->text().startsWith(QStringLiteral("是")))
        << box.button(QMessageBox::Yes)->text().toStdString();
    EXPECT_TRUE(box.button(QMessageBox::No)->text().startsWith(QStringLiteral("否")));
    EXPECT_TRUE(box.button(QMessageBox::Cancel)->text().startsWith(QStringLiteral("取消")));
}

// Every listing names a topic of the manual as its help.
TEST(HelpTopicsTest, EveryListingsHelpTopicIsATopicOfTheManual) {
    QStringList titles;
    for (const HelpTopic& topic : HelpTopics::All())
        titles << topic.Title;
    // A listing names its help topic by title, not by index, so it is checked against the list of
    // all titles.
    for (const Listing& listing : Listings::All())
        EXPECT_TRUE(titles.contains(listing.HelpTopic))
            << listing.Name.toStdString() << " " << listing.HelpTopic.toStdString();
}

} // namespace
