/*
 * Formats the cells of unit columns, looks up a listing's conditions and columns, and keeps the
 * program's catalogue of listings. All() joins the five subject lists once, on first use. Find()
 * and Get() look listings up by name through a hash that points into that one list. Text() and
 * Translated() turn the source texts stored in descriptions into the interface's language at the
 * moment they are shown.
 */
#include "core/listing/Listing.h"

#include "core/listing/ListingCatalog.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QTime>

#include <stdexcept>

std::optional<QString> LabelText(ColumnFormat format, const QVariant& value) {
    // A server's null keeps its column's type (a null number reads 0): empty.
    const QString text = value.isNull() ? QString() : value.toString();
    // A unit after a number; an empty cell (a total row's) stays empty.
    const auto unit = [&text](const QString& pattern) {
        // For example, "3" with the month pattern gives "3月", while the empty text of a total row
        // is returned unchanged, with no unit.
        return text.isEmpty() ? text : pattern.arg(text);
    };
    switch (format) {
    case ColumnFormat::Plain:
    case ColumnFormat::TwoDecimals:
    case ColumnFormat::Date:
        // No text comes back for these formats, so the caller shows the stored value itself.
        return std::nullopt;
    case ColumnFormat::Year:
        return unit(ListingText::tr("%1年"));
    case ColumnFormat::Month:
        return unit(ListingText::tr("%1月"));
    case ColumnFormat::Day:
        return unit(ListingText::tr("%1日"));
    case ColumnFormat::Days:
        // This test uses the raw value rather than the text, so a null count reads as not set
        // instead of empty; 22 gives "22天".
        return value.isNull() ? ListingText::tr("未设置") : unit(ListingText::tr("%1天"));
    case ColumnFormat::LongDate: {
        const QDate date = QDate::fromString(text, Qt::ISODate);
        // Text that is not an ISO date, such as the empty cell of a total row, is returned as it
        // is.
        return date.isValid() ? date.toString(ListingText::tr("yyyy年M月d日")) : text;
    }
    case ColumnFormat::ClockTime: {
        // Only the first eight characters are parsed, so anything after the seconds is dropped;
        // text that does not parse is returned unchanged.
        const QTime time = QTime::fromString(text.left(8), QStringLiteral("HH:mm:ss"));
        return time.isValid() ? time.toString(ListingText::tr("HH时mm分ss秒")) : text;
    }
    case ColumnFormat::DocState:
        // A null value reads 0 here and gets an empty string rather than no text, so the cell is
        // blank and never shows the raw number.
        return value.toInt() == 1   ? ListingText::tr("已作废")
               : value.toInt() == 2 ? ListingText::tr("冲销")
                                    : QString();
    }
    // Reached only for a value outside the enum's named formats.
    return std::nullopt;
}

QString TotalLabel() {
    return ListingText::tr("合计");
}

QList<ListingColumn> Listing::ColumnsFor(const ListingChoice& choice) const {
    return ColumnsOf ? ColumnsOf(choice) : Columns;
}

bool Listing::Has(ConditionKind kind) const {
    return Condition(kind) != nullptr;
}

// Returns the first condition of the kind, pointing into Conditions; the pointer is good only
// while this listing's list is not changed.
const ListingCondition* Listing::Condition(ConditionKind kind) const {
    for (const ListingCondition& condition : Conditions)
        if (condition.Kind == kind)
            return &condition;
    return nullptr;
}

std::optional<ListingColumn> Listing::Column(const QString& field,
                                             const ListingChoice& choice) const {
    // The search goes through the columns of this choice, so a listing whose columns follow the
    // grouping answers for that grouping; the first match wins and a copy is returned.
    for (const ListingColumn& column : ColumnsFor(choice))
        if (column.Field.compare(field, Qt::CaseInsensitive) == 0)
            return column;
    return std::nullopt;
}

namespace Listings {

const QList<Listing>& All() {
    // Built once, on the first call; the order of the subjects here sets the order of All().
    static const QList<Listing> all = [] {
        QList<Listing> listings;
        listings += TradeListings();
        listings += StockListings();
        listings += MoneyListings();
        listings += StatementListings();
        listings += StaffListings();
        return listings;
    }();
    return all;
}

const Listing* Find(const QString& name) {
    // The pointers point into the static list from All(), which is never changed afterwards; if
    // two listings share a name, insert keeps the later one.
    static const QHash<QString, const Listing*> byName = [] {
        QHash<QString, const Listing*> names;
        for (const Listing& listing : All())
            names.insert(listing.Name, &listing);
        return names;
    }();
    // An unknown name yields nullptr.
    return byName.value(name);
}

const Listing& Get(const QString& name) {
    const Listing* listing = Find(name);
    if (!listing)
        throw std::out_of_range("no listing named " + name.toStdString());
    return *listing;
}

QString Text(const QString& source) {
    return source.isEmpty() ? source
                            : QCoreApplication::translate("Listings", source.toUtf8().constData());
}

QList<ListingColumn> Translated(QList<ListingColumn> columns) {
    // The parameter is taken by value, so the caller's list is left alone and the translated copy
    // is returned.
    for (ListingColumn& column : columns)
        column.Title = Text(column.Title);
    return columns;
}

QList<ListingCondition> Translated(QList<ListingCondition> conditions) {
    for (ListingCondition& condition : conditions) {
        condition.Caption = Text(condition.Caption);
        condition.Missing = Text(condition.Missing);
        // The Choices function is left as it is; only the texts change.
        for (QString& option : condition.Options)
            option = Text(option);
    }
    return conditions;
}

} // namespace Listings
