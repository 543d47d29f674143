/*
 * Builds the shared state for the trading form tests: a catalogue, two clients and two suppliers,
 * a full-permission login, and the document entry forms registered in AppForms. SetUp runs after
 * LedgerFixture's so this data goes into its ledger. TearDown clears forms and login before the
 * ledger is torn down. The accessors fetch forms by type. The helpers drive widgets through
 * signals and key events as a user would. Shown reads the scripted dialog log from where its
 * previous call stopped.
 */
#include "TradingFormsFixture.h"

#include "core/catalogue/PdtNode.h"
#include "core/catalogue/ProductTree.h"
#include "core/settings/CommonInfo.h"
#include "parties/TClientEditFrm.h"
#include "parties/TSupplierEditFrm.h"
#include "shell/AppForms.h"
#include "shell/FormRegistry.h"
#include "shell/TMyButton1.h"
#include "shell/TPdtTreeFrm.h"
#include "trading/TDocumentViewFrm.h"
#include "trading/TTradeDocFrm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

void TradingFormsFixture::SetUp() {
    LedgerFixture::SetUp();
    cat.Build();
    const qint64 material = CatalogueFixture::AddGroup(QStringLiteral("材质"));
    // P0201 gets an extra group that has no values.
    CatalogueFixture::Bind(QStringLiteral("P0201"), {QString(), QStringLiteral("材质"), material},
                           1);
    Zhang = AddClient(QStringLiteral("张三"));
    OBrien = AddClient(QStringLiteral("O'Brien \"张三\" ; drop table ClientInfo"));
    Hualian = AddSupplier(QStringLiteral("华联百货"));
    Dongfang = AddSupplier(QStringLiteral("东方贸易"));
    // Full permissions by default; tests narrow them with Grant.
    Grant(AllFlags());
    CommonInfo::Instance().LoadMasterTree();
    AppForms& forms = AppForms::Instance();
    forms.Add(QStringLiteral("TClientEditFrm"), new TClientEditFrm);
    forms.Add(QStringLiteral("TSupplierEditFrm"), new TSupplierEditFrm);
    forms.Add(QStringLiteral("TPurchaseDocFrm"), new TPurchaseDocFrm);
    forms.Add(QStringLiteral("TSaleDocFrm"), new TSaleDocFrm);
    forms.Add(QStringLiteral("TClientReturnDocFrm"), new TClientReturnDocFrm);
    forms.Add(QStringLiteral("TSupplierReturnDocFrm"), new TSupplierReturnDocFrm);
    // Opened as the program opens it: the document loaded, then shown.
    forms.Add(QStringLiteral("TDocumentViewFrm"), new TDocumentViewFrm,
              FormRegistry::Program().Find(QStringLiteral("TDocumentViewFrm"))->Open);
}

// Undoes SetUp in reverse: forms, login and users are dropped before the ledger beneath them.
void TradingFormsFixture::TearDown() {
    AppForms::Instance().Clear();
    CommonInfo::Instance().SetLogin(LoginInfo());
    CommonInfo::Instance().ClearSysUsers();
    LedgerFixture::TearDown();
}

TSaleDocFrm& TradingFormsFixture::Sell() {
    return *AppForms::Instance().Get<TSaleDocFrm>();
}

TPurchaseDocFrm& TradingFormsFixture::Buy() {
    return *AppForms::Instance().Get<TPurchaseDocFrm>();
}

TClientReturnDocFrm& TradingFormsFixture::SellReturn() {
    return *AppForms::Instance().Get<TClientReturnDocFrm>();
}

TSupplierReturnDocFrm& TradingFormsFixture::BuyReturn() {
    return *AppForms::Instance().Get<TSupplierReturnDocFrm>();
}

// Replaces the whole login, so any flag not in the comma-separated list is revoked.
void TradingFormsFixture::Grant(const QString& flags) {
    LoginInfo login;
    login.UserId = Operator;
    login.UserName = QStringLiteral("Admin");
    login.SetPermissions(flags);
    CommonInfo::Instance().SetLogin(login);
}

// Every flag from 0 to FlagCount - 1; for example, FlagCount 3 gives "0,1,2".
QString TradingFormsFixture::AllFlags() {
    QStringList flags;
    for (int i = 0; i < LoginInfo::FlagCount; ++i)
        flags << QString::number(i);
    return flags.join(QLatin1Char(','));
}

void TradingFormsFixture::Choose(StockEntryForm& form, const QString& code) {
    const PdtNode* node = form.Tree()->Tree().FindCode(code);
    ASSERT_NE(node, nullptr) << code.toStdString();
    form.Tree()->SelectNode(node);
    emit form.Tree()->NodeChosen(const_cast<PdtNode*>(node));
}

void TradingFormsFixture::Pick(QComboBox* list, const QString& text) {
    // Fails the test when the text is absent, instead of selecting index -1.
    const int index = list->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    list->setCurrentIndex(index);
}

// Select-all then Backspace clears the box through key events, so the box's key filter sees the
// deletion and every typed character.
void TradingFormsFixture::Type(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

void TradingFormsFixture::Confirm(StockEntryForm& form) {
    form.ConfirmButton()->Click();
}

// seen_ records how far the log was read, so each call returns only entries added since the
// previous call; modal-form and refusal entries are skipped but still counted.
QStringList TradingFormsFixture::Shown() {
    QStringList texts;
    for (; seen_ < dialogs.Shown().size(); ++seen_)
        // Boxes shown, not the hints of refused keys.
        if (dialogs.Shown()[seen_].kind != ScriptedDialogs::Kind::Modal &&
            dialogs.Shown()[seen_].kind != ScriptedDialogs::Kind::Refusal)
            texts << dialogs.Shown()[seen_].text;
    return texts;
}

// Builds the expected success message from DocumentDao::Number, using Today when day is invalid.
// Only the two return kinds get their own prefix; every other kind shares the save message.
QString TradingFormsFixture::Posted(DocKind kind, int n, QDate day) const {
    const QString number = DocumentDao::Number(kind, day.isValid() ? day : Today, n);
    switch (kind) {
    case DocKind::ClientReturn:
        return QStringLiteral("顾客退货成功！单号: %1").arg(number);
    case DocKind::SupplierReturn:
        return QStringLiteral("采购退货成功！单号: %1").arg(number);
    default:
        return QStringLiteral("保存成功！单号: %1").arg(number);
    }
}

// Builds "groupId:valueId,groupId:valueId" for colour then size; for example, colour group 1 value
// 5 and size group 2 value 7 give "1:5,2:7".
QString TradingFormsFixture::ShirtStyle(qint64 colour, qint64 size) const {
    return QStringLiteral("%1:%2,%3:%4").arg(cat.Colour.Id).arg(colour).arg(cat.Size.Id).arg(size);
}
