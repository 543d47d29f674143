#pragma once

#include "dao/PdtDefineInfo.h"
#include "dao/Permission.h"
#include "dao/SqlStatement.h"

#include <QDate>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <utility>

// What a listing is, without any widget: the statement it runs, its columns by
// field name, the conditions that feed the statement, the name it is exported
// under and its help topic. The one listing form of the shell builds itself
// from it; a command-line export can run the same statement by the same name.
// Its texts (caption, titles, condition captions and messages, export name)
// are source texts, marked with QT_TRANSLATE_NOOP("Listings", ...) and
// translated where they are shown (Listings::Text, Listings::Translated).

// How a column's numbers are shown.
enum class ColumnFormat {
    Plain,       // as stored (text, whole numbers, up to 15 digits)
    TwoDecimals, // "0.00": money, and counts where the listing shows them so
    Date,        // a date as text: wide enough for the longest ("2026年12月31日")
    // Whole numbers the statement returns bare, shown with their unit.
    Year,  // "2026年"
    Month, // "3月"
    Day,   // "31日"
    // An ISO date written out ("2026年12月31日"), as wide as Date.
    LongDate,
    // A time of day "09:05:00" written out ("09时05分00秒").
    ClockTime,
    Days, // a count of days, "22天"; none (null) is "未设置"
    // A trade document's state: "已作废" (voided), "冲销" (a reversal), else empty.
    DocState,
};

// The text a column of a unit format shows for a value; none for the formats
// that show the value itself. An empty value stays empty (a total row's).
std::optional<QString> LabelText(ColumnFormat format, const QVariant& value);
// What a total row says in its first column, where the statement leaves null.
QString TotalLabel();

// One column a listing shows, by the name the statement gives it. Fields of the
// statement that no column names (keys, IsSum) are not shown.
struct ListingColumn {
    QString Field;
    QString Title;
    int Width = 80;
    ColumnFormat Format = ColumnFormat::Plain;
    // Shown only to a login holding the permission.
    std::optional<Permission> Needs;
};

// The drop-down of a Pick condition: names with their ids, and whether the
// login may choose (otherwise the list holds the login's own entry only).
struct ChoiceList {
    QList<std::pair<QString, qint64>> Items;
    bool Open = true;
};

enum class ConditionKind {
    Product,      // the product tree and the specification lists, "不限" offered
    ProductDates, // beside Product: the date row with its presets, today at first
    DateRange,    // start and end pickers, a month up to today when shown; start ≤ end
    Period,       // dates, grouping and presets of the period frame
    Year,         // the year list, the current year when shown
    Month,        // the month list, the current month when shown
    MonthOrAll,   // as Month, with "所有月份" (month 0, the whole year) first
    Pick,         // a drop-down of names (Choices), refilled when shown
    Options,      // a row of exclusive buttons (Options), the first chosen
};

struct ListingCondition {
    ConditionKind Kind;
    QString Caption;
    // Pick: what the list offers, and the warning when it offers nothing.
    std::function<ChoiceList()> Choices;
    QString Missing;
    // Options: the captions of the buttons.
    QStringList Options;
};

// The order a sortable listing is asked for: a field, none for the listing's own.
struct ListingSort {
    QString Field;
    bool Descending = false;
};

// The values of the conditions when a listing runs.
struct ListingChoice {
    PdtDefineInfo Product;
    QStringList StyleIds; // one per specification list, "-1" for "不限"
    QDate Start;
    QDate End;
    int Grouping = 0; // the period kind (GroupingKind)
    int Year = 0;
    int Month = 0;      // 0: the whole year (MonthOrAll)
    qint64 Picked = -1; // the id chosen in the Pick condition, -1 for none
    int Option = 0;     // the button chosen in the Options condition
    ListingSort Sort;
};

struct Listing {
    // The stable name a listing is known by ("sales"): never translated.
    QString Name;
    QString Caption;
    QList<ListingCondition> Conditions;
    std::function<SqlStatement(const ListingChoice&)> Statement;
    QList<ListingColumn> Columns;
    // For a listing whose columns follow a choice (the grouping): the columns
    // of that choice; Columns otherwise.
    std::function<QList<ListingColumn>(const ListingChoice&)> ColumnsOf;
    // The file name an export suggests (without ".xlsx").
    QString ExportName;
    // The title of the manual's topic, as the manual is written (untranslated).
    QString HelpTopic;
    // A listing shown beside this one (by name), under its own caption.
    QString Beside;
    QString BesideCaption;
    // A line shown under the grid after each run (figures of the choice).
    std::function<QString(const ListingChoice&)> Summary;
    // Column titles may be clicked to sort (ListingChoice::Sort).
    bool Sortable = false;
    // Runs as soon as its form is shown; otherwise it waits for "查询".
    bool RunsWhenShown = true;
    // The form a double-click on a row opens (its class in the form table),
    // given the row's value of RowKey; none when the row has no value there.
    QString RowForm;
    QString RowKey;
    // The window's size when first shown; the layout may make it larger.
    QSize Size;

    QList<ListingColumn> ColumnsFor(const ListingChoice& choice) const;
    bool Has(ConditionKind kind) const;
    const ListingCondition* Condition(ConditionKind kind) const;
    // The column of a field (any case), none when the listing does not show it.
    std::optional<ListingColumn> Column(const QString& field, const ListingChoice& choice) const;
};

namespace Listings {

// Every listing of the program, by name.
const QList<Listing>& All();
// The listing of a name; throws std::out_of_range for a name not known.
const Listing& Get(const QString& name);
const Listing* Find(const QString& name);

// A listing's source text in the interface's language.
QString Text(const QString& source);
// The same columns and conditions with their texts translated.
QList<ListingColumn> Translated(QList<ListingColumn> columns);
QList<ListingCondition> Translated(QList<ListingCondition> conditions);

} // namespace Listings
