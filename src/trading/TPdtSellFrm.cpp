/*
 * Builds the sales entry form from three panels. The sale panel computes income, unit profit and
 * receivable as the user types. The client panel chooses an ordinary or Vip client and a customer
 * source; the third panel holds the seller and date. Choosing a product or style clears the
 * figures; OfferPrice then puts the variant's retail price in the price box unless the user typed
 * one, and ShowLastPrice shows the last price sold to the chosen Vip client. Save validates the
 * boxes and the client rules, parses count and price strictly, fills a PdtStockDao::Sale and posts
 * it.
 */
#include "trading/TPdtSellFrm.h"
#include "trading/TradeMoney.h"

#include "core/entry/EntryValues.h"
#include "core/messages/Messages.h"
#include "core/settings/CommonInfo.h"
#include "dao/Money.h"
#include "parties/PartyLists.h"
#include "shell/ComboFill.h"
#include "shell/EntryPanel.h"
#include "shell/TMyButton1.h"
#include "shell/TQryFrm.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopedValueRollback>

TPdtSellFrm::TPdtSellFrm(QWidget* parent)
    : StockEntryForm(tr("销售数据录入"),
                     {{tr("提示1："), tr("额外费用为我方承担的运费部分和其他非销售费用总和。")},
                      {tr("提示2："), tr("销售收入= 销售数量 x 销售价格 - 额外费用。")},
                      {tr("提示3："), tr("应收 = 销售收入 - 实收。")}},
                     parent) {
    sale_ = new EntryPanel(tr("销售信息"), this);
    count_ = sale_->AddAmount(tr("销售数量："));
    price_ = sale_->AddAmount(tr("销售价格："));
    lastPrice_ = sale_->AddReadOnly(tr("上次售价："));
    lastPrice_->setToolTip(tr("该Vip客户上次购买此规格商品的价格"));
    extra_ = sale_->AddAmount(tr("额外费用:"));
    income_ = sale_->AddReadOnly(tr("销售收入:"));
    profit_ = sale_->AddReadOnly(tr("单件利润："));
    receivable_ = sale_->AddReadOnly(tr("应收:"));
    received_ = sale_->AddAmount(tr("实收:"));
    remark_ = sale_->AddMemo(tr("备注："));
    // Set before the connections below, so this default starts no computation.
    extra_->setText(QStringLiteral("0"));

    EntryPanel* clients = BuildClientPanel();
    LayOut(sale_, {clients, MakeOperatorPanel(tr("销售员:"), tr("销售日期:"))});

    for (QLineEdit* box : {count_, price_, extra_})
        connect(box, &QLineEdit::textChanged, this, [this] { Compute(); });
    connect(received_, &QLineEdit::textChanged, this, [this] { ReceivedChanged(); });
    Watch({count_, price_, extra_, received_, remark_});
}

EntryPanel* TPdtSellFrm::BuildClientPanel() {
    auto* panel = new EntryPanel(tr("客户信息"), this, 1);
    auto* kind = new QWidget(panel);
    auto* row = new QHBoxLayout(kind);
    row->setContentsMargins(0, 0, 0, 0);
    // Both radio buttons share the parent widget kind, so Qt makes them exclusive; ordinary starts
    // checked, and the client combo stays disabled until Vip is chosen.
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
    // The combo's enabled state follows the Vip button. The last price is refreshed on a toggle
    // and on a client change, since it is shown only for a selected Vip client.
    connect(vip_, &QRadioButton::toggled, client_, &QComboBox::setEnabled);
    connect(vip_, &QRadioButton::toggled, this, [this] { ShowLastPrice(); });
    connect(client_, &QComboBox::currentIndexChanged, this, [this] { ShowLastPrice(); });

    // The source list takes typed text too; the save accepts only an entry's text.
    source_ = panel->AddList(tr("顾客来源:"));
    source_->setEditable(true);
    source_->setInsertPolicy(QComboBox::NoInsert);
    FillCodeCombo(source_, QStringLiteral("ComeFrom"), false);

    // Opens the client list editor against client_, so a missing client can be added from this
    // form.
    editClients_ = new TMyButton1(0, panel, tr("若客户不在列表中，点此编辑"),
                                  [this] { OpenClientList(client_); });
    panel->AddRow(editClients_, Qt::AlignHCenter);
    return panel;
}

void TPdtSellFrm::ResetEntry() {
    ClearSale(true);
    // Unlike the purchase forms, a new sale starts on today's date.
    DateEdit()->setDate(QDate::currentDate());
    ResetProduct();
    // The unit profit row is shown only to a login holding Permission::ShowProfit, checked again
    // on every reset.
    sale_->SetFieldShown(profit_, CommonInfo::Instance().Login().Has(Permission::ShowProfit));
    FillClientCombo(client_);
    // OfferPrice runs after the client list is refilled, so the last price it shows reads the
    // current client.
    OfferPrice();
}

void TPdtSellFrm::ProductChosen() {
    ClearSale(true);
    OfferPrice();
}

void TPdtSellFrm::StyleChanged() {
    ClearSale(false);
    // Passing false keeps the price box, so OfferPrice can tell from offered_ whether the box
    // still holds an offered price.
    OfferPrice();
}

bool TPdtSellFrm::VariantChosen() const {
    // A variant counts as chosen only when the product's SortFlg is unset and the query form has
    // every style picked; the retail and last prices are looked up only then.
    return !Product().SortFlg && Qry()->AllStylesChosen();
}

void TPdtSellFrm::OfferPrice() {
    std::optional<double> retail;
    if (VariantChosen())
        retail = variants_.Read(Product().PdtCode, StyleString()).RetailPrice;
    // A price the user typed stays; one this form offered follows the variant.
    const bool untouched = price_->text().isEmpty() || price_->text() == offered_;
    // With no variant chosen, offered_ becomes empty, so an untouched price box is emptied too.
    offered_ = retail ? MoneyText(*retail) : QString();
    if (untouched)
        price_->setText(offered_);
    ShowLastPrice();
}

void TPdtSellFrm::ShowLastPrice() {
    std::optional<double> last;
    // The last price is looked up only for a chosen variant and a selected Vip client; otherwise
    // the box is emptied.
    if (VariantChosen() && vip_->isChecked() && client_->currentIndex() >= 0)
        last = variants_.LastSalePrice(ComboId(client_), Product().PdtCode, StyleString());
    lastPrice_->setText(last ? MoneyText(*last) : QString());
}

TradeMoney::Boxes TPdtSellFrm::Money() const {
    // Sign -1: by the hint the extra cost lowers the income, e.g. 10 x 5 - 3 = 47, and with 40
    // received, 7 stays receivable.
    return {count_, price_, extra_, income_, receivable_, received_, -1};
}

void TPdtSellFrm::ClearSale(bool withPrice) {
    // clearing_ holds through this scope, so the signals raised by emptying the boxes do not
    // recompute anything.
    QScopedValueRollback quiet(clearing_, true);
    TradeMoney::Clear(Money(), withPrice);
    profit_->clear();
    remark_->clear();
}

void TPdtSellFrm::Compute() {
    if (clearing_)
        return;
    TradeMoney::Compute(Money());
    // Unit profit is the price less ShownCost, independent of count and extra cost; it is
    // refreshed on each change of count, price or extra cost.
    profit_->setText(ShortDecimalText(AmountOr(price_->text()) - ShownCost()));
}

void TPdtSellFrm::ReceivedChanged() {
    if (!clearing_)
        TradeMoney::SettledChanged(Money());
}

void TPdtSellFrm::Save() {
    if (!Filled(price_, tr("销售价格不能为空!")) || !Filled(count_, tr("销售数量不能为空!")) ||
        !Filled(received_, Messages::ReceivedRequired()))
        return;
    // A Vip sale needs a selected client; an ordinary sale passes this check.
    if (!Check(!vip_->isChecked() || client_->currentIndex() >= 0, Messages::VipClientRequired()))
        return;
    const QString open = receivable_->text().trimmed();
    // For an ordinary client the receivable must be empty or read exactly "0": an open balance
    // needs a registered client to carry it.
    if (!Check(!ordinary_->isChecked() || open.isEmpty() || open == QStringLiteral("0"),
               tr("应收金额不为0,此客户有账务往来,请把客户类型更改为vip用户,"
                  "若用户不在列表中，请先添加用户!")))
        return;
    if (!CheckProduct())
        return;
    // The source combo is editable, so currentIndex need not match the typed text; an exact
    // findText gives the list entry, or -1 for text that is not in the list.
    const int source = source_->findText(source_->currentText(), Qt::MatchExactly);
    if (!Check(source >= 0, tr("顾客来源不在列表中,请从列表中选择!")))
        return;
    // Count is parsed before price, and the range checks run only once both have parsed.
    const std::optional<double> count = Number(count_, tr("销售数量"));
    if (!count)
        return;
    const std::optional<double> price = Number(price_, tr("销售价格"));
    if (!price || !PositiveCount(*count, tr("销售数量")) ||
        !NonNegativePrice(*price, tr("销售价格")))
        return;

    PdtStockDao::Sale sale;
    sale.PdtCode = Product().PdtCode;
    sale.PdtStyleString = StyleString();
    sale.PdtCount = *count;
    sale.PdtPrice = *price;
    // Extra cost and the received amount are read with AmountOr rather than strict parsing, unlike
    // count and price.
    sale.ExtraPay = AmountOr(extra_->text());
    sale.ActuallyIncome = AmountOr(received_->text());
    sale.SaleId = ComboId(OperatorList());
    sale.DecDate = DateEdit()->date();
    sale.ClientFromType =
        static_cast<int>(source_->itemData(source, ComboFill::IdRole).toLongLong());
    // -1 is booked for an ordinary client; only a Vip sale carries the combo's id.
    sale.ClientId = ordinary_->isChecked() ? -1 : ComboId(client_);
    sale.Rem = remark_->toPlainText();
    // ShowStock runs only after a successful post.
    if (Post([&] { Stock().AddPdtDecRecord(sale); }, tr("保存成功！")))
        ShowStock();
}
