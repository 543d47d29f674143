/*
 * Builds the client return form from three panels: the return figures, a client panel (ordinary or
 * Vip client, plus a source), and the seller and date. Count, price and extra cost recompute the
 * total and payable through TradeMoney with a positive sign. The paid box updates the payable, and
 * clearing_ silences both handlers during a reset. Collect applies the client rules and strict
 * parsing to build a PdtStockDao::ClientReturn. Save compares the count with what FinanceDao
 * records as sold to that client, asks before a larger return, and posts it.
 */
#include "trading/TPdtSellReturnFrm.h"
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
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopedValueRollback>

TPdtSellReturnFrm::TPdtSellReturnFrm(QWidget* parent)
    : StockEntryForm(tr("顾客退货数据录入"),
                     {{tr("提示1："), tr("额外费用为我方承担的运费部分和其他非销售退货费用总和。")},
                      {tr("提示2："), tr("总退货金额 = 退货数量 x 退货价格 + 额外费用。")},
                      {tr("提示3："), tr("应付 = 总退货金额 - 实付。")}},
                     parent) {
    auto* back = new EntryPanel(tr("销售退货信息"), this);
    count_ = back->AddAmount(tr("退货数量："));
    price_ = back->AddAmount(tr("退货价格："));
    extra_ = back->AddAmount(tr("额外费用:"));
    total_ = back->AddReadOnly(tr("总退货金额:"));
    payable_ = back->AddReadOnly(tr("应付:"));
    paid_ = back->AddAmount(tr("实付:"));
    remark_ = back->AddMemo(tr("备注："));
    // Set before the connections below, so this default starts no computation.
    extra_->setText(QStringLiteral("0"));

    EntryPanel* clients = BuildClientPanel();
    LayOut(back, {clients, MakeOperatorPanel(tr("销售员:"), tr("销售日期:"))});

    for (QLineEdit* box : {count_, price_, extra_})
        connect(box, &QLineEdit::textChanged, this, [this] { Compute(); });
    connect(paid_, &QLineEdit::textChanged, this, [this] { PaidChanged(); });
    Watch({count_, price_, extra_, paid_, remark_, client_, source_});
}

EntryPanel* TPdtSellReturnFrm::BuildClientPanel() {
    auto* panel = new EntryPanel(tr("客户信息"), this, 1);
    auto* kind = new QWidget(panel);
    auto* row = new QHBoxLayout(kind);
    row->setContentsMargins(0, 0, 0, 0);
    // The two radio buttons share kind as parent and so exclude each other; ordinary starts
    // checked, with the client combo disabled.
    ordinary_ = new QRadioButton(tr("普通客户"), kind);
    vip_ = new QRadioButton(tr("Vip客户"), kind);
    client_ = new QComboBox(kind);
    client_->setMinimumWidth(140);
    row->addWidget(ordinary_);
    row->addWidget(vip_);
    row->addWidget(client_, 1);
    panel->AddRow(kind);
    ordinary_->setChecked(true);
    client_->setEnabled(false);
    connect(vip_, &QRadioButton::toggled, client_, &QComboBox::setEnabled);
    // Each toggle between ordinary and Vip also calls ClearSaved.
    connect(vip_, &QRadioButton::toggled, this, [this] { ClearSaved(); });

    // Collect reads the source by currentIndex and ComboId, not by matching typed text as the
    // sales form does.
    source_ = panel->AddList(tr("顾客来源:"));
    FillCodeCombo(source_, QStringLiteral("ComeFrom"), false);
    return panel;
}

// Clients registered since the form was last shown are offered too.
void TPdtSellReturnFrm::ResetEntry() {
    ClearReturn(true);
    // The date goes back to today, as on the sales form.
    DateEdit()->setDate(QDate::currentDate());
    ResetProduct();
    FillClientCombo(client_);
}

void TPdtSellReturnFrm::ProductChosen() {
    ClearReturn(true);
}

void TPdtSellReturnFrm::StyleChanged() {
    // withPrice false keeps a typed price when only the style changes.
    ClearReturn(false);
}

TradeMoney::Boxes TPdtSellReturnFrm::Money() const {
    // Sign 1: by the hint the extra cost adds to the refund, e.g. 10 x 5 + 3 = 53, and with 50
    // paid, 3 stays payable.
    return {count_, price_, extra_, total_, payable_, paid_, 1};
}

void TPdtSellReturnFrm::ClearReturn(bool withPrice) {
    // clearing_ holds through this scope, so emptying the boxes triggers no recomputation.
    QScopedValueRollback quiet(clearing_, true);
    TradeMoney::Clear(Money(), withPrice);
    remark_->clear();
}

void TPdtSellReturnFrm::Compute() {
    if (!clearing_)
        TradeMoney::Compute(Money());
}

void TPdtSellReturnFrm::PaidChanged() {
    if (!clearing_)
        TradeMoney::SettledChanged(Money());
}

std::optional<PdtStockDao::ClientReturn> TPdtSellReturnFrm::Collect() {
    if (!Filled(price_, Messages::ReturnPriceRequired()) ||
        !Filled(count_, Messages::ReturnCountRequired()) ||
        !Filled(paid_, Messages::PaidRequired()))
        return std::nullopt;
    // A Vip return needs a selected client; an ordinary return passes this check.
    if (!Check(!vip_->isChecked() || client_->currentIndex() >= 0, Messages::VipClientRequired()))
        return std::nullopt;
    const QString open = payable_->text().trimmed();
    // An ordinary client may leave no refund open: the payable must be empty or read exactly "0".
    if (!Check(!ordinary_->isChecked() || open.isEmpty() || open == QStringLiteral("0"),
               tr("应付金额不为0,此客户有账务往来,请把客户类型更改为vip用户,"
                  "若用户不在列表中，请先添加用户!")))
        return std::nullopt;
    // Product and a selected source are checked last, before any parsing.
    if (!CheckProduct() || !Check(source_->currentIndex() >= 0, Messages::ClientSourceRequired()))
        return std::nullopt;
    // A negative return would be a sale in disguise.
    const std::optional<double> count = PositiveNumber(count_, tr("退货数量"));
    if (!count)
        return std::nullopt;
    // Price is parsed only after count succeeded, so parsing stops at the first bad box.
    const std::optional<double> price = PositiveNumber(price_, tr("退货价格"));
    if (!price)
        return std::nullopt;

    PdtStockDao::ClientReturn back;
    back.PdtCode = Product().PdtCode;
    back.PdtStyleString = StyleString();
    back.PdtCount = *count;
    back.PdtPrice = *price;
    // Extra cost and the paid amount go through AmountOr, not strict parsing.
    back.ExtraPay = AmountOr(extra_->text());
    back.ActuallyPay = AmountOr(paid_->text());
    back.SaleId = ComboId(OperatorList());
    back.ReturnDate = DateEdit()->date();
    back.ClientFromType = static_cast<int>(ComboId(source_));
    // -1 is booked for an ordinary client; otherwise the selected client's id is booked.
    back.ClientId = ordinary_->isChecked() ? -1 : ComboId(client_);
    back.Rem = remark_->toPlainText();
    return back;
}

void TPdtSellReturnFrm::Save() {
    const std::optional<PdtStockDao::ClientReturn> back = Collect();
    if (!back)
        return;
    // Allowed (the goods may come from elsewhere), but rarely meant. Fractional
    // counts add up with binary noise: a hair above is not more.
    const double sold = finance_.SoldToClient(back->ClientId, back->PdtCode, back->PdtStyleString);
    // SoldToClient is asked with the collected client id, which is -1 for an ordinary client. E.g.
    // 5 returned against 4 sold prompts, and declining saves nothing.
    if (back->PdtCount > sold + 1e-9 &&
        !Dialogs::Current().Question(tr("确认退货"), Messages::ReturnMoreThanBought()))
        return;
    // ShowStock runs only when the posting succeeded.
    if (Post([&] { Stock().AddClientPdtReturn(*back); }, tr("顾客退货成功！")))
        ShowStock();
}
