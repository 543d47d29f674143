/*
 * Entry form for one other-income record. The constructor lays out the fields in one panel, and
 * the kind list decides which settlement party the SettlementParty row offers. ResetEntry restores
 * a fresh entry. Save checks the kind, the amount and, for the two party kinds, the party, then
 * posts an OtherIncomeItem through the form's own PdtStockDao.
 */
#include "finance/TOtherIncomeEditFrm.h"

#include "core/messages/Messages.h"
#include "finance/SettlementParty.h"
#include "shell/ComboFill.h"
#include "shell/EntryPanel.h"
#include "shell/TMyButton1.h"
#include "shell/Toolbar.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// These are income type ids that need a party: the first needs a client and the second a supplier.
// Both are handed to SettlementParty and checked again in Save.
constexpr int FromClient = 42;
constexpr int FromSupplier = 43;

} // namespace

TOtherIncomeEditFrm::TOtherIncomeEditFrm(QWidget* parent)
    : EntryForm(tr("其他非营业收入数据录入"), {}, parent) {
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    auto* info = new EntryPanel(tr("收入信息"), area, 1);
    date_ = info->AddDate(tr("收入日期："));
    kind_ = info->AddList(tr("收入类型："));
    party_ = new SettlementParty(tr("收入对象："), FromClient, FromSupplier, area);
    info->AddRow(party_);
    handler_ = info->AddList(tr("经手人："));
    amount_ = info->AddAmount(tr("收入金额："));
    remark_ = info->AddMemo(tr("备注："));
    column->addWidget(info);
    column->addWidget(MakeConfirmButton(area), 0, Qt::AlignHCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(Bar());
    layout->addWidget(area, 1);

    FillCodeCombo(kind_, QStringLiteral("IncomeType"), false);
    // Each change of kind tells the party row which list to show, passing the same id that Save
    // later reads.
    connect(kind_, &QComboBox::currentIndexChanged, this,
            [this] { party_->ShowFor(static_cast<int>(ComboId(kind_))); });
    Watch({kind_, party_->ClientList(), party_->SupplierList(), handler_, amount_, remark_});
    resize(480, 380);
}

void TOtherIncomeEditFrm::ResetEntry() {
    date_->setDate(QDate::currentDate());
    // Index -1 leaves no kind chosen, which Save refuses with its own message.
    kind_->setCurrentIndex(-1);
    party_->Reset();
    FillUserCombo(handler_);
    amount_->clear();
    remark_->clear();
}

void TOtherIncomeEditFrm::Save() {
    const int kind = static_cast<int>(ComboId(kind_));
    // Kind and amount are checked for presence before the amount is parsed, so an empty box gets
    // its own message rather than a number error.
    if (!Check(kind != -1, tr("请选择收入类型")) || !Filled(amount_, tr("您还未输入收入金额")))
        return;
    const std::optional<double> amount = PositiveNumber(amount_, tr("收入金额"));
    if (!amount)
        return;
    PdtStockDao::OtherIncomeItem item;
    item.IncomeDate = date_->date();
    item.IncomeType = kind;
    item.IncomeAmount = *amount;
    // The party ids come from the party row for this kind, so a kind other than the two party
    // kinds passes whatever ids these return.
    item.ClientId = party_->ClientIdFor(kind);
    item.SupplierId = party_->SupplierIdFor(kind);
    item.OperatorId = ComboId(handler_);
    item.Rem = remark_->toPlainText();
    // Each Check is an implication. It fails only when the kind is FromClient with client -1, or
    // FromSupplier with supplier -1.
    if (!Check(kind != FromClient || item.ClientId != -1, tr("请选择客户")) ||
        !Check(kind != FromSupplier || item.SupplierId != -1, tr("请选择供应商")))
        return;
    // The DAO write and the saved message are handed to Post. Its result is not used here.
    Post([&] { dao_.AddOtherIncome(item); }, Messages::Saved());
}
