#pragma once

#include "dao/DocumentDao.h"
#include "dao/VariantSettingDao.h"
#include "shell/StockEntryForm.h"

#include <optional>

class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStringListModel;
class QTableWidget;

// The entry form of a sale, purchase, client return or return to supplier:
// one document of one or many lines under one number (DocumentDao::Post).
// The header: client kind, client and source (or supplier), operator and
// date. A line is a product variant chosen in the tree or typed by code or
// name, with count, price and extra cost. The line being typed counts in the
// running totals and is posted with the document, so a document of one line
// is typed and saved as a single sale always was; Enter in a line field adds
// the line to the grid and goes back to the code box, Ctrl+Enter or F9
// posts, Esc asks before dropping lines not yet posted.
//
// By default the whole amount counts as settled; an open amount needs a
// registered ("Vip客户") client. Sales offer the variant's retail price and
// show the last price sold to the chosen client and (permission 28) the
// unit profit. A line that takes a variant below 0 in stock is asked about
// where the books allow it, and a client return of more than the client
// bought is asked about. One class for the four kinds; the subclasses below
// only fix the kind for the form table.
class TTradeDocFrm : public StockEntryForm {
    Q_OBJECT
public:
    DocKind Kind() const { return kind_; }
    const QList<DocumentLine>& Lines() const { return lines_; }

    QLineEdit* CodeBox() const { return code_; }
    QLineEdit* CountBox() const { return count_; }
    QLineEdit* PriceBox() const { return price_; }
    QLineEdit* ExtraBox() const { return extra_; }
    // Sales only (null otherwise): the last price sold to the chosen Vip
    // client, and the unit profit against the cost shown.
    QLineEdit* LastPriceBox() const { return lastPrice_; }
    QLineEdit* ProfitBox() const { return profit_; }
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
    // The client or supplier list, and the button that edits it.
    QComboBox* PartyList() const { return party_; }
    TMyButton1* EditPartiesButton() const { return editParties_; }

    // Adds the typed line; false (with the reason shown) when it is refused.
    bool AddLine();
    // Lines the next showing starts with (a purchase from the low-stock list).
    void StartWith(const QList<DocumentLine>& lines, const QStringList& names);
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
    void showEvent(QShowEvent* event) override;

private:
    void FitGridWidth();
    bool IsClientKind() const;
    EntryPanel* BuildPartyPanel();
    QWidget* BuildLinePanel();
    // Selects the product of the typed code (or the variant of the typed
    // barcode) in the tree; false (told when `tell`) when there is none.
    bool FindTypedProduct(bool tell = true);
    // A scanned barcode in the code box adds its variant's line at once;
    // false when the box holds no variant's barcode.
    bool AddScanned();
    void OfferProducts();
    // Whether the line fields hold a line being typed (a count or a price).
    bool LineTyped() const;
    // The typed line once every check passed; none (the user told why) otherwise.
    std::optional<DocumentLine> CollectLine();
    // Enter in a line field: the code box moves on to the count while that is empty.
    void EnterInLine(QObject* field);
    void ShowLines();
    // The totals of the lines and the line being typed; all of it settled.
    void ShowTotals();
    void PaidChanged();
    // Empties the line being typed (the price only when asked; the extra cost
    // becomes "0"). With no line in the grid the totals are emptied too.
    void ClearLineFields(bool withPrice);
    bool CheckHeader();
    // The variant's retail price into the price box unless the user typed a
    // price of their own there; then the last price to the client (sales).
    void OfferPrice();
    void ShowLastPrice();
    bool VariantChosen() const;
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
    EntryPanel* linePanel_ = nullptr;
    QLineEdit* code_;
    QStringListModel* products_;
    QLineEdit* count_;
    QLineEdit* price_;
    QLineEdit* lastPrice_ = nullptr;
    QLineEdit* extra_;
    QLineEdit* profit_ = nullptr;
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
    TMyButton1* editParties_ = nullptr;
    bool dropping_ = false;
    bool clearing_ = false;
    bool choosingTyped_ = false;
    QObject* enterFrom_ = nullptr; // the widget an Enter key went to first
    QString offered_;              // the retail price text last put in the price box
    VariantSettingDao variants_;
    QList<DocumentLine> startLines_;
    QStringList startNames_;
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
