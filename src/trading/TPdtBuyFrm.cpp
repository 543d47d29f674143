/*
 * Builds the purchase entry form from three panels: the purchase figures, the supplier, and the
 * buyer and date. Typing in count, price or extra cost recomputes the total and payable through
 * TradeMoney. The paid box only moves the payable. The clearing_ flag keeps both handlers quiet
 * while the form empties itself. Save checks the required boxes, parses the numbers in order,
 * fills a PdtStockDao::Purchase and posts it, refreshing the stock view only when the post
 * succeeds.
 */
#include "trading/TPdtBuyFrm.h"
#include "trading/TradeMoney.h"

#include "core/entry/EntryValues.h"
#include "core/messages/Messages.h"
#include "dao/Money.h"
#include "parties/PartyLists.h"
#include "shell/ComboFill.h"
#include "shell/EntryPanel.h"
#include "shell/TMyButton1.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>

TPdtBuyFrm::TPdtBuyFrm(QWidget* parent)
    : StockEntryForm(tr("采购数据录入"),
                     {{tr("提示1："), tr("额外费用为我方承担的运费部分和其他非采购费用总和。")},
                      {tr("提示2："), tr("总采购额 = 采购数量 x 采购价格 + 额外费用。")},
                      {tr("提示3："), tr("应付 = 总采购额 - 实付。")}},
                     parent) {
    auto* purchase = new EntryPanel(tr("采购信息"), this);
    count_ = purchase->AddAmount(tr("采购数量："));
    price_ = purchase->AddAmount(tr("采购价格："));
    extra_ = purchase->AddAmount(tr("额外费用:"));
    total_ = purchase->AddReadOnly(tr("总采购额:"));
    payable_ = purchase->AddReadOnly(tr("应付:"));
    paid_ = purchase->AddAmount(tr("实付:"));
    remark_ = purchase->AddMemo(tr("备注："));
    // Set before the textChanged connections below exist, so this default starts no computation.
    extra_->setText(QStringLiteral("0"));

    auto* suppliers = new EntryPanel(tr("客户信息"), this, 1);
    supplier_ = suppliers->AddList(tr("供应商:"));
    // Opens the supplier list editor against supplier_, so a missing supplier can be added from
    // this form.
    editSuppliers_ = new TMyButton1(0, suppliers, tr("供应商不在列表中?点此编辑"),
                                    [this] { OpenSupplierList(supplier_); });
    suppliers->AddRow(editSuppliers_, Qt::AlignHCenter);

    LayOut(purchase, {suppliers, MakeOperatorPanel(tr("采购员:"), tr("采购日期:"))});

    // Count, price and extra cost feed the total; paid is wired apart because it only moves the
    // payable, which by the hint is total minus paid.
    for (QLineEdit* box : {count_, price_, extra_})
        connect(box, &QLineEdit::textChanged, this, [this] { Compute(); });
    connect(paid_, &QLineEdit::textChanged, this, [this] { PaidChanged(); });
    Watch({count_, price_, extra_, paid_, remark_});
}

// The date stays as chosen: purchases are often entered for an earlier day in a row.
void TPdtBuyFrm::ResetEntry() {
    // Clearing with the price, then the product, then refilling the supplier list leaves the form
    // ready for a fresh purchase on the same date.
    ClearPurchase(true);
    ResetProduct();
    FillSupplierCombo(supplier_);
}

void TPdtBuyFrm::ProductChosen() {
    ClearPurchase(true);
}

void TPdtBuyFrm::StyleChanged() {
    // Passes false for withPrice, unlike a new product, so a typed price survives a change of
    // style only.
    ClearPurchase(false);
}

TradeMoney::Boxes TPdtBuyFrm::Money() const {
    // Sign 1: by the form's hint the extra cost adds to the amount, e.g. 10 x 5 + 3 = 53, and with
    // 50 paid the payable is 3.
    return {count_, price_, extra_, total_, payable_, paid_, 1};
}

void TPdtBuyFrm::ClearPurchase(bool withPrice) {
    // The rollback sets clearing_ for this scope and restores it on return, so the textChanged
    // signals that Clear sets off do not reach Compute or PaidChanged.
    QScopedValueRollback quiet(clearing_, true);
    TradeMoney::Clear(Money(), withPrice);
    remark_->clear();
}

void TPdtBuyFrm::Compute() {
    if (!clearing_)
        TradeMoney::Compute(Money());
}

void TPdtBuyFrm::PaidChanged() {
    if (!clearing_)
        TradeMoney::SettledChanged(Money());
}

void TPdtBuyFrm::Save() {
    // Emptiness, supplier and product are checked before any parsing; the || chain stops at the
    // first failing check.
    if (!Filled(price_, tr("采购价格不能为空!")) || !Filled(count_, tr("采购数量不能为空!")) ||
        !Filled(paid_, Messages::PaidRequired()) ||
        !Check(supplier_->currentIndex() >= 0, Messages::SupplierRequired()) || !CheckProduct())
        return;
    const std::optional<double> count = Number(count_, tr("采购数量"));
    // Each number is parsed only when the one before it parsed, so parsing stops at the first bad
    // box, and a set paid proves all four are valid.
    const std::optional<double> price = count ? Number(price_, tr("采购价格")) : std::nullopt;
    const std::optional<double> extra = price ? Number(extra_, tr("额外费用")) : std::nullopt;
    const std::optional<double> paid = extra ? Number(paid_, tr("实付")) : std::nullopt;
    // Count must be positive and price not negative; the extra cost and the paid amount get no
    // range check here.
    if (!paid || !PositiveCount(*count, tr("采购数量")) ||
        !NonNegativePrice(*price, tr("采购价格")))
        return;

    PdtStockDao::Purchase purchase;
    purchase.PdtCode = Product().PdtCode;
    purchase.PdtStyleString = StyleString();
    purchase.PdtStyleStringName = StyleName();
    purchase.IncCount = *count;
    purchase.IncPrice = *price;
    purchase.ExtraPay = *extra;
    purchase.ActuallyPay = *paid;
    purchase.SupplierId = ComboId(supplier_);
    purchase.OperatorId = ComboId(OperatorList());
    purchase.IncDate = DateEdit()->date();
    purchase.Rem = remark_->toPlainText();
    // The stock view is refreshed only when Post reports that the booking succeeded.
    if (Post([&] { Stock().AddPdtIncRecord(purchase); }, tr("保存成功！")))
        ShowStock();
}
