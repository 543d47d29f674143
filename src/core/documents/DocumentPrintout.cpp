/*
 * Renders a stored document as printable HTML. Title names the document kind. Html builds the page
 * from the top down: the shop heading, a state banner, the number, date and party, then a line
 * table laid out for the chosen paper, and finally the totals. Every stored text passes through E,
 * either directly or through Row, which escapes both its label and its value.
 */
#include "core/documents/DocumentPrintout.h"

#include "dao/Money.h"

namespace {

// HTML escaping keeps "<" or "&" in names from being read as markup.
QString E(const QString& text) {
    return text.toHtmlEscaped();
}

QString CountText(double count) {
    // Up to 12 significant digits without trailing zeros: 3 prints "3" and 2.5 prints "2.5".
    return QString::number(count, 'g', 12);
}

QString Row(const QString& label, const QString& value) {
    return QStringLiteral("<tr><td>%1</td><td align=\"right\">%2</td></tr>")
        .arg(E(label), E(value));
}

} // namespace

QString DocumentPrintout::Title(DocKind kind) {
    switch (kind) {
    case DocKind::Sale:
        return tr("销售单");
    case DocKind::Purchase:
        return tr("采购单");
    case DocKind::ClientReturn:
        return tr("顾客退货单");
    case DocKind::SupplierReturn:
        return tr("采购退货单");
    }
    // Reached only by a value outside the four enumerators; the title is then empty.
    return {};
}

QString DocumentPrintout::Html(const StoredDocument& d, const ShopHeading& shop, Paper paper) {
    const bool receipt = paper == Paper::Receipt80mm;
    // Purchases and supplier returns name a supplier; the other kinds name a client.
    const bool supplier = d.Kind == DocKind::Purchase || d.Kind == DocKind::SupplierReturn;
    // The receipt uses smaller type (8 pt body, 11 pt shop name) than A4 (10 pt and 16 pt).
    QString html = QStringLiteral("<html><body style=\"font-size:%1pt\">").arg(receipt ? 8 : 10);
    html += QStringLiteral("<p align=\"center\"><b style=\"font-size:%1pt\">%2</b><br>")
                .arg(receipt ? 11 : 16)
                .arg(E(shop.Name));
    if (!shop.Address.isEmpty())
        html += E(shop.Address) + QStringLiteral("<br>");
    if (!shop.Phone.isEmpty())
        html += E(tr("电话: %1").arg(shop.Phone)) + QStringLiteral("<br>");
    html += QStringLiteral("<b>%1</b></p>").arg(E(Title(d.Kind)));
    // State 1 and State 2 each add a centred line naming LinkedNumber; any other state adds none.
    if (d.State == 1)
        html += QStringLiteral("<p align=\"center\"><b>%1</b></p>")
                    .arg(E(tr("已作废 (冲销单号 %1)").arg(d.LinkedNumber)));
    else if (d.State == 2)
        html += QStringLiteral("<p align=\"center\"><b>%1</b></p>")
                    .arg(E(tr("冲销 %1").arg(d.LinkedNumber)));

    html += QStringLiteral("<table width=\"100%\">");
    html += Row(tr("单号"), d.Number);
    html += Row(tr("日期"), d.Date.toString(QStringLiteral("yyyy-MM-dd")));
    // A document without a party name prints the generic client label in its place.
    html += Row(supplier ? tr("供应商") : tr("客户"),
                d.PartyName.isEmpty() ? tr("普通客户") : d.PartyName);
    html += QStringLiteral("</table><hr>");

    html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"%1\">")
                .arg(receipt ? 1 : 3);
    // On the receipt each line takes two rows: the full-width name, then count×price and the
    // amount. A4 uses one row of eight columns.
    if (receipt) {
        html += QStringLiteral("<tr><th align=\"left\">%1</th><th align=\"right\">%2</th>"
                               "<th align=\"right\">%3</th></tr>")
                    .arg(E(tr("商品")), E(tr("数量×单价")), E(tr("金额")));
        for (const StoredDocument::Line& l : d.Lines) {
            // The style name is appended after a space only when there is one.
            const QString name = l.StyleName.isEmpty()
                                     ? l.ProductName
                                     : l.ProductName + QLatin1Char(' ') + l.StyleName;
            html += QStringLiteral("<tr><td colspan=\"3\">%1</td></tr>").arg(E(name));
            html += QStringLiteral("<tr><td></td><td align=\"right\">%1×%2</td>"
                                   "<td align=\"right\">%3</td></tr>")
                        .arg(E(CountText(l.Count)), MoneyText(l.Price), MoneyText(l.Amount));
        }
    } else {
        html += QStringLiteral("<tr>");
        for (const QString& title : {tr("序号"), tr("商品编号"), tr("商品名称"), tr("规格"),
                                     tr("数量"), tr("单价"), tr("额外费用"), tr("金额")})
            html +=
                QStringLiteral("<th style=\"border-bottom:1px solid black\">%1</th>").arg(E(title));
        html += QStringLiteral("</tr>");
        // The row numbers start at 1 because of the pre-increment in the arg call.
        int n = 0;
        for (const StoredDocument::Line& l : d.Lines)
            html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td>"
                                   "<td align=\"right\">%5</td><td align=\"right\">%6</td>"
                                   "<td align=\"right\">%7</td><td align=\"right\">%8</td></tr>")
                        .arg(++n)
                        .arg(E(l.PdtCode), E(l.ProductName), E(l.StyleName), E(CountText(l.Count)),
                             MoneyText(l.Price), MoneyText(l.ExtraPay), MoneyText(l.Amount));
    }
    html += QStringLiteral("</table><hr><table width=\"100%\">");
    html += Row(tr("合计"), MoneyText(d.Total));
    // Sales and supplier returns bring money in, so they print the received label; the other kinds
    // print the paid label.
    html +=
        Row(d.Kind == DocKind::Sale || d.Kind == DocKind::SupplierReturn ? tr("实收") : tr("实付"),
            MoneyText(d.Paid));
    html += Row(tr("未结金额"), MoneyText(d.Open));
    // The balance after the document is printed only for sales to a named client.
    if (d.Kind == DocKind::Sale && !d.PartyName.isEmpty())
        html += Row(tr("客户欠款余额"), MoneyText(d.BalanceAfter));
    html += Row(tr("经手人"), d.OperatorName);
    // Remarks are printed only when present, and they are escaped by Row like every other value.
    if (!d.Rem.isEmpty())
        html += Row(tr("备注"), d.Rem);
    html += QStringLiteral("</table></body></html>");
    return html;
}
