/*
 * Works out label-printing geometry in millimetres: how many labels fit a page, where label n
 * sits, whether the grid fits the paper, and the boxes for text and barcode inside one label. A
 * roll prints one label per page, with the page the size of the label. A sheet places labels row
 * by row in a Rows x Columns grid. Expand repeats each order's content Count times, and the
 * resulting indices feed PageOf and LabelRect.
 */
#include "core/labels/LabelSheet.h"

#include <algorithm>
#include <cmath>

int LabelSheet::PerPage() const {
    // Negative Rows or Columns count as zero, so an unset grid gives 0 labels per page and never a
    // negative count.
    return Kind == Paper::Roll ? 1 : std::max(Rows, 0) * std::max(Columns, 0);
}

int LabelSheet::PageCount(int labels) const {
    const int per = PerPage();
    if (labels <= 0 || per <= 0)
        return 0;
    // Rounds up: 25 labels at 12 per page take 3 pages.
    return (labels + per - 1) / per;
}

int LabelSheet::PageOf(int index) const {
    const int per = PerPage();
    return per > 0 ? index / per : 0;
}

QRectF LabelSheet::LabelRect(int index) const {
    if (Kind == Paper::Roll)
        return QRectF(0, 0, LabelWidth, LabelHeight);
    const int per = PerPage();
    // With 3 columns and 12 labels per page, index 13 is label 1 on its page, which puts it in row
    // 0, column 1.
    const int onPage = per > 0 ? index % per : 0;
    const int row = Columns > 0 ? onPage / Columns : 0;
    const int column = Columns > 0 ? onPage % Columns : 0;
    return QRectF(LeftMargin + column * (LabelWidth + ColumnGap),
                  TopMargin + row * (LabelHeight + RowGap), LabelWidth, LabelHeight);
}

QSizeF LabelSheet::PageSize() const {
    if (Kind == Paper::Roll)
        return QSizeF(LabelWidth, LabelHeight);
    return QSizeF(PaperWidth, PaperHeight);
}

QString LabelSheet::Problem() const {
    auto finite = [](double v) { return std::isfinite(v); };
    if (!finite(LabelWidth) || !finite(LabelHeight) || LabelWidth <= 0 || LabelHeight <= 0)
        return tr("标签宽度和高度必须大于0!");
    if (Kind == Paper::Roll)
        return {};
    if (Rows < 1 || Columns < 1)
        return tr("行数和列数必须大于0!");
    if (!finite(LeftMargin) || !finite(TopMargin) || !finite(ColumnGap) || !finite(RowGap) ||
        LeftMargin < 0 || TopMargin < 0 || ColumnGap < 0 || RowGap < 0)
        return tr("边距和间距不能小于0!");
    if (!finite(PaperWidth) || !finite(PaperHeight) || PaperWidth <= 0 || PaperHeight <= 0)
        return tr("纸张宽度和高度必须大于0!");
    // A hundredth of a millimetre of slack for sizes typed with decimals.
    constexpr double Slack = 0.01;
    // The right edge adds the margin, every label and one gap fewer than there are columns. For
    // example, 5 + 3*60 + 2*2 = 189 is compared with a paper width of 210.
    const double right = LeftMargin + Columns * LabelWidth + (Columns - 1) * ColumnGap;
    const double bottom = TopMargin + Rows * LabelHeight + (Rows - 1) * RowGap;
    if (right > PaperWidth + Slack)
        return tr("标签超出纸张宽度：需要%1毫米，纸宽%2毫米").arg(right).arg(PaperWidth);
    if (bottom > PaperHeight + Slack)
        return tr("标签超出纸张高度：需要%1毫米，纸高%2毫米").arg(bottom).arg(PaperHeight);
    return {};
}

LabelBoxes LabelSheet::Arrange(const QSizeF& size, bool withBarcode) {
    // The padding is 1.5 or 5% of the shorter side, whichever is smaller, so a 20 mm tall label
    // gets 1.0.
    const double pad = std::min(1.5, 0.05 * std::min(size.width(), size.height()));
    const QRectF inner(pad, pad, size.width() - 2 * pad, size.height() - 2 * pad);
    // Two text lines (the name; the specification with the price at its
    // right); with a barcode they keep to well under half the height.
    const double line =
        withBarcode ? std::min(5.0, inner.height() * 0.18) : std::min(8.0, inner.height() / 2);
    LabelBoxes boxes;
    boxes.Name = QRectF(inner.left(), inner.top(), inner.width(), line);
    boxes.Spec = QRectF(inner.left(), inner.top() + line, inner.width() * 0.6, line);
    boxes.Price = QRectF(boxes.Spec.right(), boxes.Spec.top(), inner.width() * 0.4, line);
    if (withBarcode) {
        const double top = boxes.Price.bottom() + pad / 2;
        boxes.Barcode = QRectF(inner.left(), top, inner.width(), inner.bottom() - top);
    }
    return boxes;
}

QList<LabelContent> LabelSheet::Expand(const QList<LabelOrder>& orders) {
    QList<LabelContent> labels;
    for (const LabelOrder& order : orders)
        for (int i = 0; i < order.Count; ++i)
            labels.append(order.Content);
    return labels;
}
