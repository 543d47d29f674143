/*
 * Checks and sums document lines before posting, without any widgets. CheckLine judges one line.
 * Total and Open round to cents through RoundMoney. Shortfalls and ReturnsMoreThanBought first
 * merge the lines of each product and style pair with CountsByVariant, then compare the merged
 * counts with the quantities the caller's callback supplies. PurchaseOf turns low-stock
 * suggestions into draft purchase lines.
 */
#include "core/documents/DocumentDraft.h"

#include "dao/Money.h"
#include "dao/PdtStockDao.h"

#include <QHash>
#include <QPair>

namespace DocumentDraft {

bool PriceMayBeZero(DocKind kind) {
    return kind == DocKind::Sale || kind == DocKind::Purchase;
}

LineProblem CheckLine(DocKind kind, const DocumentLine& line) {
    if (line.PdtCode.trimmed().isEmpty())
        return LineProblem::NoProduct;
    // Writing the test as !(x > 0) also refuses NaN, which a plain x <= 0 test would let through.
    if (!(line.Count > 0))
        return LineProblem::CountNotPositive;
    // Sales and purchases refuse only prices below 0; returns also refuse a price of 0. The NaN
    // case is refused the same way as above.
    if (PriceMayBeZero(kind) ? !(line.Price >= 0) : !(line.Price > 0))
        return PriceMayBeZero(kind) ? LineProblem::PriceNegative : LineProblem::PriceNotPositive;
    if (!(line.ExtraPay >= 0))
        return LineProblem::ExtraNegative;
    return LineProblem::None;
}

double Total(DocKind kind, const QList<DocumentLine>& lines) {
    double total = 0;
    for (const DocumentLine& line : lines)
        total += DocumentDao::LineTotal(kind, line);
    // The line totals are summed unrounded and then rounded once, so per-line rounding errors do
    // not add up.
    return RoundMoney(total);
}

DraftLines PurchaseOf(const QList<LowStockRow>& rows) {
    DraftLines draft;
    PdtStockDao stock;
    for (const LowStockRow& row : rows) {
        // Variants with no suggested order get no line.
        if (row.Suggested <= 0)
            continue;
        DocumentLine line;
        line.PdtCode = row.PdtCode;
        line.PdtStyleString = row.PdtStyleString;
        line.PdtStyleStringName = row.PdtStyleStringName;
        line.Count = row.Suggested;
        // The price is the stock record's Price for this product and style, rounded to cents.
        line.Price = RoundMoney(stock.GetPdtCount(row.PdtCode, row.PdtStyleString).Price);
        // Lines and Names grow together, so a name belongs to the line with the same index.
        draft.Lines << line;
        draft.Names << row.PdtName;
    }
    return draft;
}

double Open(double total, double paid) {
    return RoundMoney(total - paid);
}

bool ReadsAmountsStrictly(DocKind kind) {
    return kind == DocKind::Purchase || kind == DocKind::SupplierReturn;
}

bool TakesStock(DocKind kind) {
    return kind == DocKind::Sale || kind == DocKind::SupplierReturn;
}

namespace {

using Variant = QPair<QString, QString>;

// Each variant's count over all lines, in the order of its first line.
QList<QPair<Variant, double>> CountsByVariant(const QList<DocumentLine>& lines) {
    QList<QPair<Variant, double>> counts;
    // `at` maps each variant to its index in `counts`, so a repeated variant adds to its first
    // entry and the order of first appearance is kept.
    QHash<Variant, qsizetype> at;
    for (const DocumentLine& line : lines) {
        const Variant variant(line.PdtCode, line.PdtStyleString);
        const auto found = at.constFind(variant);
        if (found == at.cend()) {
            at.insert(variant, counts.size());
            counts.append({variant, line.Count});
        } else {
            counts[*found].second += line.Count;
        }
    }
    return counts;
}

// A tolerance for the noise of summed fractional counts.
constexpr double Hair = 1e-9;

} // namespace

QList<Shortfall> Shortfalls(DocKind kind, const QList<DocumentLine>& lines,
                            const QuantityOf& stockOf) {
    QList<Shortfall> shortfalls;
    if (!TakesStock(kind))
        return shortfalls;
    for (const auto& [variant, taken] : CountsByVariant(lines)) {
        const double stock = stockOf(variant.first, variant.second);
        // With stock 2 and a taken count of 2.0000000001, the difference of -1e-10 is above -Hair,
        // so there is no shortfall.
        if (stock - taken < -Hair)
            shortfalls.append({variant.first, variant.second, stock, taken});
    }
    return shortfalls;
}

bool ReturnsMoreThanBought(const QList<DocumentLine>& lines, const QuantityOf& boughtOf) {
    for (const auto& [variant, returned] : CountsByVariant(lines))
        if (returned > boughtOf(variant.first, variant.second) + Hair)
            return true;
    return false;
}

} // namespace DocumentDraft
