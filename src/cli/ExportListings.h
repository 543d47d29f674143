#pragma once

#include "core/listing/Listing.h"
#include "dao/SqlStatement.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// One statement of a listing, with the text that goes in front of each of
// its rows when the listing has a label column (the year of a profit table).
struct ExportPart {
    QString Label;
    SqlStatement Statement;
};

// What the command line chose: the days, and for a listing about one client,
// supplier, employee or user, its id; the button of a listing with options.
struct ExportChoice {
    QDate From;
    QDate To;
    std::optional<qint64> Pick;
    int Option = 0;
};

// A listing `export` writes by a stable name: the statements the forms open
// and the titles they show. Result columns after the titles (the total-row
// mark, hidden keys) are left out.
// Title and Help hold the untranslated texts (the sheet keeps its name in
// every language); ExportListings::Shown gives them in the reader's language.
struct ExportListing {
    QString Name;
    QString Title;
    QString Help; // what it holds and how it takes the dates; none: from Dates
    // The translation context of Title and Help.
    QString Context = QStringLiteral("ExportListings");
    enum class DateUse { Range, Year, Month, None };
    DateUse Dates = DateUse::Range;
    // The caption of the one thing it is about (--pick), none when it takes no pick.
    QString PickCaption;
    std::function<ChoiceList()> PickChoices; // what may be picked, on the open database
    QStringList Options;                     // the captions --option chooses from, first = 0
    QString LabelTitle; // a first column filled from ExportPart::Label; none when empty
    QStringList Columns;
    // The result field of each column; none: the first columns in order.
    QStringList Fields;
    QList<int> MoneyColumns; // of Columns, written with two decimals
    // Columns of whole numbers written with their unit (a month as "3月").
    QHash<int, ColumnFormat> Units;
    // The statements for the days from `from` to `to`; runs on the open database.
    std::function<QList<ExportPart>(const ExportChoice& choice)> Parts;
};

// The name table: a few of the command line's own (a profit table over
// several years, a balance sheet between two month ends), then every listing
// description the forms are built from.
namespace ExportListings {

const QList<ExportListing>& All();
// nullptr for an unknown name.
const ExportListing* Find(const QString& name);
// `text` (the listing's Title or Help) in the interface language.
QString Shown(const ExportListing& listing, const QString& text);

} // namespace ExportListings
