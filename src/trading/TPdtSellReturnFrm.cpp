#include "trading/TPdtSellReturnFrm.h"
#include "trading/TradeMoney.h"

#include "core/entry/EntryValues.h"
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
    : StockEntryForm(QStringLiteral("顾客退货数据录入"),
                     {{QStringLiteral("提示1："),
                       QStringLiteral("额外费用为我方承担的运费部分和其他非销售退货费用总和。")},
                      {QStringLiteral("提示2："),
                       QStringLiteral("总退货金额 = 退货数量 x 退货价格 + 额外费用。")},
                      {QStringLiteral("提示3："), QStringLiteral("应付 = 总退货金额 - 实付。")}},
                     parent) {
    auto* back = new EntryPanel(QStringLiteral("销售退货信息"), this);
    count_ = back->AddAmount(QStringLiteral("退货数量："));
    price_ = back->AddAmount(QStringLiteral("退货价格："));
    extra_ = back->AddAmount(QStringLiteral("额外费用:"));
    total_ = back->AddReadOnly(QStringLiteral("总退货金额:"));
    payable_ = back->AddReadOnly(QStringLiteral("应付:"));
    paid_ = back->AddAmount(QStringLiteral("实付:"));
    remark_ = back->AddMemo(QStringLiteral("备注："));
    extra_->setText(QStringLiteral("0"));

    EntryPanel* clients = BuildClientPanel();
    LayOut(back,
           {clients, MakeOperatorPanel(QStringLiteral("销售员:"), QStringLiteral("销售日期:"))});

    for (QLineEdit* box : {count_, price_, extra_})
        connect(box, &QLineEdit::textChanged, this, [this] { Compute(); });
    connect(paid_, &QLineEdit::textChanged, this, [this] { PaidChanged(); });
    Watch({count_, price_, extra_, paid_, remark_, client_, source_});
}

EntryPanel* TPdtSellReturnFrm::BuildClientPanel() {
    auto* panel = new EntryPanel(QStringLiteral("客户信息"), this, 1);
    auto* kind = new QWidget(panel);
    auto* row = new QHBoxLayout(kind);
    row->setContentsMargins(0, 0, 0, 0);
    ordinary_ = new QRadioButton(QStringLiteral("普通客户"), kind);
    vip_ = new QRadioButton(QStringLiteral("Vip客户"), kind);
    client_ = new QComboBox(kind);
    client_->setMinimumWidth(140);
    row->addWidget(ordinary_);
    row->addWidget(vip_);
    row->addWidget(client_, 1);
    panel->AddRow(kind);
    ordinary_->setChecked(true);
    client_->setEnabled(false);
    connect(vip_, &QRadioButton::toggled, client_, &QComboBox::setEnabled);
    connect(vip_, &QRadioButton::toggled, this, [this] { ClearSaved(); });

    source_ = panel->AddList(QStringLiteral("顾客来源:"));
    FillCodeCombo(source_, QStringLiteral("ComeFrom"), false);
    return panel;
}

// Clients registered since the form was last shown are offered too.
void TPdtSellReturnFrm::ResetEntry() {
    ClearReturn(true);
    DateEdit()->setDate(QDate::currentDate());
    ResetProduct();
    FillClientCombo(client_);
}

void TPdtSellReturnFrm::ProductChosen() {
    ClearReturn(true);
}

void TPdtSellReturnFrm::StyleChanged() {
    ClearReturn(false);
}

TradeMoney::Boxes TPdtSellReturnFrm::Money() const {
    return {count_, price_, extra_, total_, payable_, paid_, 1};
}

void TPdtSellReturnFrm::ClearReturn(bool withPrice) {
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
    if (!Filled(price_, QStringLiteral("退货价格不能为空!")) ||
        !Filled(count_, QStringLiteral("退货数量不能为空!")) ||
        !Filled(paid_, QStringLiteral("实付不能为空!")))
        return std::nullopt;
    if (!Check(
            !vip_->isChecked() || client_->currentIndex() >= 0,
            QStringLiteral("VIP客户不能为空,请先添加! 若无账务往来,客户类型可以选择为普通用户!")))
        return std::nullopt;
    const QString open = payable_->text().trimmed();
    if (!Check(!ordinary_->isChecked() || open.isEmpty() || open == QStringLiteral("0"),
               QStringLiteral("应付金额不为0,此客户有账务往来,请把客户类型更改为vip用户,"
                              "若用户不在列表中，请先添加用户!")))
        return std::nullopt;
    if (!CheckProduct() ||
        !Check(source_->currentIndex() >= 0, QStringLiteral("顾客来源不能为空!")))
        return std::nullopt;
    // A negative return would be a sale in disguise.
    const std::optional<double> count = PositiveNumber(count_, QStringLiteral("退货数量"));
    if (!count)
        return std::nullopt;
    const std::optional<double> price = PositiveNumber(price_, QStringLiteral("退货价格"));
    if (!price)
        return std::nullopt;

    PdtStockDao::ClientReturn back;
    back.PdtCode = Product().PdtCode;
    back.PdtStyleString = StyleString();
    back.PdtCount = *count;
    back.PdtPrice = *price;
    back.ExtraPay = AmountOr(extra_->text());
    back.ActuallyPay = AmountOr(paid_->text());
    back.SaleId = ComboId(OperatorList());
    back.ReturnDate = DateEdit()->date();
    back.ClientFromType = static_cast<int>(ComboId(source_));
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
    if (back->PdtCount > sold + 1e-9 &&
        !Dialogs::Current().Question(QStringLiteral("确认退货"),
                                     QStringLiteral("退货数量大于该客户的购买数量,是否继续?")))
        return;
    if (Post([&] { Stock().AddClientPdtReturn(*back); }, QStringLiteral("顾客退货成功！")))
        ShowStock();
}
