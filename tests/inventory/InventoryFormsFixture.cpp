/*
 * Builds the shared setup for the inventory form tests. SetUp layers the ledger database, the
 * catalogue plus the extra product P0202, a login holding every flag and the master tree. It then
 * registers one instance of each inventory form with AppForms, and TearDown unregisters them
 * before resetting the login. The helpers drive the forms as a user would, by choosing tree nodes,
 * picking list entries and typing keys. Other helpers read back the results: the dialog texts
 * since the last read and the grid's visible cells.
 */
#include "InventoryFormsFixture.h"

#include "core/catalogue/PdtNode.h"
#include "core/catalogue/ProductTree.h"
#include "core/settings/CommonInfo.h"
#include "inventory/TPdtCountEditFrm.h"
#include "inventory/TPdtCountFrm.h"
#include "inventory/TPdtExportFrm.h"
#include "inventory/TPdtExportQryFrm.h"
#include "inventory/TPdtImportFrm.h"
#include "inventory/TPdtImportQryFrm.h"
#include "inventory/TPdtLossFrm.h"
#include "inventory/TPdtLossQryFrm.h"
#include "shell/QueryGrid.h"
#include "shell/QueryGridModel.h"
#include "shell/TPdtTreeFrm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

void InventoryFormsFixture::SetUp() {
    LedgerFixture::SetUp();
    cat.Build();
    CatalogueFixture::StoreNode(QStringLiteral("P0202"), QStringLiteral("P02"),
                                QStringLiteral("袜子"), false, 2);
    Grant(AllFlags());
    // Runs only after every node is stored and the login is set.
    CommonInfo::Instance().LoadMasterTree();
    AppForms& forms = AppForms::Instance();
    forms.Add(QStringLiteral("TPdtCountFrm"), new TPdtCountFrm);
    forms.Add(QStringLiteral("TPdtCountEditFrm"), new TPdtCountEditFrm);
    forms.Add(QStringLiteral("TPdtLossFrm"), new TPdtLossFrm);
    forms.Add(QStringLiteral("TPdtImportFrm"), new TPdtImportFrm);
    forms.Add(QStringLiteral("TPdtExportFrm"), new TPdtExportFrm);
    forms.Add(QStringLiteral("TPdtLossQryFrm"), new TPdtLossQryFrm);
    forms.Add(QStringLiteral("TPdtImportQryFrm"), new TPdtImportQryFrm);
    forms.Add(QStringLiteral("TPdtExportQryFrm"), new TPdtExportQryFrm);
}

void InventoryFormsFixture::TearDown() {
    // The forms go first, while the login and the database still exist. The login is then reset to
    // a default LoginInfo.
    AppForms::Instance().Clear();
    CommonInfo::Instance().SetLogin(LoginInfo());
    CommonInfo::Instance().ClearSysUsers();
    LedgerFixture::TearDown();
}

void InventoryFormsFixture::Grant(const QString& flags) {
    LoginInfo login;
    login.UserId = Operator;
    login.UserName = QStringLiteral("Admin");
    login.SetPermissions(flags);
    CommonInfo::Instance().SetLogin(login);
}

// Joins each index from 0 to FlagCount-1, so a FlagCount of 3 would give "0,1,2".
QString InventoryFormsFixture::AllFlags() {
    QStringList flags;
    for (int i = 0; i < LoginInfo::FlagCount; ++i)
        flags << QString::number(i);
    return flags.join(QLatin1Char(','));
}

void InventoryFormsFixture::Choose(TPdtTreeFrm* tree, const QString& code) {
    const PdtNode* node = tree->Tree().FindCode(code);
    // A failed ASSERT returns only from this helper, so the calling test goes on.
    ASSERT_NE(node, nullptr) << code.toStdString();
    tree->SelectNode(node);
    // Both steps are taken: the selection moves, and the chosen signal reaches the listeners as a
    // click would send it. The const_cast only matches the signal's parameter type.
    emit tree->NodeChosen(const_cast<PdtNode*>(node));
}

void InventoryFormsFixture::Pick(QComboBox* list, const QString& text) {
    // findText gives -1 for a missing entry, which the assertion below rejects.
    const int index = list->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    list->setCurrentIndex(index);
}

void InventoryFormsFixture::Type(QLineEdit* box, const QString& text) {
    // Select-all and Backspace clear the box through the key path. An empty text therefore leaves
    // the box empty, and every new character passes the key filter.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

QStringList InventoryFormsFixture::Shown() {
    QStringList texts;
    // seen_ keeps its place across calls, so each call returns only entries added since the
    // previous one. Modal and Refusal entries advance it but are not returned.
    for (; seen_ < dialogs.Shown().size(); ++seen_)
        // Boxes shown, not the hints of refused keys.
        if (dialogs.Shown()[seen_].kind != ScriptedDialogs::Kind::Modal &&
            dialogs.Shown()[seen_].kind != ScriptedDialogs::Kind::Refusal)
            texts << dialogs.Shown()[seen_].text;
    return texts;
}

QStringList InventoryFormsFixture::GridRows(const QueryGrid* grid) {
    const QueryGridModel* model = grid->GridModel();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            if (!grid->isColumnHidden(column))
                cells << model->index(row, column).data().toString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

QString InventoryFormsFixture::Shirt(qint64 colour, qint64 size) const {
    // Colour pair first, then size: colour attribute 1 with value 3 and size attribute 2 with
    // value 7 give "1:3,2:7".
    return QStringLiteral("%1:%2,%3:%4").arg(cat.Colour.Id).arg(colour).arg(cat.Size.Id).arg(size);
}
