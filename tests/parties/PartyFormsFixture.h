#pragma once

#include "support/LedgerFixture.h"
#include "support/ScriptedDialogs.h"

#include <QSqlRecord>
#include <QString>

class PartyEditFrm;
class PartyInfoEditFrm;
class QWidget;

// The four register forms, created as after login, over a small shop, with
// the scripted dialogs installed.
class PartyFormsFixture : public LedgerFixture {
protected:
    // Codes ids of the seeded lists.
    static constexpr qint64 Mall = 11, Offline = 14, GradeA = 16, GradeB = 17, GradeC = 18;
    static constexpr qint64 SupplierAAA = 19, SupplierAA = 20;

    void SetUp() override;
    void TearDown() override;

    PartyEditFrm& ClientList();
    PartyEditFrm& SupplierList();
    PartyInfoEditFrm& ClientDialog();
    PartyInfoEditFrm& SupplierDialog();

    // Registers a party with a source and a grade, as the dialogs would.
    static qint64 NewClient(const QString& name, qint64 type = Mall, qint64 level = GradeA,
                            const QString& email = {});
    static qint64 NewSupplier(const QString& name, qint64 type = Mall, qint64 level = SupplierAAA);

    // Types `text` into the input of that column, replacing what it held,
    // key by key as a user would (key filters apply).
    static void Type(QDialog& dialog, const QString& column, const QString& text);
    // Opens the dialog in add mode (as the list's add picture does) and lets
    // `fill` type into it before confirming. Returns the messages shown;
    // StayedOpen tells whether the dialog was still open after the confirm.
    QStringList AddThrough(PartyEditFrm& list, const std::function<void(QDialog&)>& fill);
    bool StayedOpen = false;
    // Names in the grid of a list, in order.
    static QStringList Listed(const PartyEditFrm& list, int column = 0);
    // Makes the grid row whose first column reads `name` the current one.
    static void Select(PartyEditFrm& list, const QString& name);

    ScriptedDialogs dialogs;
};
