#pragma once

#include "support/CatalogueFixture.h"
#include "support/LedgerFixture.h"
#include "support/ScriptedDialogs.h"

#include <QDate>
#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QueryGrid;
class TPdtTreeFrm;

// The inventory forms, created as after login by a user holding every
// permission, over the catalogue of CatalogueFixture plus 袜子 (P0202, a
// product without specifications), with the scripted dialogs installed.
class InventoryFormsFixture : public LedgerFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    template <class Form> static Form& Get();

    // Logs in the seeded administrator with these permission flags ("10,11").
    static void Grant(const QString& flags);
    static QString AllFlags();

    // Chooses the node in the tree as a click does.
    static void Choose(TPdtTreeFrm* tree, const QString& code);
    static void Pick(QComboBox* list, const QString& text);
    // Replaces the box's text key by key (the key filter applies).
    static void Type(QLineEdit* box, const QString& text);
    // The texts the dialogs showed since the last call.
    QStringList Shown();
    // The grid's visible rows as "cell|cell|..." (hidden columns left out).
    static QStringList GridRows(const QueryGrid* grid);

    QString Shirt(qint64 colour, qint64 size) const;

    CatalogueFixture cat;
    const QDate Today = QDate::currentDate();
    ScriptedDialogs dialogs;

private:
    qsizetype seen_ = 0;
};

#include "shell/AppForms.h"

template <class Form> Form& InventoryFormsFixture::Get() {
    return *AppForms::Instance().Get<Form>();
}
