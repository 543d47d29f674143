#pragma once

#include "core/listing/Listing.h"
#include "dao/SqlStatement.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// One statement of a listing, with the text that goes in front of each of
// its rows when the listing has a label column (the year of a profit table).
struct ExportPart {
    QString Label;
    SqlStatement Statement;
};

// A listing `export` writes by a stable name: the statements the forms open
// and the titles they show. Result columns after the titles (the total-row
// mark, hidden keys) are left out.
// Title and Help hold the untranslated texts (the sheet keeps its name in
// every language); ExportListings::Shown gives them in the reader's language.
struct ExportListing {
    QString Name;
    QString Title;
    QString Help;       // what it holds and how it takes the dates
    QString LabelTitle; // a first column filled from ExportPart::Label; none when empty
    QStringList Columns;
    QList<int> MoneyColumns; // of Columns, written with two decimals
    // Columns of whole numbers written with their unit (a month as "3月").
    QHash<int, ColumnFormat> Units;
    // The statements for the days from `from` to `to`; runs on the open database.
    std::function<QList<ExportPart>(const QDate& from, const QDate& to)> Parts;
};

// The name table. Kept apart from the command so that it can give way to
// the listing descriptions the forms are built from.
namespace ExportListings {

const QList<ExportListing>& All();
// nullptr for an unknown name.
const ExportListing* Find(const QString& name);
// `text` (a Title or Help) in the interface language.
QString Shown(const QString& text);

} // namespace ExportListings
