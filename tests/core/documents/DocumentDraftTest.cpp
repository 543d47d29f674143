#include "core/documents/DocumentDraft.h"

#include <gtest/gtest.h>

namespace {

using DocumentDraft::LineProblem;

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
    const QList<DocumentLine> lines = {Line(3, 1.1, 0.5), Line(2, 4.35, 1)};
    // 3.3 - 0.5 + 8.7 - 1 and 3.3 + 0.5 + 8.7 + 1.
    EXPECT_DOUBLE_EQ(DocumentDraft::Total(DocKind::Sale, lines), 10.5);
    EXPECT_DOUBLE_EQ(DocumentDraft::Total(DocKind::SupplierReturn, lines), 10.5);
    EXPECT_DOUBLE_EQ(DocumentDraft::Total(DocKind::Purchase, lines), 13.5);
    EXPECT_DOUBLE_EQ(DocumentDraft::Total(DocKind::ClientReturn, lines), 13.5);
    EXPECT_DOUBLE_EQ(DocumentDraft::Total(DocKind::Sale, {}), 0);
    EXPECT_DOUBLE_EQ(DocumentDraft::Open(10.5, 10.2), 0.3);
    EXPECT_DOUBLE_EQ(DocumentDraft::Open(0.3, 0.1), 0.2);
}

} // namespace
