/*
 * Checks the combo-filling helpers against the test database. FillCodeCombo loads a named code
 * list, with or without a leading "不限" entry, and FillUserCombo lists the users and preselects the
 * logged-in one. ComboId, ComboShortName and SelectComboId read and move the selection by the id
 * each item carries.
 */
#include "shell/ComboFill.h"
#include "core/settings/CommonInfo.h"
#include "dao/BaseDao.h"
#include "dao/LoginInfo.h"
#include "support/DbTest.h"

#include <QComboBox>

namespace {

using ComboFillTest = DbTest;

TEST_F(ComboFillTest, CodeListsWithAndWithoutAny) {
    QComboBox combo;
    FillCodeCombo(&combo, QStringLiteral("ClientLevel"), true);
    ASSERT_EQ(combo.count(), 4);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("不限"));
    EXPECT_EQ(combo.currentIndex(), 0);
    // The "不限" entry carries id -1, which lets a caller tell "no restriction" apart from any real
    // code.
    EXPECT_EQ(ComboId(&combo), -1);
    combo.setCurrentIndex(1);
    EXPECT_EQ(combo.currentText(), QStringLiteral("A"));
    EXPECT_EQ(ComboId(&combo), 16);

    // Refilling the same combo replaces its items. Without the any entry, the first real code
    // becomes the current item.
    FillCodeCombo(&combo, QStringLiteral("SalaryAddType"), false);
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(ComboShortName(&combo), QStringLiteral("ByPdtCount"));
    EXPECT_TRUE(SelectComboId(&combo, 26));
    EXPECT_EQ(ComboShortName(&combo), QStringLiteral("BySellAmount"));
    // An id that is not in the list returns false and leaves the selection alone, so the id is
    // still 26.
    EXPECT_FALSE(SelectComboId(&combo, 999));
    EXPECT_EQ(ComboId(&combo), 26);

    // An unknown list name still yields the any entry, not an empty box.
    FillCodeCombo(&combo, QStringLiteral("NoSuchList"), true);
    EXPECT_EQ(combo.count(), 1);
    EXPECT_EQ(combo.currentText(), QStringLiteral("不限"));
}

TEST_F(ComboFillTest, UsersWithTheLoggedInUserSelected) {
    BaseDao().InsertRecord(QStringLiteral("SysUser"),
                           {QStringLiteral("UserName"), QStringLiteral("UserIdInGroup"),
                            QStringLiteral("AuthGroupId")},
                           {QStringLiteral("小王"), 1, 2});
    // The user just inserted holds the highest Id, so max(Id) reads back its key.
    const qint64 clerk =
        BaseDao().Scalar({QStringLiteral("select max(Id) from SysUser")}).toLongLong();
    LoginInfo login;
    login.UserId = clerk;
    CommonInfo::Instance().SetLogin(login);

    QComboBox combo;
    FillUserCombo(&combo);
    // The count of 2 is the inserted user plus the one user the test database already holds.
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.currentText(), QStringLiteral("小王"));
    EXPECT_EQ(ComboId(&combo), clerk);

    // A UserId that matches no row falls back to the first item.
    login.UserId = 12345; // nobody: the first user
    CommonInfo::Instance().SetLogin(login);
    FillUserCombo(&combo);
    EXPECT_EQ(combo.currentIndex(), 0);
}

} // namespace
