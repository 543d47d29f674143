/*
 * Drives the client list form and the client edit dialog against the test database, with two
 * clients already seeded for the shop. Each test adds rows through the dialog or through
 * NewClient, then checks three things: what the grid lists, what texts the scripted dialogs
 * recorded, and what ClientInfo holds. AddThrough opens the add dialog from the list, lets a
 * lambda type into named boxes and returns the texts shown on confirm. StayedOpen then tells
 * whether the dialog refused to close. Answers to questions, save-file paths and modal handlers
 * are queued on dialogs before the action that triggers them.
 */
#include "PartyFormsFixture.h"

#include "core/navigation/Navigation.h"
#include "dao/BaseDao.h"
#include "dao/ClientDao.h"
#include "parties/PartyEditFrm.h"
#include "parties/PartyInfoEditFrm.h"
#include "parties/TClientMailFrm.h"
#include "shell/AppForms.h"
#include "shell/QueryGrid.h"
#include "shell/QueryGridModel.h"
#include "shell/TMyButton1.h"
#include "shell/Toolbar.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

namespace {

using ClientFormsTest = PartyFormsFixture;

// One row of the contact check table: what is typed into the phone, e-mail and MSN boxes of a new
// client, and the one message its confirm must show.
struct ContactCase {
    const char* phone;
    const char* email;
    const char* msn;
    const char* message; // "" when the client is stored
};

// Phone prefixes 138 and 158 pass, while 188, 128 and 238 are refused, and so is a ten-digit
// number. E-mail and MSN need a dot after the @ and no trailing dot, and e-mail also refuses a
// leading dot, an empty local part and a second @.
TEST_F(ClientFormsTest, ContactDataIsCheckedBeforeAnythingIsStored) {
    const ContactCase cases[] = {
        {"13812345678", "", "", ""},
        {"15812345678", "a.b@shop.cn", "me@live.cn", ""},
        {"", "x@y.z", "", ""},
        {"18812345678", "", "", "手机号码格式有误,请重新输入!"},
        {"1381234567", "", "", "手机号码格式有误,请重新输入!"},
        {"23812345678", "", "", "手机号码格式有误,请重新输入!"},
        {"12812345678", "", "", "手机号码格式有误,请重新输入!"},
        {"", "ab@shopcn", "", "电子邮件格式有误,请重新输入!"},
        {"", "a.b@shopcn", "", "电子邮件格式有误,请重新输入!"},
        {"", "ab@shopcn.", "", "电子邮件格式有误,请重新输入!"},
        {"", "@shop.cn", "", "电子邮件格式有误,请重新输入!"},
        {"", "ab@shop.cn@", "", "电子邮件格式有误,请重新输入!"},
        {"", ".ab@shop.cn", "", "电子邮件格式有误,请重新输入!"},
        {"", "a@b@shop.cn", "", "电子邮件格式有误,请重新输入!"},
        {"", "", "me@livecn", "MSN格式有误,请重新输入!"},
        {"", "", "me@live.cn.", "MSN格式有误,请重新输入!"},
        // The checks run in order: the phone is told first.
        {"188", "bad", "bad", "手机号码格式有误,请重新输入!"},
        {"", "bad", "bad", "电子邮件格式有误,请重新输入!"},
    };
    // Counts the accepted rows. It both names the next client and predicts the table size: after
    // the three accepted rows, ClientInfo holds 3 + 2 = 5.
    int stored = 0;
    for (const ContactCase& c : cases) {
        // Labels any failure with the typed triple, since the messages alone repeat across many
        // cases.
        SCOPED_TRACE(std::string(c.phone) + " | " + c.email + " | " + c.msn);
        // A refused case reuses the name that the next accepted case will store, which is harmless
        // because nothing was written for it.
        const QString name = QStringLiteral("客户%1").arg(stored);
        const QStringList shown = AddThrough(ClientList(), [&](QDialog& dialog) {
            Type(dialog, QStringLiteral("ClientName"), name);
            Type(dialog, QStringLiteral("Phone"), QString::fromUtf8(c.phone));
            Type(dialog, QStringLiteral("EMail"), QString::fromUtf8(c.email));
            Type(dialog, QStringLiteral("MSN"), QString::fromUtf8(c.msn));
        });
        const QString message = QString::fromUtf8(c.message);
        if (message.isEmpty()) {
            ++stored;
            EXPECT_FALSE(StayedOpen);
            EXPECT_TRUE(shown.isEmpty()) << shown.join(u'|').toStdString();
            EXPECT_EQ(Value(QStringLiteral("select Phone || '|' || EMail || '|' || MSN from "
                                           "ClientInfo where ClientName = '%1'")
                                .arg(name))
                          .toString(),
                      QString::fromUtf8(c.phone) + u'|' + QString::fromUtf8(c.email) + u'|' +
                          QString::fromUtf8(c.msn));
        } else {
            // Exactly one message, even when every box is wrong, because the checks stop at the
            // first fault.
            EXPECT_EQ(shown, QStringList{message});
            EXPECT_TRUE(StayedOpen); // a refused confirm leaves the dialog open
        }
        // Checked after every case, so each refused confirm is proven to have written nothing.
        EXPECT_EQ(Count(QStringLiteral("ClientInfo")), stored + 2); // + the shop's two clients
    }
    EXPECT_EQ(stored, 3);
}

// Blank, all-space and "0" names each get the same refusal, and none of them adds a row.
TEST_F(ClientFormsTest, ANameIsRequiredAndKeyFiltersDropOtherCharacters) {
    for (const char* name : {"", "   ", "0"}) {
        const QStringList shown = AddThrough(ClientList(), [&](QDialog& dialog) {
            Type(dialog, QStringLiteral("ClientName"), QString::fromUtf8(name));
            Type(dialog, QStringLiteral("Phone"), QStringLiteral("188"));
        });
        EXPECT_EQ(shown, QStringList{"客户名称不能为空,请重新输入!"}) << name;
    }
    EXPECT_EQ(Count(QStringLiteral("ClientInfo")), 2);

    // A refused character is told, and what is typed after it is not joined
    // on: each box keeps what came before it.
    const QStringList shown = AddThrough(ClientList(), [](QDialog& dialog) {
        Type(dialog, QStringLiteral("ClientName"), QStringLiteral("王五"));
        Type(dialog, QStringLiteral("Phone"), QStringLiteral("13812345678-9"));
        Type(dialog, QStringLiteral("QQ"), QStringLiteral("10086q0"));
        Type(dialog, QStringLiteral("EMail"), QStringLiteral("wu@shop.cn 邮件"));
        Type(dialog, QStringLiteral("MSN"), QStringLiteral("wu@live.cn!x"));
    });
    EXPECT_TRUE(shown.isEmpty()) << shown.join(u'|').toStdString();
    // Every refused key counts, including keys after the first: "-9" gives 2, "q0" gives 2, " 邮件"
    // gives 3 and "!x" gives 2, so 9 in all.
    EXPECT_EQ(dialogs.Texts(ScriptedDialogs::Kind::Refusal).size(), 2 + 2 + 3 + 2);
    // Only the part typed before each box's first refused key is stored.
    EXPECT_EQ(Value("select Phone || '|' || QQ || '|' || EMail || '|' || MSN from ClientInfo "
                    "where ClientName = '王五'")
                  .toString(),
              QStringLiteral("13812345678|10086|wu@shop.cn|wu@live.cn"));
}

// A name with quotes, a semicolon and SQL words must pass unchanged through the insert, the
// listing, the name filter and the change dialog. The checking queries double the single quotes
// themselves.
TEST_F(ClientFormsTest, ANameWithQuotesIsStoredListedFilteredAndChangedAsTyped) {
    const QString name = QStringLiteral("O'Brien \"张三\" ; drop table ClientInfo");
    ClientList().show();
    const QStringList shown = AddThrough(ClientList(), [&](QDialog& dialog) {
        // The add dialog's title and button caption tell add apart from change; the change dialog
        // below shows the other pair.
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("新增客户信息"));
        EXPECT_EQ(dialog.findChild<TMyButton1*>()->Caption(), QStringLiteral("确认增加"));
        Type(dialog, QStringLiteral("ClientName"), name);
        Type(dialog, QStringLiteral("ClientType"), QStringLiteral("线下门店"));
        Type(dialog, QStringLiteral("ClientLevel"), QStringLiteral("B"));
        Type(dialog, QStringLiteral("Addr"), QStringLiteral(" 北京路 '1' 号 "));
        Type(dialog, QStringLiteral("Rem"), QStringLiteral("a--b"));
    });
    EXPECT_TRUE(shown.isEmpty());
    // Source and grade are compared by their stored values rather than their texts. The address
    // must keep its leading and trailing spaces and its quotes.
    EXPECT_EQ(Value("select count(*) from ClientInfo where ClientName = "
                    "'O''Brien \"张三\" ; drop table ClientInfo' and ClientType = 14 and "
                    "ClientLevel = 17 and Addr = ' 北京路 ''1'' 号 ' and Rem = 'a--b'")
                  .toInt(),
              1);
    // Listed (the shop's clients have no source and grade and are not), and
    // the new row is the current one.
    EXPECT_EQ(Listed(ClientList()), QStringList{name});
    // Column 0 of the current record is the name, so the add also moved the grid onto the new row.
    EXPECT_EQ(ClientList().Grid()->CurrentRecord().value(0).toString(), name);

    // This client's name is part of the quoted name but has no quote, so it shows that the filter
    // matches the whole typed text, quote included.
    NewClient(QStringLiteral("Brien"));
    ClientList().NameFilter()->setText(QStringLiteral("'Brien \"张"));
    ClientList().Refresh();
    EXPECT_EQ(Listed(ClientList()), QStringList{name});

    // Changed through the dialog: it opens with the row's texts.
    dialogs.QueueModal([&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("修改客户信息"));
        EXPECT_EQ(dialog.findChild<QLabel*>()->text(), QStringLiteral("修改客户信息"));
        EXPECT_EQ(dialog.findChild<TMyButton1*>()->Caption(), QStringLiteral("确认修改"));
        EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("ClientName"))->text(), name);
        EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("ClientType"))->currentText(),
                  QStringLiteral("线下门店"));
        EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("ClientLevel"))->currentText(),
                  QStringLiteral("B"));
        EXPECT_EQ(dialog.findChild<QPlainTextEdit*>(QStringLiteral("Rem"))->toPlainText(),
                  QStringLiteral("a--b"));
        Type(dialog, QStringLiteral("Phone"), QStringLiteral("15900000000"));
        dialog.findChild<TMyButton1*>()->Click();
    });
    // The queued handler runs when the change dialog opens modally. It checks that the row's texts
    // were loaded, types a phone and confirms.
    ClientList().ChangeClicked();
    // Four rows: the shop's two, the quoted name and "Brien". The change updated in place rather
    // than adding a row.
    EXPECT_EQ(Count(QStringLiteral("ClientInfo")), 4);
    // Only the changed row has a phone, so Phone <> '' finds it, and the spaced, quoted address
    // survived the change.
    EXPECT_EQ(Value("select ClientName || '|' || Phone || '|' || Addr from ClientInfo where "
                    "Phone <> ''")
                  .toString(),
              name + QStringLiteral("|15900000000| 北京路 '1' 号 "));
    // The name filter set above still applies, so one row is listed, and column 2 now shows the
    // new phone.
    EXPECT_EQ(Listed(ClientList(), 2), QStringList{"15900000000"});
}

// A grade text that matches no combo item falls back to the first item. Confirming then stores
// that first grade over the row's old one.
TEST_F(ClientFormsTest, AGradeNameNotInTheListLeavesTheFirstGradeSelected) {
    NewClient(QStringLiteral("赵六"), Offline, GradeC);
    ClientList().show();
    // Column 7 of the grid row carries the grade text that the dialog maps onto its combo.
    QSqlRecord row = ClientList().Grid()->CurrentRecord();
    ASSERT_EQ(row.value(7).toString(), QStringLiteral("C"));
    row.setValue(7, QStringLiteral("Z"));
    // SetGridRow loads the dialog from a record, so the record can first be edited to hold a grade
    // that does not exist.
    ClientDialog().SetGridRow(row);
    ClientDialog().show();
    EXPECT_EQ(ClientDialog().findChild<QComboBox*>(QStringLiteral("ClientLevel"))->currentText(),
              QStringLiteral("A"));
    EXPECT_EQ(ClientDialog().findChild<QComboBox*>(QStringLiteral("ClientType"))->currentText(),
              QStringLiteral("线下门店"));
    ClientDialog().Confirm();
    EXPECT_EQ(Value("select ClientLevel from ClientInfo where ClientName = '赵六'").toInt(),
              GradeA);
}

// The counter opens a client's card; meanwhile the office saves a change of
// it. The counter's save is refused with the reason and overwrites nothing.
TEST_F(ClientFormsTest, ASaveOverAnotherWorkstationsNewerSaveIsRefused) {
    NewClient(QStringLiteral("赵六"), Offline, GradeB);
    ClientList().show();
    // The dialog keeps the row as read here; the save below happens after this read.
    ClientDialog().SetGridRow(ClientList().Grid()->CurrentRecord());
    ClientDialog().show();
    const qint64 id = Value("select Id from ClientInfo where ClientName = '赵六'").toLongLong();
    // ClientDao writes the row directly, as another workstation's save would.
    ClientInfo office = ClientDao().GetClient(id);
    office.Phone = QStringLiteral("13800000000");
    ClientDao().UpdateClient(office);

    ClientDialog()
        .findChild<QLineEdit*>(QStringLiteral("Phone"))
        ->setText(QStringLiteral("13900000000"));
    // The confirm is based on the older read and must be refused: one warning, the dialog still
    // open, and the office's phone kept.
    ClientDialog().Confirm();
    EXPECT_EQ(dialogs.Texts(ScriptedDialogs::Kind::Warning),
              QStringList{QStringLiteral("该信息已被其他用户修改,请刷新后重试")});
    EXPECT_TRUE(ClientDialog().isVisible());
    EXPECT_EQ(
        Value(QStringLiteral("select Phone from ClientInfo where Id = %1").arg(id)).toString(),
        QStringLiteral("13800000000"));

    // Read again, the same change is saved.
    ClientDialog().close();
    // Refreshing reads the office's save, so the second confirm starts from the current row and is
    // accepted.
    ClientList().Refresh();
    ClientDialog().SetGridRow(ClientList().Grid()->CurrentRecord());
    ClientDialog().show();
    ClientDialog()
        .findChild<QLineEdit*>(QStringLiteral("Phone"))
        ->setText(QStringLiteral("13900000000"));
    ClientDialog().Confirm();
    EXPECT_EQ(
        Value(QStringLiteral("select Phone from ClientInfo where Id = %1").arg(id)).toString(),
        QStringLiteral("13900000000"));
}

// Source and grade narrow the list together, and index 0 of each combo is the no-limit choice.
TEST_F(ClientFormsTest, FiltersBySourceGradeAndName) {
    NewClient(QStringLiteral("甲商城A"), Mall, GradeA);
    NewClient(QStringLiteral("乙门店B"), Offline, GradeB);
    NewClient(QStringLiteral("丙门店A"), Offline, GradeA);
    PartyEditFrm& list = ClientList();
    list.show();
    ASSERT_EQ(list.SourceFilter()->itemText(0), QStringLiteral("不限"));
    ASSERT_EQ(list.LevelFilter()->itemText(0), QStringLiteral("不限"));
    // The three new clients are listed in the order they were added; the seeded clients have no
    // source or grade and are not listed.
    EXPECT_EQ(Listed(list), (QStringList{"甲商城A", "乙门店B", "丙门店A"}));
    // The columns as titled, the Id column hidden, no total row.
    EXPECT_EQ(list.Grid()->model()->headerData(0, Qt::Horizontal).toString(),
              QStringLiteral("VIP客户名称"));
    EXPECT_EQ(list.Grid()->model()->headerData(9, Qt::Horizontal).toString(),
              QStringLiteral("备注"));
    EXPECT_TRUE(list.Grid()->isColumnHidden(10));
    EXPECT_FALSE(list.Grid()->IsSumRow(2));

    list.SourceFilter()->setCurrentIndex(list.SourceFilter()->findText(QStringLiteral("线下门店")));
    list.Refresh();
    EXPECT_EQ(Listed(list), (QStringList{"乙门店B", "丙门店A"}));
    list.LevelFilter()->setCurrentIndex(list.LevelFilter()->findText(QStringLiteral("A")));
    list.Refresh();
    EXPECT_EQ(Listed(list), QStringList{"丙门店A"});
    // Resets both combos so that only the name filter acts below.
    list.SourceFilter()->setCurrentIndex(0);
    list.LevelFilter()->setCurrentIndex(0);
    // The name box filters on Enter; "0" is no filter.
    list.NameFilter()->setText(QStringLiteral(" 门店 "));
    // Enter applies the filter without Refresh. The spaces around " 门店 " are dropped: with them
    // kept, neither name would contain the text.
    QTest::keyClick(list.NameFilter(), Qt::Key_Return);
    EXPECT_EQ(Listed(list), (QStringList{"乙门店B", "丙门店A"}));
    list.NameFilter()->setText(QStringLiteral("0"));
    list.Refresh();
    EXPECT_EQ(Listed(list).size(), 3);
}

// Deleting asks first. A client with sale records and a client with an open receivable are refused
// with different messages, while a receivable set to zero does not block the delete.
TEST_F(ClientFormsTest, AClientWithSalesOrAnOpenBalanceIsKeptAndOneWithASettledBalanceIsDeleted) {
    const qint64 buyer = NewClient(QStringLiteral("买家"));
    const qint64 debtor = NewClient(QStringLiteral("欠款人"));
    NewClient(QStringLiteral("其他"));
    Stock(QStringLiteral("P0101"), QString(), 10, 5, QDate(2026, 3, 1));
    // One sale of one P0101 item, booked to the buyer, gives that client records.
    PdtStockDao::Sale sale;
    sale.PdtCode = QStringLiteral("P0101");
    sale.PdtCount = 1;
    sale.PdtPrice = 9;
    sale.ActuallyIncome = 9;
    sale.DecDate = QDate(2026, 3, 2);
    sale.ClientId = buyer;
    Dao().AddPdtDecRecord(sale);
    // A receivable of 12.5 for the debtor, with no sale behind it.
    BaseDao().InsertRecord(QStringLiteral("ShouldIncomeAmount"),
                           {QStringLiteral("ClientId"), QStringLiteral("ShouldIncomeAmount"),
                            QStringLiteral("ShouldIncomeType")},
                           {debtor, 12.5, PdtStockDao::SaleReceivable});
    PartyEditFrm& list = ClientList();
    list.show();

    Select(list, QStringLiteral("买家"));
    list.DeleteClicked(); // answered No
    // Queued before the click that asks; the previous click found no queued answer.
    dialogs.AnswerQuestions({true});
    list.DeleteClicked();
    // Two confirm questions, one per click, then the refusal that follows the second click's Yes.
    EXPECT_EQ(dialogs.Texts(),
              (QStringList{"确认删除此VIP客户信息吗？", "确认删除此VIP客户信息吗？",
                           "此客户有账务往来信息,不能被删除;"}));
    EXPECT_EQ(dialogs.Shown()[0].title, QStringLiteral("确认删除"));
    EXPECT_EQ(Listed(list), (QStringList{"买家", "欠款人", "其他"}));

    // A balance still open keeps the client, even without records.
    dialogs.Clear();
    Select(list, QStringLiteral("欠款人"));
    dialogs.AnswerQuestions({true});
    // The Delete key on the grid takes the same path as the delete button.
    QTest::keyClick(list.Grid(), Qt::Key_Delete);
    EXPECT_EQ(dialogs.Texts(),
              (QStringList{"确认删除此VIP客户信息吗？", "此客户尚有未结清的帐款,不能被删除!"}));
    EXPECT_EQ(Listed(list), (QStringList{"买家", "欠款人", "其他"}));

    // Settled, the balance row alone does not count.
    BaseDao().ExecSql(QStringLiteral("update ShouldIncomeAmount set ShouldIncomeAmount = 0 "
                                     "where ClientId = ?"),
                      {debtor});
    dialogs.Clear();
    Select(list, QStringLiteral("欠款人"));
    dialogs.AnswerQuestions({true});
    QTest::keyClick(list.Grid(), Qt::Key_Delete);
    // Only the question is shown, with no refusal after it, and the client is gone from both the
    // list and ClientInfo.
    EXPECT_EQ(dialogs.Texts(), QStringList{"确认删除此VIP客户信息吗？"});
    EXPECT_EQ(Listed(list), (QStringList{"买家", "其他"}));
    EXPECT_EQ(
        Value(QStringLiteral("select count(*) from ClientInfo where Id = %1").arg(debtor)).toInt(),
        0);
}

// Export goes through a save dialog and treats cancel, success and failure differently. The mail
// pictures pass addresses, and whose they are, to the mail window.
TEST_F(ClientFormsTest, ExportWritesTheGridAndMailPicturesHandTheAddressesOn) {
    NewClient(QStringLiteral("甲"), Mall, GradeA, QStringLiteral("a@shop.cn"));
    NewClient(QStringLiteral("乙"));
    PartyEditFrm& list = ClientList();
    list.show();

    list.ExportClicked(); // the save dialog cancelled: nothing
    const QString file = home.Path() + QStringLiteral("/客户.xlsx");
    dialogs.QueueSaveFile(file);
    list.ExportClicked();
    EXPECT_TRUE(QFile::exists(file));
    // Exactly one message after the cancelled and the written export, so the cancel showed
    // nothing.
    ASSERT_EQ(dialogs.Texts(), QStringList{"导出Excel文件成功!"});
    EXPECT_EQ(dialogs.Texts(ScriptedDialogs::Kind::Information).size(), 1);
    EXPECT_EQ(dialogs.Shown().last().title, QStringLiteral("DBGrid2Excel"));
    dialogs.Clear();
    // A path inside a folder that does not exist makes the write fail, which shows one error.
    dialogs.QueueSaveFile(home.Path() + QStringLiteral("/no/such/folder/x.xlsx"));
    list.ExportClicked();
    EXPECT_EQ(dialogs.Texts(ScriptedDialogs::Kind::Error).size(), 1);

    // The mail pictures hand the current row's and every listed row's address
    // to the mail window.
    EXPECT_TRUE(list.MailPicture()->isEnabled());
    // Seven toolbar pictures, with close last at index 6.
    EXPECT_EQ(list.Pictures()->Count(), 7);
    EXPECT_EQ(list.Pictures()->PictureAt(6)->Caption(), QStringLiteral("关闭"));
    // Registers a mail window under the name the pictures open, so they find one.
    AppForms::Instance().Add(QStringLiteral("TClientMailFrm"), new TClientMailFrm);
    QList<QStringList> handed;
    const auto listOf = [&](QDialog& mail) {
        QStringList addresses;
        // Reads the address list the window received while it is open modally.
        for (int i = 0; i < static_cast<TClientMailFrm&>(mail).Addresses()->count(); ++i)
            addresses << static_cast<TClientMailFrm&>(mail).Addresses()->item(i)->text();
        handed << addresses;
    };
    // One handler per click: first for the current-row picture, then for the every-row picture.
    dialogs.QueueModal(listOf);
    dialogs.QueueModal(listOf);
    for (QWidget* picture : {list.MailPicture(), list.MailAllPicture()}) {
        QTest::mouseClick(picture, Qt::LeftButton);
    }
    // The current row is the first client, which has an address. The second has none, so its entry
    // is kept as an empty string rather than skipped.
    EXPECT_EQ(handed, (QList<QStringList>{{"a@shop.cn"}, {"a@shop.cn", ""}}));

    // The mail window knows whose addresses it holds (F1 there follows it).
    QList<bool> suppliers;
    // Records whether each mail window was opened for suppliers.
    const auto whose = [&](QDialog& mail) {
        suppliers << static_cast<TClientMailFrm&>(mail).ForSuppliers();
    };
    dialogs.QueueModal(whose);
    dialogs.QueueModal(whose);
    QTest::mouseClick(list.MailAllPicture(), Qt::LeftButton);
    SupplierList().show();
    QTest::mouseClick(SupplierList().MailAllPicture(), Qt::LeftButton);
    // False from the client list, true from the supplier list.
    EXPECT_EQ(suppliers, (QList<bool>{false, true}));
}

// Every form name is registered, and the navigation places looked up here name the client and
// supplier lists. Each list opens modally with its title, recorded in call order.
TEST_F(ClientFormsTest, TheNavigationOpensTheRegisteredLists) {
    for (const char* name :
         {"TClientEditFrm", "TClientInfoEditFrm", "TSupplierEditFrm", "TSupplierInfoEditFrm"})
        EXPECT_TRUE(FormRegistry::Program().Has(QString::fromLatin1(name))) << name;
    EXPECT_EQ(FormRegistry::Program().FindPlace(5, 0)->FormClass, QStringLiteral("TClientEditFrm"));
    EXPECT_EQ(FormRegistry::Program().FindPlace(6, 0)->FormClass,
              QStringLiteral("TSupplierEditFrm"));
    EXPECT_TRUE(AppForms::Instance().Open(FormRegistry::Program().FindPlace(5, 0)->FormClass, -1));
    EXPECT_TRUE(AppForms::Instance().Open(FormRegistry::Program().FindPlace(6, 0)->FormClass, -1));
    EXPECT_EQ(dialogs.ModalForms(), (QStringList{"TClientEditFrm", "TSupplierEditFrm"}));
    EXPECT_EQ(dialogs.Shown()[0].title, QStringLiteral("客户信息维护"));
    EXPECT_EQ(dialogs.Shown()[1].title, QStringLiteral("供应商信息维护"));
}

} // namespace

namespace {

// A name already on file raises a question. No keeps the dialog open and stores nothing; Yes
// closes it and stores a second row.
TEST_F(ClientFormsTest, ANameThatExistsIsStoredOnlyWhenTheUserSaysSo) {
    NewClient(QStringLiteral("王五"));
    ClientList().show();
    const auto addWangWu = [](QDialog& dialog) {
        Type(dialog, QStringLiteral("ClientName"), QStringLiteral("王五"));
    };
    const QString count =
        QStringLiteral("select count(*) from ClientInfo where ClientName = '王五'");
    // The answer is queued before the add that asks it.
    dialogs.AnswerQuestions({false});
    EXPECT_EQ(AddThrough(ClientList(), addWangWu), QStringList{"已有同名客户,是否继续保存?"});
    EXPECT_TRUE(StayedOpen);
    EXPECT_EQ(Value(count).toInt(), 1);

    dialogs.AnswerQuestions({true});
    EXPECT_EQ(AddThrough(ClientList(), addWangWu), QStringList{"已有同名客户,是否继续保存?"});
    EXPECT_FALSE(StayedOpen);
    EXPECT_EQ(Value(count).toInt(), 2);

    // Another name is not asked about.
    EXPECT_TRUE(AddThrough(ClientList(), [](QDialog& dialog) {
                    Type(dialog, QStringLiteral("ClientName"), QStringLiteral("王五五"));
                }).isEmpty());
}

} // namespace
