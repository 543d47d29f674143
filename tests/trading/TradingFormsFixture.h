#pragma once

#include "dao/DocumentDao.h"
#include "support/CatalogueFixture.h"
#include "support/LedgerFixture.h"
#include "support/ScriptedDialogs.h"

#include <QDate>
#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QWidget;
class StockEntryForm;
class TClientReturnDocFrm;
class TPurchaseDocFrm;
class TSaleDocFrm;
class TSupplierReturnDocFrm;

// The sale, purchase and return entry forms, created as after login by a user holding
// every permission, over the catalogue of CatalogueFixture (跑鞋 P0201 also
// bound to a group 材质 without values), two clients and two suppliers, with
// the scripted dialogs installed.
class TradingFormsFixture : public LedgerFixture {
protected:
    static constexpr qint64 Mall = 11; // the first "ComeFrom" code

    void SetUp() override;
    void TearDown() override;

    TSaleDocFrm& Sell();
    TPurchaseDocFrm& Buy();
    TClientReturnDocFrm& SellReturn();
    TSupplierReturnDocFrm& BuyReturn();

    // Logs in the seeded administrator with these permission flags ("0,18,28").
    static void Grant(const QString& flags);
    static QString AllFlags();

    // Chooses the node in the form's tree as a click does.
    static void Choose(StockEntryForm& form, const QString& code);
    // Picks the entry of that text in a list, as a user does.
    static void Pick(QComboBox* list, const QString& text);
    // Replaces the box's text key by key (the key filter applies).
    static void Type(QLineEdit* box, const QString& text);
    // The "确定" button.
    static void Confirm(StockEntryForm& form);
    // The texts the dialogs showed since the last call.
    QStringList Shown();
    // What a document form says when it posted the `n`-th document of the kind
    // on `day` (today when not given).
    QString Posted(DocKind kind, int n = 1, QDate day = {}) const;

    // The specification string of P0101 (衬衫) for a colour and a size.
    QString ShirtStyle(qint64 colour, qint64 size) const;

    CatalogueFixture cat;
    qint64 Zhang = -1, OBrien = -1;
    qint64 Hualian = -1, Dongfang = -1;
    const QDate Today = QDate::currentDate();
    ScriptedDialogs dialogs;

private:
    qsizetype seen_ = 0;
};
