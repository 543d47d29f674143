#pragma once

#include "shell/StockEntryForm.h"

class QPlainTextEdit;

// The entry of a stock movement that is no trade, one per save: a loss (at
// the current cost), a transfer in (at a typed unit cost, which re-averages
// the cost price) or a transfer out (at the current cost). The three forms
// differ only in their texts and in the kind:
//
//     TPdtLossFrm::TPdtLossFrm(QWidget* parent)
//         : StockMoveForm(Kind::Loss, {caption, hints, "损耗数量", ...}, parent) {}
class StockMoveForm : public StockEntryForm {
    Q_OBJECT
public:
    QLineEdit* CountBox() const { return count_; }
    QLineEdit* UnitCostBox() const { return unitCost_; }
    QLineEdit* TotalBox() const { return total_; }
    QPlainTextEdit* RemarkBox() const { return remark_; }

protected:
    enum class Kind { Loss, TransferIn, TransferOut };

    struct Texts {
        QString Caption;
        QList<Hint> Hints;
        QString CountName;  // "损耗数量", labelled "损耗数量："
        QString TotalLabel; // "损耗总成本:"
        QString DateLabel;  // "损耗日期:"
        QString Success;    // "保存成功!"
    };

    StockMoveForm(Kind kind, const Texts& texts, QWidget* parent);

    void ResetEntry() override;
    void Save() override;
    void ProductChosen() override;
    void StyleChanged() override;

private:
    // A transfer in prices what it brings; the others go at the current cost.
    bool TypesUnitCost() const { return kind_ == Kind::TransferIn; }
    void Book(double count, double unitCost);
    // Empties count and remark; the unit cost becomes the current cost, or
    // (transfer in) is emptied when `withCost`.
    void ClearMove(bool withCost);
    void Compute();

    Kind kind_;
    Texts texts_;
    EntryPanel* move_;
    QLineEdit* count_;
    QLineEdit* unitCost_;
    QLineEdit* total_;
    QPlainTextEdit* remark_;
};
