/*
 * Label printing form built on the stock entry form. It has an entry panel for the count, with the
 * chosen variant's barcode and price shown read-only, and a panel for the label sheet's
 * dimensions. A list of labels sits below, with purchase, delete, preview, print and PDF buttons.
 * orders_ and keys_ are parallel lists kept at the same indexes, and Add merges a variant that is
 * already listed. Every output first passes Ready, is drawn by LabelPainter from the sheet the
 * boxes describe, then stores that sheet in the settings and reports invalid barcodes.
 */
#include "catalogue/TLabelPrintFrm.h"

#include "catalogue/LabelPainter.h"
#include "core/messages/Messages.h"
#include "core/settings/SettingsFile.h"
#include "shell/Dialogs.h"
#include "shell/EntryPanel.h"
#include "shell/TQryFrm.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <cmath>

namespace {

// Upper bound for one order's label count, enforced when typing, merging and filling from a
// purchase.
constexpr int MaxCount = 9999;
// How many recent purchase documents ResetEntry offers in the list.
constexpr int PurchasesOffered = 100;

// Range 0 to 2000 millimetres with two decimals, moving in half-millimetre steps.
QDoubleSpinBox* MillimetreBox(QWidget* parent) {
    auto* box = new QDoubleSpinBox(parent);
    box->setRange(0, 2000);
    box->setDecimals(2);
    box->setSingleStep(0.5);
    return box;
}

// Rows and columns per sheet, from 1 to 50.
QSpinBox* CountSpin(QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setRange(1, 50);
    return box;
}

} // namespace

TLabelPrintFrm::TLabelPrintFrm(QWidget* parent)
    : StockEntryForm(tr("打印标签"),
                     {{tr("提示1："), tr("选择商品和规格，填写标签张数后按“确定”加入列表。")},
                      {tr("提示2："), tr("标签打印商品名称、规格、零售价和条码；"
                                         "没有条码的规格打印不带条码的标签。")},
                      {tr("提示3："), tr("标签纸的设置在打印后保存，下次打开时沿用。")}},
                     parent) {
    auto* panel = new EntryPanel(tr("标签信息"), this);
    count_ = panel->AddAmount(tr("标签张数："));
    barcode_ = panel->AddReadOnly(tr("条码："));
    price_ = panel->AddReadOnly(tr("零售价："));
    // The sheet panel goes beside the entry panel, and the list panel is the form's main part.
    LayOut(panel, {BuildSheetPanel()}, BuildListPanel());
}

QWidget* TLabelPrintFrm::BuildSheetPanel() {
    // Sizes in millimetres, said once in the title: short captions keep the
    // form within a 1024-pixel screen.
    auto* panel = new EntryPanel(tr("标签纸（毫米）"), this);
    paper_ = panel->AddList(tr("纸张："));
    // Each item carries its LabelSheet::Paper value as data, which Sheet reads and ShowSheet looks
    // up.
    paper_->addItem(tr("整张标签纸"), int(LabelSheet::Paper::Sheet));
    paper_->addItem(tr("标签打印机卷纸"), int(LabelSheet::Paper::Roll));
    rows_ = CountSpin(panel);
    columns_ = CountSpin(panel);
    labelWidth_ = MillimetreBox(panel);
    labelHeight_ = MillimetreBox(panel);
    leftMargin_ = MillimetreBox(panel);
    topMargin_ = MillimetreBox(panel);
    columnGap_ = MillimetreBox(panel);
    rowGap_ = MillimetreBox(panel);
    paperWidth_ = MillimetreBox(panel);
    paperHeight_ = MillimetreBox(panel);
    panel->AddField(tr("行数："), rows_);
    panel->AddField(tr("列数："), columns_);
    panel->AddField(tr("标签宽："), labelWidth_);
    panel->AddField(tr("标签高："), labelHeight_);
    panel->AddField(tr("左边距："), leftMargin_);
    panel->AddField(tr("上边距："), topMargin_);
    panel->AddField(tr("列间距："), columnGap_);
    panel->AddField(tr("行间距："), rowGap_);
    panel->AddField(tr("纸宽："), paperWidth_);
    panel->AddField(tr("纸高："), paperHeight_);
    // Switching the paper enables or disables the boxes that only apply to a sheet.
    connect(paper_, &QComboBox::currentIndexChanged, this, [this] { PaperChanged(); });
    return panel;
}

QWidget* TLabelPrintFrm::BuildListPanel() {
    auto* panel = new QWidget(this);
    grid_ = new QTableWidget(0, 5, panel);
    grid_->setHorizontalHeaderLabels(
        {tr("商品名称"), tr("规格"), tr("零售价"), tr("条码"), tr("张数")});
    // Cells are never edited in place; changes come only from the entry part, the purchase fill
    // and the delete button.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grid_->setMinimumHeight(120);

    delete_ = new QPushButton(tr("删除"), panel);
    purchases_ = new QComboBox(panel);
    purchases_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    byPurchase_ = new QPushButton(tr("按采购单打印"), panel);
    preview_ = new QPushButton(tr("打印预览…"), panel);
    print_ = new QPushButton(tr("打印…"), panel);
    pdf_ = new QPushButton(tr("保存为PDF…"), panel);
    // Enter belongs to the entry part ("确定") and to the tree's filter box
    // (a scan); none of these buttons may take it as the dialog's default.
    for (QPushButton* button : {delete_, byPurchase_, preview_, print_, pdf_})
        button->setAutoDefault(false);
    connect(delete_, &QPushButton::clicked, this,
            [this] { Dialogs::Guard([this] { DeleteChosen(); }); });
    connect(byPurchase_, &QPushButton::clicked, this,
            [this] { Dialogs::Guard([this] { FillFromPurchase(); }); });
    connect(preview_, &QPushButton::clicked, this,
            [this] { Dialogs::Guard([this] { Preview(); }); });
    connect(print_, &QPushButton::clicked, this,
            [this] { Dialogs::Guard([this] { PrintLabels(); }); });
    connect(pdf_, &QPushButton::clicked, this, [this] { Dialogs::Guard([this] { AskPdf(); }); });

    auto* purchaseRow = new QHBoxLayout;
    purchaseRow->addWidget(new QLabel(tr("采购单："), panel));
    purchaseRow->addWidget(purchases_, 1);
    purchaseRow->addWidget(byPurchase_);
    auto* printRow = new QHBoxLayout;
    printRow->addWidget(delete_);
    printRow->addStretch(1);
    printRow->addWidget(preview_);
    printRow->addWidget(print_);
    printRow->addWidget(pdf_);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(purchaseRow);
    column->addWidget(grid_, 1);
    column->addLayout(printRow);
    return panel;
}

// Reloads everything: the sheet from the settings file, an emptied list, a count of 1 and the
// recent purchases. It then refreshes the variant boxes.
void TLabelPrintFrm::ResetEntry() {
    ResetProduct();
    ShowSheet(ReadLabelSheet());
    orders_.clear();
    keys_.clear();
    ShowOrders();
    count_->setText(QStringLiteral("1"));
    purchases_->clear();
    // Each entry shows the number, the ISO date and the supplier, trimmed so empty trailing parts
    // leave no spaces. The purchase id is stored as item data for FillFromPurchase.
    for (const PurchaseChoice& p : dao_.RecentPurchases(PurchasesOffered))
        purchases_->addItem(
            tr("%1  %2  %3").arg(p.Number, p.Date.toString(Qt::ISODate), p.SupplierName).trimmed(),
            p.Id);
    // With no purchases to choose from, the purchase button is disabled.
    byPurchase_->setEnabled(purchases_->count() > 0);
    ShowVariant();
}

// Every value is read, including the boxes disabled for a roll.
LabelSheet TLabelPrintFrm::Sheet() const {
    LabelSheet sheet;
    sheet.Kind = LabelSheet::Paper(paper_->currentData().toInt());
    sheet.Rows = rows_->value();
    sheet.Columns = columns_->value();
    sheet.LabelWidth = labelWidth_->value();
    sheet.LabelHeight = labelHeight_->value();
    sheet.LeftMargin = leftMargin_->value();
    sheet.TopMargin = topMargin_->value();
    sheet.ColumnGap = columnGap_->value();
    sheet.RowGap = rowGap_->value();
    sheet.PaperWidth = paperWidth_->value();
    sheet.PaperHeight = paperHeight_->value();
    return sheet;
}

void TLabelPrintFrm::ShowSheet(const LabelSheet& sheet) {
    // A kind that is not in the list makes findData give -1, which falls back to the first item.
    paper_->setCurrentIndex(std::max(0, paper_->findData(int(sheet.Kind))));
    rows_->setValue(sheet.Rows);
    columns_->setValue(sheet.Columns);
    labelWidth_->setValue(sheet.LabelWidth);
    labelHeight_->setValue(sheet.LabelHeight);
    leftMargin_->setValue(sheet.LeftMargin);
    topMargin_->setValue(sheet.TopMargin);
    columnGap_->setValue(sheet.ColumnGap);
    rowGap_->setValue(sheet.RowGap);
    paperWidth_->setValue(sheet.PaperWidth);
    paperHeight_->setValue(sheet.PaperHeight);
    // Called directly because setCurrentIndex only signals when the index actually changes.
    PaperChanged();
}

void TLabelPrintFrm::PaperChanged() {
    // A roll's page is the label itself.
    const bool sheet = LabelSheet::Paper(paper_->currentData().toInt()) == LabelSheet::Paper::Sheet;
    // For a roll only the label width and height stay editable.
    for (QWidget* box :
         std::initializer_list<QWidget*>{rows_, columns_, leftMargin_, topMargin_, columnGap_,
                                         rowGap_, paperWidth_, paperHeight_})
        box->setEnabled(sheet);
}

void TLabelPrintFrm::ShowVariant() {
    barcode_->clear();
    price_->clear();
    // Nothing is looked up while Product().SortFlg is set or a style is still unchosen, so the
    // boxes stay empty.
    if (Product().SortFlg || !Qry()->AllStylesChosen())
        return;
    const LabelVariant variant = dao_.Variant(Product().PdtCode, StyleString());
    barcode_->setText(variant.Barcode);
    // The price box stays empty when the variant has no retail price.
    if (variant.RetailPrice)
        price_->setText(LabelPainter::PriceText(*variant.RetailPrice));
}

void TLabelPrintFrm::Save() {
    if (!CheckProduct())
        return;
    bool ok = false;
    // The text must be a whole number: "1.5" or "abc" fail toInt and the message below is shown.
    const int count = count_->text().trimmed().toInt(&ok);
    if (!Check(ok && count >= 1 && count <= MaxCount,
               tr("标签张数必须是1到%1之间的整数!").arg(MaxCount)))
        return;
    // Looked up from storage for the barcode and price; the names are then replaced.
    LabelVariant variant = dao_.Variant(Product().PdtCode, StyleString());
    // The names as the tree and the lists show them.
    variant.Name = Product().Pdt_Name;
    variant.StyleName = StyleName();
    Add(variant, count);
}

void TLabelPrintFrm::Add(const LabelVariant& variant, int count) {
    // Orders are identified by product code and style string, and keys_ holds these at the same
    // index as orders_.
    const QPair<QString, QString> key(variant.PdtCode, variant.PdtStyleString);
    const qsizetype at = keys_.indexOf(key);
    if (at >= 0) {
        // A repeated variant adds to its count with a cap: 9000 plus 2000 gives 9999. The name,
        // price and barcode stored first are kept.
        orders_[at].Count = std::min(MaxCount, orders_[at].Count + count);
    } else {
        keys_.append(key);
        orders_.append({{variant.Name, variant.StyleName, variant.RetailPrice, variant.Barcode},
                        std::min(MaxCount, count)});
    }
    ShowOrders();
}

void TLabelPrintFrm::ShowOrders() {
    // Rebuilds every row from orders_, handing each new item to the table.
    grid_->setRowCount(int(orders_.size()));
    for (int row = 0; row < orders_.size(); ++row) {
        const LabelOrder& order = orders_[row];
        const QStringList cells = {
            order.Content.Name, order.Content.Spec,
            order.Content.Price ? LabelPainter::PriceText(*order.Content.Price) : QString(),
            order.Content.Barcode, QString::number(order.Count)};
        for (int column = 0; column < cells.size(); ++column)
            grid_->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
}

void TLabelPrintFrm::DeleteChosen() {
    const int row = grid_->currentRow();
    if (row < 0 || row >= orders_.size()) {
        Dialogs::Warn(tr("请先选择要删除的标签!"));
        return;
    }
    // Both lists lose the same index so that they stay aligned.
    orders_.removeAt(row);
    keys_.removeAt(row);
    ShowOrders();
}

void TLabelPrintFrm::FillFromPurchase() {
    if (purchases_->currentIndex() < 0) {
        Dialogs::Warn(tr("请选择采购单!"));
        return;
    }
    const QList<PurchasedVariant> lines =
        dao_.PurchaseLines(purchases_->currentData().toLongLong());
    // The question is asked only when labels are already listed. Declining keeps them, and the
    // purchase's lines merge into them through Add.
    if (!orders_.isEmpty() &&
        Dialogs::Current().Question(tr("按采购单打印"), tr("清除列表中已有的标签吗？"))) {
        orders_.clear();
        keys_.clear();
    }
    for (const PurchasedVariant& line : lines) {
        // One label per piece; a part of a piece still needs its label.
        const double pieces = std::ceil(line.Count - 1e-9);
        // A count of zero or below still gets one label, and a huge count is capped at MaxCount
        // before the int conversion.
        Add(line.Variant, pieces < 1 ? 1 : pieces > MaxCount ? MaxCount : int(pieces));
    }
}

std::optional<QList<LabelContent>> TLabelPrintFrm::Ready() {
    if (orders_.isEmpty()) {
        Dialogs::Warn(tr("请先加入要打印的标签!"));
        return std::nullopt;
    }
    // A non-empty Problem text means the sheet's values cannot be printed; it is shown to the user
    // as given.
    const QString problem = Sheet().Problem();
    if (!problem.isEmpty()) {
        Dialogs::Warn(problem);
        return std::nullopt;
    }
    // Turns the orders into the list of labels to draw.
    return LabelSheet::Expand(orders_);
}

void TLabelPrintFrm::ReportBadBarcodes() {
    QStringList names;
    for (const LabelOrder& order : orders_) {
        const QString& code = order.Content.Barcode;
        // An empty barcode is skipped, since such variants print without a symbol by design. Only
        // a non-empty code that the symbol maker rejects is listed.
        if (code.isEmpty() || BarcodeSymbol::Make(BarcodeSymbol::TypeFor(code), code).IsValid())
            continue;
        names.append(tr("%1 %2（%3）").arg(order.Content.Name, order.Content.Spec, code));
    }
    if (!names.isEmpty())
        Dialogs::Warn(tr("以下商品的条码无效，标签上没有条码：\n%1").arg(names.join(u'\n')));
}

void TLabelPrintFrm::PrintTo(QPrinter& printer, const QList<LabelContent>& labels) {
    // Full page, so the painter's positions count from the paper's edge rather than from the
    // printable margin.
    printer.setFullPage(true);
    LabelPainter::SetUp(printer, Sheet());
    LabelPainter::Paint(printer, Sheet(), labels);
}

void TLabelPrintFrm::Preview() {
    const std::optional<QList<LabelContent>> labels = Ready();
    if (!labels)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(tr("商品标签"));
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(tr("打印预览"));
    // The preview may ask for pages more than once. labels is captured by reference, which holds
    // because the modal preview ends before this function returns.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this, &labels](QPrinter* target) { PrintTo(*target, *labels); });
    Dialogs::Current().ShowModal(&preview);
    // The sheet is stored whether or not anything was printed from the preview.
    WriteLabelSheet(Sheet());
    ReportBadBarcodes();
}

void TLabelPrintFrm::PrintLabels() {
    const std::optional<QList<LabelContent>> labels = Ready();
    if (!labels)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(tr("商品标签"));
    printer.setFullPage(true);
    // Set up before the print dialog so that the dialog starts from the sheet's page.
    LabelPainter::SetUp(printer, Sheet());
    QPrintDialog dialog(&printer, this);
    // Cancelling the print dialog leaves the stored sheet untouched and reports nothing.
    if (Dialogs::Current().ShowModal(&dialog) != QDialog::Accepted)
        return;
    PrintTo(printer, *labels);
    WriteLabelSheet(Sheet());
    ReportBadBarcodes();
}

void TLabelPrintFrm::AskPdf() {
    // Checked before asking for a path, so no file is chosen when nothing can be printed. SavePdf
    // checks again because it is also called directly.
    if (!Ready())
        return;
    const QString path = Dialogs::Current().SaveFile(
        tr("保存为PDF"), tr("商品标签") + QStringLiteral(".pdf"), tr("PDF文件 (*.pdf)"));
    // An empty path is taken as no file chosen.
    if (!path.isEmpty())
        SavePdf(path);
}

bool TLabelPrintFrm::SavePdf(const QString& path) {
    const std::optional<QList<LabelContent>> labels = Ready();
    if (!labels)
        return false;
    // On failure neither the sheet settings are stored nor the barcode report shown.
    if (!LabelPainter::SavePdf(path, Sheet(), *labels)) {
        Dialogs::Warn(Messages::CannotWriteFile(path, tr("PDF文件未写成")));
        return false;
    }
    WriteLabelSheet(Sheet());
    ReportBadBarcodes();
    return true;
}
