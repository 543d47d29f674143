/*
 * Drives the supplier list and edit dialog through the scripted dialogs. It covers the checks run
 * on adding, a change that keeps the row and its codes, the refusal to delete a supplier with
 * purchases or an open balance, and the name and level filters of the list. The shop seeds two
 * suppliers, which every row count includes.
 */
#include "PartyFormsFixture.h"

#include "dao/BaseDao.h"
#include "parties/PartyEditFrm.h"
#include "parties/PartyInfoEditFrm.h"
#include "shell/QueryGrid.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

using SupplierFormsTest = PartyFormsFixture;

// One add attempt: the texts typed into name, phone, mobile and mail, and the one message
// expected.
struct SupplierCase {
    const char* name;
    const char* phone;
    const char* mobile;
    const char* email;
    const char* message; // "" when the supplier is stored
};

TEST_F(SupplierFormsTest, TheDialogChecksNamePhonesAndMailInOrder) {
    // The valid cases show the accepted forms, then one field at a time fails. The last two cases
    // make several fields bad at once. The phone message wins over mobile and mail, and with the
    // phone empty the mobile message wins, so the checks run name, phone, mobile, mail. The name
    // "0" counts as empty, as does a name of blanks even when the phone is bad too.
    const SupplierCase cases[] = {
        {"甲", "0571-88886666", "13912345678", "s@shop.cn", ""},
        {"乙", "88886666", "", "", ""},
        {"丙", "", "15912345678", "", ""},
        {"0", "", "", "", "供应商名称不能为空,请重新输入!"},
        {"  ", "-1", "", "", "供应商名称不能为空,请重新输入!"},
        {"丁", "-88886666", "", "", "固定电话格式有误,请重新输入!"},
        {"丁", "88886666-", "", "", "固定电话格式有误,请重新输入!"},
        {"丁", "-", "", "", "固定电话格式有误,请重新输入!"},
        {"丁", "", "18912345678", "", "手机号格式有误,请重新输入!"},
        {"丁", "", "139", "", "手机号格式有误,请重新输入!"},
        {"丁", "", "", "s@shopcn", "电子邮件格式有误,请重新输入!"},
        {"丁", "", "", "s@a@shop.cn", "电子邮件格式有误,请重新输入!"},
        {"丁", "0571-", "1", "bad", "固定电话格式有误,请重新输入!"},
        {"丁", "", "1", "bad", "手机号格式有误,请重新输入!"},
    };
    int stored = 0;
    for (const SupplierCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " | " + c.phone + " | " + c.mobile + " | " + c.email);
        const QStringList shown = AddThrough(SupplierList(), [&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("增加供应商"));
            Type(dialog, QStringLiteral("SupplierName"), QString::fromUtf8(c.name));
            Type(dialog, QStringLiteral("Phone"), QString::fromUtf8(c.phone));
            Type(dialog, QStringLiteral("MobilePhone"), QString::fromUtf8(c.mobile));
            Type(dialog, QStringLiteral("EMail"), QString::fromUtf8(c.email));
        });
        const QString message = QString::fromUtf8(c.message);
        if (message.isEmpty()) {
            ++stored;
            // A stored supplier shows no message and the dialog closes.
            EXPECT_TRUE(shown.isEmpty()) << shown.join(u'|').toStdString();
            EXPECT_FALSE(StayedOpen);
            // The stored phone, mobile and mail must equal the typed texts exactly, empty ones
            // included. The name is put into the SQL text, which the names in these cases allow.
            EXPECT_EQ(Value(QStringLiteral("select Phone || '|' || MobilePhone || '|' || EMail "
                                           "from SupplierInfo where SupplierName = '%1'")
                                .arg(QString::fromUtf8(c.name)))
                          .toString(),
                      QString::fromUtf8(c.phone) + u'|' + QString::fromUtf8(c.mobile) + u'|' +
                          QString::fromUtf8(c.email));
        } else {
            // A rejected confirm shows exactly that one message and leaves the dialog open,
            // storing nothing.
            EXPECT_EQ(shown, QStringList{message});
            EXPECT_TRUE(StayedOpen);
        }
        EXPECT_EQ(Count(QStringLiteral("SupplierInfo")), stored + 2); // + the shop's two
    }
    // Three cases are valid: 甲, 乙 and 丙.
    EXPECT_EQ(stored, 3);
}

TEST_F(SupplierFormsTest, ChangeKeepsTheRowAndItsCodes) {
    // Offline, 14, is what the selects below filter on to find this supplier's row.
    NewSupplier(QStringLiteral("O'Neil 贸易"), Offline, SupplierAA);
    PartyEditFrm& list = SupplierList();
    list.show();
    dialogs.QueueModal([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("修改供应商"));
        EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("SupplierName"))->text(),
                  QStringLiteral("O'Neil 贸易"));
        EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("SupplierType"))->currentText(),
                  QStringLiteral("线下门店"));
        EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("SupplierLevel"))->currentText(),
                  QStringLiteral("AA"));
        Type(dialog, QStringLiteral("Addr"), QStringLiteral("杭州"));
        dialog.accept(); // closed without confirming: nothing stored
    });
    list.ChangeClicked();
    EXPECT_EQ(Value("select Addr from SupplierInfo where SupplierType = 14").toString(), QString());
    dialogs.QueueModal([](QDialog& dialog) {
        Type(dialog, QStringLiteral("Addr"), QStringLiteral("杭州"));
        // Choosing AAA in the level combo stores level 19, SupplierAAA, as the expected row shows.
        Type(dialog, QStringLiteral("SupplierLevel"), QStringLiteral("AAA"));
        PartyInfoEditFrm& edit = static_cast<PartyInfoEditFrm&>(dialog);
        edit.Confirm();
    });
    list.ChangeClicked();
    // Name and source are kept, and the row count stays at three, so the change updated the row
    // rather than adding one.
    EXPECT_EQ(Value("select SupplierName || '|' || Addr || '|' || SupplierType || '|' || "
                    "SupplierLevel from SupplierInfo where SupplierType = 14")
                  .toString(),
              QStringLiteral("O'Neil 贸易|杭州|14|19"));
    EXPECT_EQ(Count(QStringLiteral("SupplierInfo")), 3);
}

TEST_F(SupplierFormsTest,
       ASupplierWithPurchasesOrAnOpenBalanceIsKeptAndOneWithASettledBalanceIsDeleted) {
    const qint64 seller = NewSupplier(QStringLiteral("供货商"));
    const qint64 creditor = NewSupplier(QStringLiteral("债主"));
    // A purchase from the seller ties it to the stock records, while the creditor gets a payable
    // of -12, an open balance.
    PdtStockDao::Purchase purchase;
    purchase.PdtCode = QStringLiteral("P0101");
    purchase.IncCount = 10;
    purchase.IncPrice = 5;
    purchase.ActuallyPay = 50;
    purchase.SupplierId = seller;
    purchase.OperatorId = Operator;
    purchase.IncDate = QDate(2026, 3, 1);
    Dao().AddPdtIncRecord(purchase);
    BaseDao().InsertRecord(QStringLiteral("ShouldIncomeAmount"),
                           {QStringLiteral("SupplierId"), QStringLiteral("ShouldIncomeAmount"),
                            QStringLiteral("ShouldIncomeType")},
                           {creditor, -12.0, PdtStockDao::PurchasePayable});
    PartyEditFrm& list = SupplierList();
    list.show();
    // Questions are answered yes, so each delete gets past the confirmation to the checks.
    dialogs.SetDefaultAnswer(true);

    Select(list, QStringLiteral("供货商"));
    list.DeleteClicked();
    // The confirmation question comes first, then the refusal.
    EXPECT_EQ(dialogs.Texts(),
              (QStringList{"确认删除此供应商信息吗？", "此供应商有账务往来信息,不能被删除;"}));
    EXPECT_EQ(dialogs.Shown()[0].title, QStringLiteral("确认删除"));
    Select(list, QStringLiteral("债主"));
    dialogs.Clear();
    list.DeleteClicked();
    EXPECT_EQ(dialogs.Texts(),
              (QStringList{"确认删除此供应商信息吗？", "此供应商尚有未结清的帐款,不能被删除!"}));
    EXPECT_EQ(Listed(list), (QStringList{"供货商", "债主"}));
    // Setting the balance to zero settles it. The next delete then removes the creditor from the
    // grid and the table, leaving the shop's two suppliers and the seller in insertion order.
    BaseDao().ExecSql(QStringLiteral("update ShouldIncomeAmount set ShouldIncomeAmount = 0 "
                                     "where SupplierId = ?"),
                      {creditor});
    Select(list, QStringLiteral("债主"));
    list.DeleteClicked();
    EXPECT_EQ(Listed(list), QStringList{"供货商"});
    EXPECT_EQ(Value("select group_concat(SupplierName) from (select SupplierName from SupplierInfo "
                    "order by Id)")
                  .toString(),
              QStringLiteral("华联百货,东方贸易,供货商"));
}

TEST_F(SupplierFormsTest, ANameFilterWithLeadingBlanksMatchesOnlyThoseBlanks) {
    NewSupplier(QStringLiteral("华联百货"));
    NewSupplier(QStringLiteral("东方 华联"));
    PartyEditFrm& list = SupplierList();
    list.show();
    // The leading blank is kept in the filter, so only 东方 华联 matches.
    list.NameFilter()->setText(QStringLiteral(" 华联"));
    list.Refresh();
    EXPECT_EQ(Listed(list), QStringList{"东方 华联"});
    // Column 6 of the grid header is the mail column.
    EXPECT_EQ(list.Grid()->model()->headerData(6, Qt::Horizontal).toString(),
              QStringLiteral("电子邮箱"));
    // Both suppliers were added at the default grade AAA, so narrowing the level to AA on top of
    // the name filter lists none.
    list.LevelFilter()->setCurrentIndex(list.LevelFilter()->findText(QStringLiteral("AA")));
    list.Refresh();
    EXPECT_TRUE(Listed(list).isEmpty());
}

} // namespace
