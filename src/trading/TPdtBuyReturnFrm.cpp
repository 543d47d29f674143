#include "trading/TPdtBuyReturnFrm.h"
#include "trading/TradeMoney.h"

#include "core/entry/EntryValues.h"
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
    : StockEntryForm(QStringLiteral("采购退货数据录入"),
                     {{QStringLiteral("提示1："),
                       QStringLiteral("额外费用为我方承担的运费部分和其他非采购退货费用总和。")},
                      {QStringLiteral("提示2："),
                       QStringLiteral("总退货金额 = 退货数量 x 退货价格 - 额外费用。")},
                      {QStringLiteral("提示3："), QStringLiteral("应收 = 总退货金额 - 实收。")}},
                     parent) {
    auto* back = new EntryPanel(QStringLiteral("采购退货信息"), this);
    count_ = back->AddAmount(QStringLiteral("退货数量："));
    price_ = back->AddAmount(QStringLiteral("退货价格："));
    extra_ = back->AddAmount(QStringLiteral("额外费用:"));
    total_ = back->AddReadOnly(QStringLiteral("总退货金额:"));
    receivable_ = back->AddReadOnly(QStringLiteral("应收:"));
    received_ = back->AddAmount(QStringLiteral("实收:"));
    remark_ = back->AddMemo(QStringLiteral("备注："));
    extra_->setText(QStringLiteral("0"));

    auto* suppliers = new EntryPanel(QStringLiteral("客户信息"), this, 1);
    supplier_ = suppliers->AddList(QStringLiteral("供应商:"));

    LayOut(back,
           {suppliers, MakeOperatorPanel(QStringLiteral("采购员:"), QStringLiteral("采购日期:"))});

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
    ClearReturn(false);
}

// Here the extra cost lowers the amount, where the client return adds it.
TradeMoney::Boxes TPdtBuyReturnFrm::Money() const {
    return {count_, price_, extra_, total_, receivable_, received_, -1};
}

void TPdtBuyReturnFrm::ClearReturn(bool withPrice) {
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
    if (!Filled(price_, QStringLiteral("退货价格不能为空!")) ||
        !Filled(count_, QStringLiteral("退货数量不能为空!")) ||
        !Filled(received_, QStringLiteral("实收不能为空!")) ||
        !Check(supplier_->currentIndex() >= 0, QStringLiteral("供应商不能为空!")) ||
        !CheckProduct())
        return std::nullopt;
    // Every number strictly, as on the purchase form: an empty extra cost is
    // no number. A negative return would be a purchase in disguise.
    const std::optional<double> count = PositiveNumber(count_, QStringLiteral("退货数量"));
    const std::optional<double> price =
        count ? PositiveNumber(price_, QStringLiteral("退货价格")) : std::nullopt;
    const std::optional<double> extra =
        price ? Number(extra_, QStringLiteral("额外费用")) : std::nullopt;
    const std::optional<double> received =
        extra ? Number(received_, QStringLiteral("实收")) : std::nullopt;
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
    return back;
}

void TPdtBuyReturnFrm::Save() {
    const std::optional<PdtStockDao::SupplierReturn> back = Collect();
    if (!back)
        return;
    // Allowed (the stock may not have been booked yet), but rarely meant.
    const PdtStockDao::StockPosition stock =
        Stock().GetPdtCount(back->PdtCode, back->PdtStyleString);
    if (back->ReturnCount > stock.Count + 1e-9 &&
        !Dialogs::Current().Question(QStringLiteral("确认退货"),
                                     QStringLiteral("退货数量大于当前库存,是否继续?")))
        return;
    if (Post([&] { Stock().AddSupplierPdtReturn(*back); }, QStringLiteral("采购退货成功！")))
        ShowStock();
}
