#pragma once

#include "core/catalogue/BarcodeLookup.h"
#include "dao/PdtDefineInfo.h"
#include "dao/PdtStockDao.h"
#include "shell/EntryForm.h"

class EntryPanel;
class QComboBox;
class QLineEdit;
class TPdtTreeFrm;
class TQryFrm;

// An entry form that books one product variant: the product tree on the
// left; on the right "商品基本信息" with the query frame (product and one
// list per specification group, no "不限"), the "库存信息" panel
// ("当前库存：", "当前成本："; the cost hidden without permission 29), the
// form's own panels and "确定". Choosing a node or a specification shows the
// variant's stock and clears the mark before the form's hook runs. A
// barcode entered in the tree's filter box (a scan) chooses its product and
// its specification values at once.
//
//     TPdtLossFrm::TPdtLossFrm(QWidget* parent) : StockEntryForm(caption, hints, parent) {
//         auto* loss = new EntryPanel(tr("库存损耗信息"), this);
//         count_ = loss->AddAmount(tr("损耗数量："));
//         ...
//         LayOut(loss, {MakeOperatorPanel(tr("操作员:"),
//         tr("损耗日期:"))}); Watch({count_, remark_});
//     }
//     void TPdtLossFrm::Save() { ... if (!CheckProduct()) return; loss.PdtCode = PdtCode(); ... }
class StockEntryForm : public EntryForm {
    Q_OBJECT
public:
    TPdtTreeFrm* Tree() const { return tree_; }
    TQryFrm* Qry() const { return qry_; }
    QLineEdit* StockCountBox() const { return count_; }
    QLineEdit* StockCostBox() const { return cost_; }

protected:
    StockEntryForm(const QString& caption, const QList<Hint>& hints, QWidget* parent);

    // Lays the form out (LayoutEntryForm): `main` beside the column of
    // `side` panels, under the stock panel; "确定" below them.
    void LayOut(QWidget* main, const QList<QWidget*>& side, QWidget* below = nullptr);

    // The form's hooks, run after the new choice's stock is shown.
    virtual void ProductChosen() {}
    virtual void StyleChanged() {}

    // Chooses the variant as the user would: its product in the tree and the
    // query frame, its value in every list; then the stock and ProductChosen().
    void SelectVariant(const ScannedVariant& variant);
    // The same for the variant whose barcode `text` is; false (nothing
    // changed) when no variant has it. Throws DbError.
    bool SelectScanned(const QString& text);

    // Shows the stock of the chosen variant; empties the boxes.
    void ShowStock();
    void ClearStock();
    // The cost price as shown (two decimals at most); 0 when empty.
    double ShownCost() const;

    // The chosen tree record must be a product ("不能对商品类别进行操作!") with
    // a value chosen in every specification list.
    bool CheckProduct() const;
    const PdtDefineInfo& Product() const;
    QString StyleString() const;
    QString StyleName() const;

    PdtStockDao& Stock() { return stock_; }
    EntryPanel* StockPanel() const { return stockPanel_; }

    // Brings the tree up to date (a changed tree shows its new choice) and
    // applies permission 29; forms call it from ResetEntry().
    void ResetProduct();

private:
    void NodeChosen();

    PdtStockDao stock_;
    TPdtTreeFrm* tree_;
    TQryFrm* qry_;
    EntryPanel* stockPanel_;
    QLineEdit* count_;
    QLineEdit* cost_;
};
