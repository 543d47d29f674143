#pragma once

#include "dao/DocumentDao.h"
#include "dao/VariantSettingDao.h"

#include <QList>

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

// A purchase of what the low-stock list suggests: one line per variant with
// a suggested order, at the variant's average cost (the price stays editable).
struct DraftLines {
    QList<DocumentLine> Lines;
    QStringList Names; // product name of each line
};
DraftLines PurchaseOf(const QList<LowStockRow>& rows);

} // namespace DocumentDraft
