/*
 * The base of entry forms that book one product variant. It owns the product tree frame, the query
 * frame and a read-only stock panel, and LayOut puts these together with the form's own panels. A
 * node chosen in the tree, a scanned barcode and a changed specification list each run ShowStock
 * and ClearSaved before the form's hook (ProductChosen or StyleChanged), so the hook sees the new
 * variant's stock. Product prefers the record the query frame shows over the tree's selection.
 */
#include "shell/StockEntryForm.h"

#include "core/catalogue/PdtNode.h"
#include "core/entry/EntryValues.h"
#include "core/messages/Messages.h"
#include "core/settings/CommonInfo.h"
#include "shell/Dialogs.h"
#include "shell/EntryPanel.h"
#include "shell/FormLayouts.h"
#include "shell/TMyButton1.h"
#include "shell/TPdtTreeFrm.h"
#include "shell/TQryFrm.h"
#include "shell/Toolbar.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

StockEntryForm::StockEntryForm(const QString& caption, const QList<Hint>& hints, QWidget* parent)
    : EntryForm(caption, hints, parent), tree_(new TPdtTreeFrm(this)), qry_(new TQryFrm(this)) {
    // The stock boxes are made here, before any derived constructor builds its own panels and
    // calls LayOut.
    stockPanel_ = new EntryPanel(tr("库存信息"), this);
    count_ = stockPanel_->AddReadOnly(tr("当前库存："));
    cost_ = stockPanel_->AddReadOnly(tr("当前成本："));
}

void StockEntryForm::LayOut(QWidget* main, const QList<QWidget*>& side, QWidget* below) {
    auto* lower = new QWidget(this);
    auto* column = new QVBoxLayout(lower);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    auto* left = new QVBoxLayout;
    left->setSpacing(8);
    left->addWidget(stockPanel_);
    left->addWidget(main);
    left->addStretch(1);
    // Stretch 1 gives the left column all extra width; the side panels keep their preferred size.
    row->addLayout(left, 1);
    auto* right = new QVBoxLayout;
    right->setSpacing(8);
    for (QWidget* panel : side)
        right->addWidget(panel);
    right->addStretch(1);
    row->addLayout(right);
    column->addLayout(row);
    // What needs the whole width (a document's lines) under both columns.
    if (below)
        column->addWidget(below, 1);
    // The confirm button goes last, centred under everything, including `below`.
    column->addWidget(MakeConfirmButton(lower), 0, Qt::AlignHCenter);

    auto* header = new QLabel(tr("商品基本信息"), this);
    header->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; color: #20448E; }"));
    // Runs when a specification list changes: the new style's stock is shown and the saved mark
    // cleared before the StyleChanged hook.
    LayoutEntryForm(Bar(), tree_, qry_, header, lower, this, [this](QComboBox*) {
        ShowStock();
        ClearSaved();
        StyleChanged();
    });
    connect(tree_, &TPdtTreeFrm::NodeChosen, this,
            [this] { Dialogs::Guard([this] { NodeChosen(); }); });
    connect(tree_, &TPdtTreeFrm::BarcodeScanned, this, [this](const ScannedVariant& variant) {
        // `variant` is captured by reference, which holds only while Guard runs the lambda before
        // the slot returns.
        Dialogs::Guard([this, &variant] { SelectVariant(variant); });
    });
}

void StockEntryForm::SelectVariant(const ScannedVariant& variant) {
    // The tree is moved to the node first, then the query frame gets its product with the scanned
    // group and value ids; the count passed is the number of groups.
    tree_->ShowNode(variant.Node);
    qry_->SetQryProduct(&variant.Node->Info(), false, variant.GroupIds, variant.ValueIds,
                        int(variant.GroupIds.size()));
    NodeChosen();
}

bool StockEntryForm::SelectScanned(const QString& text) {
    // No match leaves the tree, the lists and the stock boxes as they were.
    const std::optional<ScannedVariant> variant = BarcodeLookup::Find(tree_->Tree(), text);
    if (variant)
        SelectVariant(*variant);
    return variant.has_value();
}

void StockEntryForm::NodeChosen() {
    ShowStock();
    ClearSaved();
    ProductChosen();
}

void StockEntryForm::ResetProduct() {
    // Only a tree that changed reloads the query frame with its new selection; otherwise the
    // current choice stays.
    if (tree_->SyncTree())
        qry_->SetQryProduct(&tree_->GetSelectedPdt(), false);
    // Checked on every reset, so a change of login shows or hides the cost box.
    stockPanel_->SetFieldShown(cost_, CommonInfo::Instance().Login().Has(Permission::ShowCost));
    ShowStock();
}

void StockEntryForm::ShowStock() {
    const PdtDefineInfo& product = Product();
    // A set SortFlg marks a category, which has no stock: its boxes are emptied instead of
    // queried.
    if (product.SortFlg) {
        ClearStock();
        return;
    }
    // The position is looked up by product code and the chosen specification string, so each
    // variant has its own count and cost.
    const PdtStockDao::StockPosition stock = stock_.GetPdtCount(product.PdtCode, StyleString());
    count_->setText(GeneralText(stock.Count));
    cost_->setText(ShortDecimalText(stock.Price));
}

void StockEntryForm::ClearStock() {
    count_->clear();
    cost_->clear();
}

double StockEntryForm::ShownCost() const {
    // The cost is read back from the box's text, so it is the value as rounded for display, not
    // the stored price.
    return AmountOr(cost_->text());
}

bool StockEntryForm::CheckProduct() const {
    // The category check comes first and && stops there, so at most one message, the first failing
    // one, is shown.
    return Check(!Product().SortFlg, Messages::NotOnACategory()) &&
           Check(qry_->AllStylesChosen(), Messages::ChooseEveryStyle());
}

// The record the query frame shows: the one chosen in the tree, whose lists
// make the specification string (the tree's filter may have moved on).
const PdtDefineInfo& StockEntryForm::Product() const {
    const PdtDefineInfo* shown = qry_->Product();
    return shown ? *shown : tree_->GetSelectedPdt();
}

QString StockEntryForm::StyleString() const {
    return qry_->GetChosenStyleString();
}

QString StockEntryForm::StyleName() const {
    return qry_->GetChosenStyleName();
}
