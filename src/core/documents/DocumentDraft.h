#pragma once

#include "dao/DocumentDao.h"
#include "dao/VariantSettingDao.h"

#include <QList>
#include <QString>

#include <functional>

// What a document entry form checks and adds up before posting, without
// widgets: the lines typed so far, their total, and what stays open.
namespace DocumentDraft {

// Why a line cannot go into a document; None when it can.
enum class LineProblem {
    None,
    NoProduct,        // no product code
    CountNotPositive, // a traded quantity must be above 0
    PriceNegative,    // sales and purchases: a price may be 0
    PriceNotPositive, // returns: a free return would be a gift, not a return
    ExtraNegative,
};

LineProblem CheckLine(DocKind kind, const DocumentLine& line);

// Returns are priced above 0; sales and purchases at least 0.
bool PriceMayBeZero(DocKind kind);

// What all lines come to for the party, in cents.
double Total(DocKind kind, const QList<DocumentLine>& lines);
// What the party still owes or is owed after `paid`, in cents.
double Open(double total, double paid);

// Purchases and returns to the supplier read every amount strictly (an empty
// extra cost or paid amount is no number); sales and client returns count
// such an amount as 0.
bool ReadsAmountsStrictly(DocKind kind);
// Sales and returns to the supplier take goods out of stock.
bool TakesStock(DocKind kind);

// What a variant has (in stock, or bought by the client) before a document.
using QuantityOf = std::function<double(const QString& pdtCode, const QString& pdtStyleString)>;

struct Shortfall {
    QString PdtCode;
    QString PdtStyleString;
    double Stock = 0; // before the document
    double Taken = 0; // by all its lines
};
// The variants the document takes below 0, in the order of their first
// line (lines of one variant count together); none for kinds that take no stock.
QList<Shortfall> Shortfalls(DocKind kind, const QList<DocumentLine>& lines,
                            const QuantityOf& stockOf);
// Client returns: whether some variant goes back more than `boughtOf` says
// the client bought. Fractional counts add up with binary noise: a hair
// above is not more.
bool ReturnsMoreThanBought(const QList<DocumentLine>& lines, const QuantityOf& boughtOf);

// A purchase of what the low-stock list suggests: one line per variant with
// a suggested order, at the variant's average cost (the price stays editable).
struct DraftLines {
    QList<DocumentLine> Lines;
    QStringList Names; // product name of each line
};
DraftLines PurchaseOf(const QList<LowStockRow>& rows);

} // namespace DocumentDraft
