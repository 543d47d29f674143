/*
 * One form for three stock movements: losses, transfers in and transfers out, chosen by kind_ and
 * captioned from texts_. Count and unit cost feed Compute, which keeps the total box current.
 * Choosing a product or a style clears the move through ClearMove. Save checks the numbers before
 * Book writes either a loss record or a signed transfer through Stock().
 */
#include "inventory/StockMoveForm.h"

#include "core/entry/EntryValues.h"
#include "core/settings/CommonInfo.h"
#include "shell/ComboFill.h"
#include "shell/EntryPanel.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

StockMoveForm::StockMoveForm(Kind kind, const Texts& texts, QWidget* parent)
    : StockEntryForm(texts.Caption, texts.Hints, parent), kind_(kind), texts_(texts) {
    move_ = new EntryPanel(tr("库存损耗信息"), this);
    count_ = move_->AddAmount(tr("%1：").arg(texts.CountName));
    const QString unitLabel = kind == Kind::Loss ? tr("损耗单件成本：") : tr("单件成本：");
    // When TypesUnitCost is false, the cost box is read-only and ClearMove copies the stock cost
    // into it. Otherwise the user types the cost.
    unitCost_ = TypesUnitCost() ? move_->AddAmount(unitLabel) : move_->AddReadOnly(unitLabel);
    total_ = move_->AddReadOnly(texts.TotalLabel);
    remark_ = move_->AddMemo(tr("备注："));

    LayOut(move_, {MakeOperatorPanel(tr("操作员:"), texts.DateLabel)});
    // Both inputs recompute the total on every edit.
    for (QLineEdit* box : {count_, unitCost_})
        connect(box, &QLineEdit::textChanged, this, [this] { Compute(); });
    Watch({count_, unitCost_, remark_});
}

void StockMoveForm::ResetEntry() {
    DateEdit()->setDate(QDate::currentDate());
    ResetProduct();
    // true also clears a typed cost, since a fresh entry starts without one.
    ClearMove(true);
    // Costs need permission 29; a transfer in then cannot be priced, so not saved.
    const bool costs = CommonInfo::Instance().Login().Has(Permission::ShowCost);
    move_->SetFieldShown(unitCost_, costs);
    move_->SetFieldShown(total_, costs);
}

void StockMoveForm::ProductChosen() {
    // A new product drops a typed cost as well; a style change keeps it.
    ClearMove(true);
}

void StockMoveForm::StyleChanged() {
    ClearMove(false);
}

void StockMoveForm::ClearMove(bool withCost) {
    count_->clear();
    remark_->clear();
    if (!TypesUnitCost())
        unitCost_->setText(StockCostBox()->text());
    else if (withCost)
        unitCost_->clear();
    Compute();
}

void StockMoveForm::Compute() {
    // AmountOr turns each box's text into a number, so a blank or half-typed box still yields a
    // total to show.
    const double total = TradeAmount(AmountOr(count_->text()), AmountOr(unitCost_->text()), 0);
    total_->setText(GeneralText(total));
}

void StockMoveForm::Save() {
    if (!CheckProduct())
        return;
    // Both boxes must be non-blank before either is parsed.
    if (!Check(!count_->text().trimmed().isEmpty() && !unitCost_->text().trimmed().isEmpty(),
               tr("导入数量和成本不能为空!")))
        return;
    const std::optional<double> count = Number(count_, texts_.CountName);
    // The count must be above 0. The direction comes from the kind, not from a sign the user
    // types.
    if (!count || !Check(*count > 0, tr("%1必须大于0!").arg(texts_.CountName)))
        return;
    const std::optional<double> unitCost = Number(unitCost_, tr("单件成本"));
    // A cost of 0 is accepted; a negative cost is not.
    if (!unitCost || !Check(*unitCost >= 0, tr("单件成本不能小于0!")))
        return;
    // The stock display is refreshed only when Post reports success.
    if (Post([&] { Book(*count, *unitCost); }, texts_.Success))
        ShowStock();
}

void StockMoveForm::Book(double count, double unitCost) {
    // A loss record carries the style string but no style name, unlike a transfer.
    if (kind_ == Kind::Loss) {
        PdtStockDao::Loss loss;
        loss.PdtCode = Product().PdtCode;
        loss.PdtStyleString = StyleString();
        loss.PdtCount = count;
        loss.PdtPrice = unitCost;
        loss.LossDate = DateEdit()->date();
        loss.OperatorId = ComboId(OperatorList());
        loss.Rem = remark_->toPlainText();
        Stock().AddPdtLoss(loss);
        return;
    }
    PdtStockDao::Transfer transfer;
    transfer.PdtCode = Product().PdtCode;
    transfer.PdtStyleString = StyleString();
    transfer.PdtStyleStringName = StyleName();
    // A transfer out is stored as a negative count: moving 5 out books -5, while a transfer in of
    // 5 books +5.
    transfer.PdtCount = kind_ == Kind::TransferOut ? -count : count;
    transfer.PdtPrice = unitCost;
    transfer.ChangeDate = DateEdit()->date();
    transfer.OperatorId = ComboId(OperatorList());
    transfer.Rem = remark_->toPlainText();
    Stock().AddPdtChange(transfer);
}
