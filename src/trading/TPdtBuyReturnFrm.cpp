/*
 * Builds the supplier return form, laid out like the purchase form but with the amount received in
 * place of paid and no supplier editor button. Count, price and extra cost recompute the total and
 * receivable through TradeMoney with a negative sign. The received box updates the receivable, and
 * clearing_ silences both handlers while the form empties itself. Collect validates the typed
 * return and parses it into a PdtStockDao::SupplierReturn. Save then compares the count with the
 * current stock, asks before returning more, and posts the return.
 */
#include "trading/TPdtBuyReturnFrm.h"
#include "trading/TradeMoney.h"

#include "core/entry/EntryValues.h"
#include "core/messages/Messages.h"
#include "dao/Money.h"
#include "parties/PartyLists.h"
#include "shell/ComboFill.h"
#include "shell/Dialogs.h"
#include "shell/EntryPanel.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>

TPdtBuyReturnFrm::TPdtBuyReturnFrm(QWidget* parent)
    : StockEntryForm(tr("采购退货数据录入"),
                     {{tr("提示1："), tr("额外费用为我方承担的运费部分和其他非采购退货费用总和。")},
                      {tr("提示2："), tr("总退货金额 = 退货数量 x 退货价格 - 额外费用。")},
                      {tr("提示3："), tr("应收 = 总退货金额 - 实收。")}},
                     parent) {
    auto* back = new EntryPanel(tr("采购退货信息"), this);
    count_ = back->AddAmount(tr("退货数量："));
    price_ = back->AddAmount(tr("退货价格："));
    extra_ = back->AddAmount(tr("额外费用:"));
    total_ = back->AddReadOnly(tr("总退货金额:"));
    receivable_ = back->AddReadOnly(tr("应收:"));
    received_ = back->AddAmount(tr("实收:"));
    remark_ = back->AddMemo(tr("备注："));
    // Set before the connections below, so this default starts no computation.
    extra_->setText(QStringLiteral("0"));

    auto* suppliers = new EntryPanel(tr("客户信息"), this, 1);
    supplier_ = suppliers->AddList(tr("供应商:"));

    LayOut(back, {suppliers, MakeOperatorPanel(tr("采购员:"), tr("采购日期:"))});

    for (QLineEdit* box : {count_, price_, extra_})
        connect(box, &QLineEdit::textChanged, this, [this] { Compute(); });
    connect(received_, &QLineEdit::textChanged, this, [this] { ReceivedChanged(); });
    Watch({count_, price_, extra_, received_, remark_, supplier_});
}

// The date stays as chosen, as on the purchase form; suppliers registered
// since the form was last shown are offered too.
void TPdtBuyReturnFrm::ResetEntry() {
    ClearReturn(true);
    ResetProduct();
    FillSupplierCombo(supplier_);
}

void TPdtBuyReturnFrm::ProductChosen() {
    ClearReturn(true);
}

void TPdtBuyReturnFrm::StyleChanged() {
    // withPrice false keeps a typed price when only the style changes; a new product clears it.
    ClearReturn(false);
}

// Here the extra cost lowers the amount, where the client return adds it.
TradeMoney::Boxes TPdtBuyReturnFrm::Money() const {
    // Example by the hint: 10 x 5 - 3 = 47; with 40 received, the receivable is 7.
    return {count_, price_, extra_, total_, receivable_, received_, -1};
}

void TPdtBuyReturnFrm::ClearReturn(bool withPrice) {
    // Holding clearing_ for this scope stops the textChanged signals raised by Clear from
    // recomputing half-cleared figures.
    QScopedValueRollback quiet(clearing_, true);
    TradeMoney::Clear(Money(), withPrice);
    remark_->clear();
}

void TPdtBuyReturnFrm::Compute() {
    if (!clearing_)
        TradeMoney::Compute(Money());
}

void TPdtBuyReturnFrm::ReceivedChanged() {
    if (!clearing_)
        TradeMoney::SettledChanged(Money());
}

std::optional<PdtStockDao::SupplierReturn> TPdtBuyReturnFrm::Collect() {
    // Emptiness first, then supplier and product; the first failing check ends the collect with no
    // value.
    if (!Filled(price_, Messages::ReturnPriceRequired()) ||
        !Filled(count_, Messages::ReturnCountRequired()) ||
        !Filled(received_, Messages::ReceivedRequired()) ||
        !Check(supplier_->currentIndex() >= 0, Messages::SupplierRequired()) || !CheckProduct())
        return std::nullopt;
    // Every number strictly, as on the purchase form: an empty extra cost is
    // no number. A negative return would be a purchase in disguise.
    const std::optional<double> count = PositiveNumber(count_, tr("退货数量"));
    const std::optional<double> price =
        count ? PositiveNumber(price_, tr("退货价格")) : std::nullopt;
    // Each parse runs only if the previous one succeeded, so a set received implies that all four
    // numbers are valid.
    const std::optional<double> extra = price ? Number(extra_, tr("额外费用")) : std::nullopt;
    const std::optional<double> received = extra ? Number(received_, tr("实收")) : std::nullopt;
    if (!received)
        return std::nullopt;

    PdtStockDao::SupplierReturn back;
    back.PdtCode = Product().PdtCode;
    back.PdtStyleString = StyleString();
    back.ReturnCount = *count;
    back.ReturnPrice = *price;
    back.ExtraPay = *extra;
    back.ActuallyIncome = *received;
    back.SupplierId = ComboId(supplier_);
    back.OperatorId = ComboId(OperatorList());
    back.ReturnDate = DateEdit()->date();
    back.Rem = remark_->toPlainText();
    // Only values are gathered here; nothing is booked until Save posts them.
    return back;
}

void TPdtBuyReturnFrm::Save() {
    const std::optional<PdtStockDao::SupplierReturn> back = Collect();
    if (!back)
        return;
    // Allowed (the stock may not have been booked yet), but rarely meant.
    const PdtStockDao::StockPosition stock =
        Stock().GetPdtCount(back->PdtCode, back->PdtStyleString);
    // The 1e-9 margin keeps a count equal to the stock but for rounding from prompting: 3 returned
    // against a stock stored as 2.9999999999 asks nothing. Declining the question saves nothing.
    if (back->ReturnCount > stock.Count + 1e-9 &&
        !Dialogs::Current().Question(tr("确认退货"), tr("退货数量大于当前库存,是否继续?")))
        return;
    // ShowStock runs only when the posting succeeded.
    if (Post([&] { Stock().AddSupplierPdtReturn(*back); }, tr("采购退货成功！")))
        ShowStock();
}
