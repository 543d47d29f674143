#include "core/documents/DocumentDraft.h"

#include "dao/Money.h"
#include "dao/PdtStockDao.h"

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

DraftLines PurchaseOf(const QList<LowStockRow>& rows) {
    DraftLines draft;
    PdtStockDao stock;
    for (const LowStockRow& row : rows) {
        if (row.Suggested <= 0)
            continue;
        DocumentLine line;
        line.PdtCode = row.PdtCode;
        line.PdtStyleString = row.PdtStyleString;
        line.PdtStyleStringName = row.PdtStyleStringName;
        line.Count = row.Suggested;
        line.Price = RoundMoney(stock.GetPdtCount(row.PdtCode, row.PdtStyleString).Price);
        draft.Lines << line;
        draft.Names << row.PdtName;
    }
    return draft;
}

double Open(double total, double paid) {
    return RoundMoney(total - paid);
}

} // namespace DocumentDraft
