/*
 * Checks the client and supplier pick lists: their items and ids, the phone shown beside a
 * client's name, and the edit buttons. Those buttons open the lists only with the right permission
 * and reload the combo afterwards. Tests replace the login through Grant, so TearDown resets it
 * before the fixture's own teardown.
 */
#include "PartyFormsFixture.h"

#include "dao/BaseDao.h"

#include "core/settings/CommonInfo.h"
#include "parties/PartyEditFrm.h"
#include "parties/PartyLists.h"
#include "shell/ComboFill.h"

#include <QComboBox>

namespace {

class PartyListsTest : public PartyFormsFixture {
protected:
    void TearDown() override {
        CommonInfo::Instance().SetLogin(LoginInfo());
        PartyFormsFixture::TearDown();
    }
    static void Grant(const QString& flags) {
        LoginInfo login;
        login.SetPermissions(flags);
        CommonInfo::Instance().SetLogin(login);
    }
    static QStringList Items(const QComboBox& combo) {
        QStringList items;
        for (int i = 0; i < combo.count(); ++i)
            items << combo.itemText(i);
        return items;
    }
};

TEST_F(PartyListsTest, PickListsCarryTheIdsOfEveryRegisteredParty) {
    // The shop seeds two clients and two suppliers. ComboId reads the id of the current item,
    // which is the first right after filling.
    QComboBox clients, suppliers;
    FillClientCombo(&clients);
    FillSupplierCombo(&suppliers);
    EXPECT_EQ(Items(clients), (QStringList{"张三", "李四"}));
    EXPECT_EQ(ComboId(&clients), Clients[0]);
    clients.setCurrentIndex(1);
    EXPECT_EQ(ComboId(&clients), Clients[1]);
    EXPECT_EQ(Items(suppliers), (QStringList{"华联百货", "东方贸易"}));
    EXPECT_EQ(ComboId(&suppliers), Suppliers[0]);
}

TEST_F(PartyListsTest, AClientsPhoneIsShownBesideItsName) {
    // Only 李四 gets a phone, so only its item shows one, in brackets, while its id is unchanged.
    BaseDao().ExecSql(SqlStatement(QStringLiteral("update ClientInfo set Phone = ? where Id = ?;"),
                                   {QStringLiteral("13900001111"), Clients[1]}));
    QComboBox clients;
    FillClientCombo(&clients);
    EXPECT_EQ(Items(clients), (QStringList{"张三", "李四（13900001111）"}));
    clients.setCurrentIndex(1);
    EXPECT_EQ(ComboId(&clients), Clients[1]);
}

TEST_F(PartyListsTest, TheEditButtonsOpenTheListsAndReloadThePickList) {
    QComboBox clients, suppliers;
    FillClientCombo(&clients);
    FillSupplierCombo(&suppliers);
    clients.setCurrentIndex(1);

    // With only right 20 the client list is refused: one message, no modal form, and the combo
    // keeps its selection.
    Grant(QStringLiteral("20"));
    OpenClientList(&clients);
    EXPECT_EQ(dialogs.Texts(), QStringList{"您所在的用户组没有权限访问该模块!"});
    EXPECT_TRUE(dialogs.ModalForms().isEmpty());
    EXPECT_EQ(clients.currentIndex(), 1);

    dialogs.Clear();
    Grant(QStringLiteral("18,20"));
    // In the list the user adds a client, then closes it.
    dialogs.QueueModal([this](QDialog& list) {
        AddThrough(static_cast<PartyEditFrm&>(list), [](QDialog& dialog) {
            Type(dialog, QStringLiteral("ClientName"), QStringLiteral("新客户"));
        });
    });
    OpenClientList(&clients);
    EXPECT_EQ(dialogs.ModalForms(), (QStringList{"TClientEditFrm", "TClientInfoEditFrm"}));
    EXPECT_EQ(Items(clients), (QStringList{"张三", "李四", "新客户"}));
    // After the reload the combo's current item is back at index 0.
    EXPECT_EQ(clients.currentIndex(), 0);

    dialogs.Clear();
    // The supplier is added straight to the table. Opening the list with rights 18 and 20 reloads
    // the combo so it appears, while right 18 alone is then refused.
    NewSupplier(QStringLiteral("新供应商"));
    OpenSupplierList(&suppliers);
    EXPECT_EQ(dialogs.ModalForms(), QStringList{"TSupplierEditFrm"});
    EXPECT_EQ(Items(suppliers), (QStringList{"华联百货", "东方贸易", "新供应商"}));
    Grant(QStringLiteral("18"));
    dialogs.Clear();
    OpenSupplierList(&suppliers);
    EXPECT_EQ(dialogs.Texts(), QStringList{"您所在的用户组没有权限访问该模块!"});
}

} // namespace
