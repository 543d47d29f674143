#pragma once

#include "shell/ListingForm.h"

class StockCountPainter;
class TPdtCountEditFrm;

// The current stock ("现库存查询"): the stock rows of the products chosen in
// the tree, with their count, average cost and value (both by permission 29),
// and the total row. A count below zero shows in red (sales may oversell).
// Clicking a column title sorts by it, a second click the other way round;
// the total row stays last. With permission 11 a row opens the correction
// (TPdtCountEditFrm) from the toolbar or by a double click.
class TPdtCountFrm : public ListingForm {
    Q_OBJECT
public:
    explicit TPdtCountFrm(QWidget* parent = nullptr);

    // The toolbar's "修改库存" and the double click on a row.
    void ChangeClicked();
    void RowDoubleClicked();

    QWidget* ChangePicture() const;
    StockCountPainter* CountPainter() const { return painter_; }

protected:
    // A first leaf is a product to show at once rather than the whole shop.
    void TreeChanged() override;
    void Opened() override;

private:
    void EditRow(TPdtCountEditFrm& form, int row);
    void SelectPair(const QString& pdtCode, const QString& pdtStyleString);

    StockCountPainter* painter_;
};
