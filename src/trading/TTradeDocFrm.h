#pragma once

#include "dao/DocumentDao.h"
#include "shell/StockEntryForm.h"

class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStringListModel;
class QTableWidget;

// The document entry form: one sale, purchase, client return or return to
// supplier of many lines under one number (DocumentDao::Post). The header is
// the single-line form's (client kind and source, or supplier; operator and
// date); a line is a product variant chosen in the tree or typed by code,
// with count, price and extra cost. Enter in a line field adds the line and
// goes back to the code box; Ctrl+Enter or F9 posts; Esc asks before
// dropping lines not yet posted. One class for the four kinds; the
// subclasses below only fix the kind for the form table.
class TTradeDocFrm : public StockEntryForm {
    Q_OBJECT
public:
    DocKind Kind() const { return kind_; }
    const QList<DocumentLine>& Lines() const { return lines_; }

    QLineEdit* CodeBox() const { return code_; }
    QLineEdit* CountBox() const { return count_; }
    QLineEdit* PriceBox() const { return price_; }
    QLineEdit* ExtraBox() const { return extra_; }
    QTableWidget* LineGrid() const { return grid_; }
    QPushButton* AddLineButton() const { return addLine_; }
    QPushButton* DeleteLineButton() const { return deleteLine_; }
    // Opens the document last posted here in its view (print, PDF, void).
    QPushButton* LastDocumentButton() const { return lastDocument_; }
    QLineEdit* TotalBox() const { return total_; }
    QLineEdit* PaidBox() const { return paid_; }
    QLineEdit* OpenBox() const { return open_; }
    QPlainTextEdit* RemarkBox() const { return remark_; }
    // Clients (sales, client returns); null for the supplier kinds.
    QRadioButton* OrdinaryButton() const { return ordinary_; }
    QRadioButton* VipButton() const { return vip_; }
    QComboBox* SourceList() const { return source_; }
    // The client or supplier list.
    QComboBox* PartyList() const { return party_; }

    // Adds the typed line; false (with the reason shown) when it is refused.
    bool AddLine();
    void DeleteLine(int row);

    void reject() override;

protected:
    TTradeDocFrm(DocKind kind, QWidget* parent);

    void ResetEntry() override;
    void Save() override;
    void ProductChosen() override;
    void StyleChanged() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool IsClientKind() const;
    EntryPanel* BuildPartyPanel();
    QWidget* BuildLinePanel();
    // Selects the product of the typed code (or the variant of the typed
    // barcode) in the tree; false when there is none.
    bool FindTypedProduct();
    // A scanned barcode in the code box adds its variant's line at once;
    // false when the box holds no variant's barcode.
    bool AddScanned();
    void OfferProducts();
    void ShowLines();
    void LinesChanged();
    void PaidChanged();
    void ClearLineFields();
    bool CheckHeader(double paid);
    // True when there is nothing to lose or the user lets the lines go.
    bool MayDropLines();
    // Client returns: asks when a variant goes back more than the client bought.
    bool MayReturn(const Document& document);
    // Sales and returns to the supplier: asks when a variant goes below 0 in
    // stock (where the books allow it; otherwise the ledger refuses).
    bool MayGoNegative(const Document& document);

    DocKind kind_;
    QList<DocumentLine> lines_;
    QStringList lineNames_; // product name of each line, for the grid
    QLineEdit* code_;
    QStringListModel* products_;
    QLineEdit* count_;
    QLineEdit* price_;
    QLineEdit* extra_;
    QTableWidget* grid_;
    QPushButton* addLine_;
    QPushButton* deleteLine_;
    QPushButton* lastDocument_;
    qint64 lastPosted_ = -1;
    QLineEdit* total_;
    QLineEdit* paid_;
    QLineEdit* open_;
    QPlainTextEdit* remark_;
    QRadioButton* ordinary_ = nullptr;
    QRadioButton* vip_ = nullptr;
    QComboBox* source_ = nullptr;
    QComboBox* party_ = nullptr;
    bool dropping_ = false;
};

class TSaleDocFrm : public TTradeDocFrm {
    Q_OBJECT
public:
    explicit TSaleDocFrm(QWidget* parent = nullptr) : TTradeDocFrm(DocKind::Sale, parent) {}
};

class TPurchaseDocFrm : public TTradeDocFrm {
    Q_OBJECT
public:
    explicit TPurchaseDocFrm(QWidget* parent = nullptr) : TTradeDocFrm(DocKind::Purchase, parent) {}
};

class TClientReturnDocFrm : public TTradeDocFrm {
    Q_OBJECT
public:
    explicit TClientReturnDocFrm(QWidget* parent = nullptr)
        : TTradeDocFrm(DocKind::ClientReturn, parent) {}
};

class TSupplierReturnDocFrm : public TTradeDocFrm {
    Q_OBJECT
public:
    explicit TSupplierReturnDocFrm(QWidget* parent = nullptr)
        : TTradeDocFrm(DocKind::SupplierReturn, parent) {}
};
