/*
 * Tests the pure functions of DocumentDraft: line checks per document kind, totals with the extra
 * cost, and the open amount. It also covers stock shortfalls, client returns beyond what was
 * bought, and two per-kind flags. Line and Of build DocumentLine values by brace initialization,
 * with fields in the order code, style, an unused text, count, price, extra. From wraps a hash
 * keyed by "code|style" into the QuantityOf callback that Shortfalls and ReturnsMoreThanBought
 * query for each variant.
 */
#include "core/documents/DocumentDraft.h"

#include <QHash>

#include <gtest/gtest.h>

namespace {

using DocumentDraft::LineProblem;

// Always product P0101 with empty style and third text field; only count, price and extra cost
// vary.
DocumentLine Line(double count, double price, double extra = 0) {
    return {QStringLiteral("P0101"), QString(), QString(), count, price, extra};
}

struct LineCase {
    const char* name;
    DocKind kind;
    DocumentLine line;
    LineProblem problem;
};

TEST(DocumentDraft, ALineIsRefusedForTheFirstThingWrongWithIt) {
    // Each case has one fault. The "no code" line has a code of spaces, so a blank code counts as
    // missing. A zero price passes for sales and purchases but fails for both return kinds.
    const LineCase cases[] = {
        {"good sale", DocKind::Sale, Line(2, 9.5, 1), LineProblem::None},
        {"free sale", DocKind::Sale, Line(1, 0), LineProblem::None},
        {"free purchase", DocKind::Purchase, Line(1, 0), LineProblem::None},
        {"no code", DocKind::Sale, {QStringLiteral("  "), {}, {}, 1, 1, 0}, LineProblem::NoProduct},
        {"zero count", DocKind::Purchase, Line(0, 5), LineProblem::CountNotPositive},
        {"negative count", DocKind::Sale, Line(-1, 5), LineProblem::CountNotPositive},
        {"negative price", DocKind::Sale, Line(1, -0.01), LineProblem::PriceNegative},
        {"free client return", DocKind::ClientReturn, Line(1, 0), LineProblem::PriceNotPositive},
        {"free supplier return", DocKind::SupplierReturn, Line(1, 0),
         LineProblem::PriceNotPositive},
        {"negative extra", DocKind::Purchase, Line(1, 2, -1), LineProblem::ExtraNegative},
    };
    for (const LineCase& c : cases)
        EXPECT_EQ(DocumentDraft::CheckLine(c.kind, c.line), c.problem) << c.name;
}

TEST(DocumentDraft, TheTotalTakesTheExtraCostOffASaleAndAddsItToAPurchase) {
    // Line amounts are 3 × 1.1 = 3.3 and 2 × 4.35 = 8.7. Sale and SupplierReturn subtract the
    // extra cost, while Purchase and ClientReturn add it.
    const QList<DocumentLine> lines = {Line(3, 1.1, 0.5), Line(2, 4.35, 1)};
    // 3.3 - 0.5 + 8.7 - 1 and 3.3 + 0.5 + 8.7 + 1.
    EXPECT_DOUBLE_EQ(DocumentDraft::Total(DocKind::Sale, lines), 10.5);
    EXPECT_DOUBLE_EQ(DocumentDraft::Total(DocKind::SupplierReturn, lines), 10.5);
    EXPECT_DOUBLE_EQ(DocumentDraft::Total(DocKind::Purchase, lines), 13.5);
    EXPECT_DOUBLE_EQ(DocumentDraft::Total(DocKind::ClientReturn, lines), 13.5);
    EXPECT_DOUBLE_EQ(DocumentDraft::Total(DocKind::Sale, {}), 0);
    // The raw double 10.5 - 10.2 is about 0.3000000000000007, farther from 0.3 than
    // EXPECT_DOUBLE_EQ's four units in the last place, so this case requires Open to absorb that
    // noise.
    EXPECT_DOUBLE_EQ(DocumentDraft::Open(10.5, 10.2), 0.3);
    EXPECT_DOUBLE_EQ(DocumentDraft::Open(0.3, 0.1), 0.2);
}

// Price 1 and extra 0 throughout; only code, style and count matter to the stock checks.
DocumentLine Of(const char* code, const char* style, double count) {
    return {QString::fromUtf8(code), QString::fromUtf8(style), QString(), count, 1, 0};
}

// Stock (or what the client bought) by "code|style"; 0 for a variant not listed.
DocumentDraft::QuantityOf From(const QHash<QString, double>& quantities) {
    // The hash is captured by value, so the callback stays valid after the argument is gone.
    return [quantities](const QString& code, const QString& style) {
        return quantities.value(code + QLatin1Char('|') + style);
    };
}

TEST(DocumentDraft, LinesOfOneVariantTakeTheStockTogetherAndShortfallsComeInLineOrder) {
    const QList<DocumentLine> lines = {Of("P2", "b", 3), Of("P1", "a", 4), Of("P2", "b", 2.5),
                                       Of("P1", "c", 1), Of("P3", "", 0.1 + 0.2)};
    const QHash<QString, double> stock = {{"P1|a", 4}, {"P2|b", 5}, {"P1|c", 0.5}, {"P3|", 0.3}};
    // P1 a and P3 take exactly what there is (P3 with binary noise); P2 b 5.5 of 5; P1 c 1 of 0.5.
    const QList<DocumentDraft::Shortfall> shortfalls =
        DocumentDraft::Shortfalls(DocKind::Sale, lines, From(stock));
    ASSERT_EQ(shortfalls.size(), 2);
    EXPECT_EQ(shortfalls[0].PdtCode + shortfalls[0].PdtStyleString, "P2b");
    EXPECT_DOUBLE_EQ(shortfalls[0].Stock, 5);
    EXPECT_DOUBLE_EQ(shortfalls[0].Taken, 5.5);
    EXPECT_EQ(shortfalls[1].PdtCode + shortfalls[1].PdtStyleString, "P1c");
    EXPECT_DOUBLE_EQ(shortfalls[1].Taken, 1);
    // A supplier return takes stock like a sale, so the same lines give the same two shortfalls.
    EXPECT_EQ(DocumentDraft::Shortfalls(DocKind::SupplierReturn, lines, From(stock)).size(), 2);
    // Kinds that bring goods in take nothing.
    for (DocKind kind : {DocKind::Purchase, DocKind::ClientReturn})
        EXPECT_TRUE(DocumentDraft::Shortfalls(kind, lines, From({})).isEmpty());
}

TEST(DocumentDraft, AClientReturnOfMoreThanWasBoughtCountsEveryLineOfTheVariant) {
    // Quantities bought per variant; P1 b is not listed and so counts as 0.
    const QHash<QString, double> bought = {{"P1|a", 2}, {"P2|", 0.3}};
    struct Case {
        const char* name;
        QList<DocumentLine> lines;
        bool more;
    };
    // 1.5 + 1 = 2.5 exceeds 2; 0.1 + 0.2 must not be judged above 0.3; a single unit of the
    // never-bought P1 b is already more; an empty list is never more.
    const Case cases[] = {
        {"all that was bought", {Of("P1", "a", 2)}, false},
        {"two lines above it", {Of("P1", "a", 1.5), Of("P1", "a", 1)}, true},
        {"binary noise", {Of("P2", "", 0.1), Of("P2", "", 0.2)}, false},
        {"never bought", {Of("P1", "a", 1), Of("P1", "b", 1)}, true},
        {"nothing", {}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DocumentDraft::ReturnsMoreThanBought(c.lines, From(bought)), c.more) << c.name;
}

// The two flags pair up the same way: purchases and supplier returns read amounts strictly, and
// sales and supplier returns take stock.
TEST(DocumentDraft,
     OnlyPurchasesAndSupplierReturnsReadAmountsStrictlyAndOnlyOutgoingKindsTakeStock) {
    EXPECT_FALSE(DocumentDraft::ReadsAmountsStrictly(DocKind::Sale));
    EXPECT_TRUE(DocumentDraft::ReadsAmountsStrictly(DocKind::Purchase));
    EXPECT_FALSE(DocumentDraft::ReadsAmountsStrictly(DocKind::ClientReturn));
    EXPECT_TRUE(DocumentDraft::ReadsAmountsStrictly(DocKind::SupplierReturn));
    EXPECT_TRUE(DocumentDraft::TakesStock(DocKind::Sale));
    EXPECT_FALSE(DocumentDraft::TakesStock(DocKind::Purchase));
    EXPECT_FALSE(DocumentDraft::TakesStock(DocKind::ClientReturn));
    EXPECT_TRUE(DocumentDraft::TakesStock(DocKind::SupplierReturn));
}

} // namespace
