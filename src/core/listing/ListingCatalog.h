#pragma once

#include "core/listing/Listing.h"

#include <QCoreApplication>

// The listings of each subject, gathered by Listings::All(), and the small
// helpers their descriptions are written with.

QList<Listing> TradeListings();
QList<Listing> StockListings();
QList<Listing> MoneyListings();
QList<Listing> StatementListings();
QList<Listing> StaffListings();

// The translation context of the listings' texts: descriptions hold source
// texts (QT_TRANSLATE_NOOP("Listings", ...)); texts made at run time (a
// summary line) use ListingText::tr.
class ListingText {
    Q_DECLARE_TR_FUNCTIONS(Listings)
};

inline ListingColumn TextColumn(const char* field, const QString& title, int width) {
    return {QString::fromLatin1(field), title, width, ColumnFormat::Plain, std::nullopt};
}

// A date shown as text ("2026年12月31日" at its longest).
inline ListingColumn DateColumn(const char* field, const QString& title, int width) {
    return {QString::fromLatin1(field), title, width, ColumnFormat::Date, std::nullopt};
}

inline ListingColumn DecimalColumn(const char* field, const QString& title, int width,
                                   std::optional<Permission> needs = std::nullopt) {
    return {QString::fromLatin1(field), title, width, ColumnFormat::TwoDecimals, needs};
}

// A whole number shown with its unit ("3月").
inline ListingColumn UnitColumn(const char* field, const QString& title, int width,
                                ColumnFormat unit) {
    return {QString::fromLatin1(field), title, width, unit, std::nullopt};
}

// A column shown only with the permission, formatted or not.
inline ListingColumn GuardedColumn(ListingColumn column, Permission needs) {
    column.Needs = needs;
    return column;
}
