#include "app/TLanguageFrm.h"
#include "core/settings/UiLanguage.h"
#include "dao/AppPaths.h"
#include "shell/TMyButton1.h"
#include "support/ScriptedDialogs.h"
#include "support/TestHome.h"

#include <QComboBox>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString TakesEffectLater = QStringLiteral("界面语言将在下次启动时生效。");

class LanguageFrmTest : public ::testing::Test {
protected:
    // The language the settings file holds, as the next start reads it.
    static QString StoredCode() {
        return QSettings(AppPaths::IniFile(), QSettings::IniFormat)
            .value(QStringLiteral("Ui/Language"))
            .toString();
    }

    TestHome home;
    ScriptedDialogs dialogs;
};

TEST_F(LanguageFrmTest, OkStoresTheChoiceForTheNextStart) {
    TLanguageFrm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("界面语言"));
    form.show();
    QComboBox* list = form.LanguageList();
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(0), QStringLiteral("中文"));
    EXPECT_EQ(list->itemText(1), QStringLiteral("English"));
    // Nothing stored yet: Chinese.
    EXPECT_EQ(list->currentText(), QStringLiteral("中文"));

    list->setCurrentIndex(1);
    form.OkButton()->Click();
    EXPECT_EQ(UiLanguages::Read(), UiLanguage::English);
    EXPECT_EQ(StoredCode(), QStringLiteral("en"));
    EXPECT_EQ(dialogs.Texts(), QStringList{TakesEffectLater});
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // The running interface keeps its language until the next start.
    EXPECT_EQ(UiLanguages::Current(), UiLanguage::Chinese);

    // Opened again it shows the stored choice; back to Chinese.
    dialogs.Clear();
    form.show();
    EXPECT_EQ(list->currentText(), QStringLiteral("English"));
    list->setCurrentIndex(0);
    QTest::keyClick(&form, Qt::Key_Return); // Enter is "确定"
    EXPECT_EQ(UiLanguages::Read(), UiLanguage::Chinese);
    EXPECT_EQ(StoredCode(), QStringLiteral("zh_CN"));
    EXPECT_EQ(dialogs.Texts(), QStringList{TakesEffectLater});
    EXPECT_FALSE(form.isVisible());
}

TEST_F(LanguageFrmTest, CancelAndEscChangeNothing) {
    TLanguageFrm form;
    // Nothing stored: cancelling stores nothing either.
    form.show();
    form.LanguageList()->setCurrentIndex(1);
    form.CancelButton()->Click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(UiLanguages::Read(), UiLanguage::Chinese);
    EXPECT_TRUE(StoredCode().isEmpty());

    // English stored: Esc leaves it so, and the next showing forgets the choice made.
    UiLanguages::Write(UiLanguage::English);
    form.show();
    EXPECT_EQ(form.LanguageList()->currentText(), QStringLiteral("English"));
    form.LanguageList()->setCurrentIndex(0);
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(UiLanguages::Read(), UiLanguage::English);
    form.show();
    EXPECT_EQ(form.LanguageList()->currentText(), QStringLiteral("English"));
    form.CancelButton()->Click();
    EXPECT_EQ(UiLanguages::Read(), UiLanguage::English);
    EXPECT_TRUE(dialogs.Texts().isEmpty());
}

} // namespace
