/*
 * Implements the party-form fixture. It sets a login with the register rights, adds the four list
 * and edit forms to AppForms, and offers helpers. These helpers insert parties through the DAOs,
 * type into dialog inputs key by key, drive an add through the scripted dialogs and read the grid.
 * AddThrough relies on the `dialogs` member: it queues a handler that runs when the edit dialog
 * opens modally, then collects the messages recorded since.
 */
#include "PartyFormsFixture.h"

#include "core/settings/CommonInfo.h"
#include "dao/ClientDao.h"
#include "dao/SupplierDao.h"
#include "parties/TClientEditFrm.h"
#include "parties/TClientInfoEditFrm.h"
#include "parties/TSupplierEditFrm.h"
#include "parties/TSupplierInfoEditFrm.h"
#include "shell/AppForms.h"
#include "shell/QueryGrid.h"
#include "shell/QueryGridModel.h"
#include "shell/TMyButton1.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

void PartyFormsFixture::SetUp() {
    // The base setup and the seeded shop come first, then the login, then the forms, each handed
    // to AppForms.
    LedgerFixture::SetUp();
    BuildShop();
    LoginInfo login; // the registers' rights and their mail
    login.SetPermissions(QStringLiteral("18,19,20,21"));
    CommonInfo::Instance().SetLogin(login);
    AppForms& forms = AppForms::Instance();
    forms.Add(QStringLiteral("TClientEditFrm"), new TClientEditFrm);
    forms.Add(QStringLiteral("TSupplierEditFrm"), new TSupplierEditFrm);
    forms.Add(QStringLiteral("TSupplierInfoEditFrm"), new TSupplierInfoEditFrm);
    forms.Add(QStringLiteral("TClientInfoEditFrm"), new TClientInfoEditFrm);
}

void PartyFormsFixture::TearDown() {
    // Teardown runs in reverse: the forms are cleared and the login reset before the ledger
    // fixture's own teardown.
    AppForms::Instance().Clear();
    CommonInfo::Instance().SetLogin(LoginInfo());
    LedgerFixture::TearDown();
}

PartyEditFrm& PartyFormsFixture::ClientList() {
    return *AppForms::Instance().Get<TClientEditFrm>();
}

PartyEditFrm& PartyFormsFixture::SupplierList() {
    return *AppForms::Instance().Get<TSupplierEditFrm>();
}

PartyInfoEditFrm& PartyFormsFixture::ClientDialog() {
    return *AppForms::Instance().Get<TClientInfoEditFrm>();
}

PartyInfoEditFrm& PartyFormsFixture::SupplierDialog() {
    return *AppForms::Instance().Get<TSupplierInfoEditFrm>();
}

// Inserts the same way as the DAO test helper: the id comes from the dao that did the insert.
qint64 PartyFormsFixture::NewClient(const QString& name, qint64 type, qint64 level,
                                    const QString& email) {
    ClientInfo info;
    info.ClientName = name;
    info.ClientType = type;
    info.ClientLevel = level;
    info.EMail = email;
    ClientDao dao;
    dao.AddClient(info);
    return dao.LastInsertId();
}

qint64 PartyFormsFixture::NewSupplier(const QString& name, qint64 type, qint64 level) {
    SupplierInfo info;
    info.SupplierName = name;
    info.SupplierType = type;
    info.SupplierLevel = level;
    SupplierDao dao;
    dao.AddSupplier(info);
    return dao.LastInsertId();
}

namespace {

// QTest::keyClicks knows only Latin-1 keys; other characters arrive as the
// text of a key event, as an input method hands them over.
void TypeKeys(QWidget* widget, const QString& text) {
    // Characters below 0x80 go through QTest::keyClick. Every other character is sent as a press
    // and a release with key code 0, carrying the character as text.
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

} // namespace

void PartyFormsFixture::Type(QDialog& dialog, const QString& column, const QString& text) {
    // The input is found by an object name equal to the column. ASSERT_NE returns from this void
    // helper on failure. Line edits and plain-text memos are cleared and typed into. A combo gets
    // the item whose text matches exactly, asserting that one exists. Any other widget type is
    // left untouched.
    QWidget* input = dialog.findChild<QWidget*>(column);
    ASSERT_NE(input, nullptr) << column.toStdString();
    if (auto* box = qobject_cast<QLineEdit*>(input)) {
        box->clear();
        TypeKeys(box, text);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(input)) {
        memo->clear();
        TypeKeys(memo, text);
    } else if (auto* combo = qobject_cast<QComboBox*>(input)) {
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
    }
}

QStringList PartyFormsFixture::AddThrough(PartyEditFrm& list,
                                          const std::function<void(QDialog&)>& fill) {
    // Only messages shown after this point count, so earlier entries in the shared record are
    // skipped.
    const qsizetype before = dialogs.Shown().size();
    StayedOpen = false;
    dialogs.QueueModal([this, &fill](QDialog& dialog) {
        fill(dialog);
        // The first TMyButton1 in the dialog is clicked as the confirm. If the checks reject the
        // input, the dialog is still visible afterwards, which StayedOpen records.
        dialog.findChild<TMyButton1*>()->Click();
        StayedOpen = dialog.isVisible();
    });
    list.AddClicked();
    QStringList texts;
    for (qsizetype i = before; i < dialogs.Shown().size(); ++i)
        if (dialogs.Shown()[i].kind <= ScriptedDialogs::Kind::Question)
            texts << dialogs.Shown()[i].text;
    return texts;
}

QStringList PartyFormsFixture::Listed(const PartyEditFrm& list, int column) {
    QStringList names;
    const QueryGridModel* model = list.Grid()->GridModel();
    // Reads column `column` of every row of the grid model, in row order.
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, column).data().toString();
    return names;
}

void PartyFormsFixture::Select(PartyEditFrm& list, const QString& name) {
    // indexOf gives -1 when no first-column cell matches, which fails the assertion.
    const int row = static_cast<int>(Listed(list).indexOf(name));
    ASSERT_GE(row, 0) << name.toStdString();
    list.Grid()->selectRow(row);
}
