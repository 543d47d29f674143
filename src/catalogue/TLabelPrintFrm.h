#pragma once

#include "core/labels/LabelSheet.h"
#include "dao/LabelDao.h"
#include "shell/StockEntryForm.h"

class QDoubleSpinBox;
class QPrinter;
class QPushButton;
class QSpinBox;
class QTableWidget;

// "打印标签": labels for chosen variants (or the variants of a purchase
// document, "按采购单打印") on a sheet of rows x columns or a label
// printer's roll, printed, previewed or saved as PDF. Each label shows the
// product's name, the specification, the retail price when set and the
// variant's barcode; a variant without one gets a label without the symbol.
// The sheet's settings are remembered in the settings file once used.
// "确定" (and Enter) adds the chosen variant with the count typed.
class TLabelPrintFrm : public StockEntryForm {
    Q_OBJECT
public:
    explicit TLabelPrintFrm(QWidget* parent = nullptr);

    QLineEdit* CountBox() const { return count_; }
    QLineEdit* BarcodeBox() const { return barcode_; }
    QLineEdit* PriceBox() const { return price_; }
    QComboBox* PaperList() const { return paper_; }
    QSpinBox* RowsBox() const { return rows_; }
    QSpinBox* ColumnsBox() const { return columns_; }
    QDoubleSpinBox* LabelWidthBox() const { return labelWidth_; }
    QDoubleSpinBox* LabelHeightBox() const { return labelHeight_; }
    QTableWidget* LabelGrid() const { return grid_; }
    QPushButton* DeleteButton() const { return delete_; }
    QComboBox* PurchaseList() const { return purchases_; }
    QPushButton* PurchaseButton() const { return byPurchase_; }
    QPushButton* PreviewButton() const { return preview_; }
    QPushButton* PrintButton() const { return print_; }
    QPushButton* PdfButton() const { return pdf_; }

    // The labels asked for, in the grid's order.
    const QList<LabelOrder>& Orders() const { return orders_; }
    // The sheet as the boxes set it.
    LabelSheet Sheet() const;
    // Writes the labels to `path`; false (after saying why) when the sheet or
    // the list cannot be printed or the file cannot be written.
    bool SavePdf(const QString& path);
    // Fills the list from the purchase document chosen in the list.
    void FillFromPurchase();

protected:
    void ResetEntry() override;
    void Save() override;
    void ProductChosen() override { ShowVariant(); }
    void StyleChanged() override { ShowVariant(); }

private:
    QWidget* BuildSheetPanel();
    QWidget* BuildListPanel();
    void ShowSheet(const LabelSheet& sheet);
    void PaperChanged();
    void ShowVariant();
    void ShowOrders();
    void Add(const LabelVariant& variant, int count);
    void DeleteChosen();
    // The labels to print, or none (after the message) when the list is
    // empty or the sheet cannot be printed.
    std::optional<QList<LabelContent>> Ready();
    // Says which variants printed without a barcode because theirs is not valid.
    void ReportBadBarcodes();
    void PrintTo(QPrinter& printer, const QList<LabelContent>& labels);
    void Preview();
    void PrintLabels();
    void AskPdf();

    LabelDao dao_;
    QList<LabelOrder> orders_;
    QList<QPair<QString, QString>> keys_; // (code, string) of each order
    QLineEdit* count_;
    QLineEdit* barcode_;
    QLineEdit* price_;
    QComboBox* paper_;
    QSpinBox* rows_;
    QSpinBox* columns_;
    QDoubleSpinBox* labelWidth_;
    QDoubleSpinBox* labelHeight_;
    QDoubleSpinBox* leftMargin_;
    QDoubleSpinBox* topMargin_;
    QDoubleSpinBox* columnGap_;
    QDoubleSpinBox* rowGap_;
    QDoubleSpinBox* paperWidth_;
    QDoubleSpinBox* paperHeight_;
    QTableWidget* grid_;
    QPushButton* delete_;
    QComboBox* purchases_;
    QPushButton* byPurchase_;
    QPushButton* preview_;
    QPushButton* print_;
    QPushButton* pdf_;
};
