#include "core/documents/DocumentDraft.h"

#include "dao/Money.h"

namespace DocumentDraft {

bool PriceMayBeZero(DocKind kind) {
    return kind == DocKind::Sale || kind == DocKind::Purchase;
}

LineProblem CheckLine(DocKind kind, const DocumentLine& line) {
    if (line.PdtCode.trimmed().isEmpty())
        return LineProblem::NoProduct;
    if (!(line.Count > 0))
        return LineProblem::CountNotPositive;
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
    return RoundMoney(total);
}

double Open(double total, double paid) {
    return RoundMoney(total - paid);
}

} // namespace DocumentDraft
