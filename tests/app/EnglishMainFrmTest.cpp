// The main window in English: every menu item, every function panel caption
// and the status texts translated, each caption within its button.

#include "app/TFrmContainer.h"
#include "app/TMainFrm.h"
#include "core/navigation/Navigation.h"
#include "core/settings/CommonInfo.h"
#include "dao/LoginInfo.h"
#include "shell/AppForms.h"
#include "shell/FormRegistry.h"
#include "support/DbTest.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QDate>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Matches CJK ideographs, CJK punctuation and full-width ASCII forms; any match means a text was
// left untranslated. The expression is static, so it is built only once.
bool HasChinese(const QString& text) {
    static const QRegularExpression cjk(
        QStringLiteral("[\\x{3400}-\\x{9fff}\\x{3000}-\\x{303f}\\x{ff01}-\\x{ff5e}]"));
    return text.contains(cjk);
}

class EnglishMainFrm : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        LoginInfo login;
        login.UserName = QStringLiteral("Admin");
        login.AuthGroupName = QStringLiteral("Administrators");
        // Every permission flag is set, so every menu item and panel function is present.
        for (int n = 0; n < LoginInfo::FlagCount; ++n)
            login.Permissions[n] = true;
        CommonInfo::Instance().SetLogin(login);
    }
    void TearDown() override {
        AppForms::Instance().Clear();
        DbTest::TearDown();
    }
    ScriptedDialogs dialogs;
};

TEST_F(EnglishMainFrm, MenuItemsAndPanelCaptionsAreEnglishAndFitTheirButtons) {
    TMainFrm main;
    main.show();
    int items = 0;
    // Each top-level action is a group with its own submenu; separators inside a submenu are not
    // counted.
    for (QAction* group : main.Menu()->actions())
        for (QAction* item : group->menu()->actions()) {
            if (item->isSeparator())
                continue;
            EXPECT_FALSE(item->text().isEmpty());
            EXPECT_FALSE(HasChinese(item->text())) << item->text().toStdString();
            ++items;
        }
    // Every place of the table, and the log-out.
    EXPECT_EQ(items, FormRegistry::Program().NavigationRows().size() + 1);
    EXPECT_EQ(main.LogOutItem()->text(), QStringLiteral("Log Out / Switch User"));
    EXPECT_EQ(FormRegistry::Program().FindPlace(10, 2)->MenuCaption(),
              QStringLiteral("Interface Language"));

    // The panel paints its captions bold at 16 pixels, 14 pixels in from the
    // button's left edge.
    QFont bold = main.Container()->font();
    // These metrics copy the panel's painting, so each caption's advance must fit within the
    // button's width less the 14-pixel left inset.
    bold.setBold(true);
    bold.setPixelSize(16);
    const QFontMetrics metrics(bold);
    for (int module = 0; module < Navigation::ModuleCount; ++module) {
        // SetMainFucBg switches the panel to one module, and every module must offer at least one
        // function.
        main.Container()->SetMainFucBg(module);
        ASSERT_GT(main.Container()->FunctionCount(), 0);
        for (int function = 0; function < main.Container()->FunctionCount(); ++function) {
            const QString caption = main.Container()->Caption(function);
            SCOPED_TRACE(caption.toStdString());
            EXPECT_FALSE(caption.isEmpty());
            EXPECT_FALSE(HasChinese(caption));
            EXPECT_LE(metrics.horizontalAdvance(caption),
                      main.Container()->FunctionRect(function).width() - 14);
        }
    }
}

TEST_F(EnglishMainFrm, StatusTextsAreEnglish) {
    TMainFrm main;
    main.show();
    // The section indexes tested are 1, 2, 3 and 5. The date is built from the current day in
    // yyyy-MM-dd form, since the status bar shows today's date.
    EXPECT_EQ(main.StatusText(1), QStringLiteral("User: Admin"));
    EXPECT_EQ(main.StatusText(2), QStringLiteral("Group: Administrators"));
    EXPECT_EQ(main.StatusText(3), QStringLiteral("Date: ") +
                                      QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    EXPECT_TRUE(main.StatusText(5).startsWith(QStringLiteral("Module: ")));
}

} // namespace
