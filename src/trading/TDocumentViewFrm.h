#pragma once

#include "core/documents/DocumentPrintout.h"
#include "dao/DocumentDao.h"
#include "dao/ShopDao.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QTableWidget;
class QTextDocument;
class TShopInfoDlg;
class TVoidDocumentDlg;

// A posted document, read only: its header, lines and totals, whether it
// was voided (and by which reversal) or is a reversal; printed as a receipt
// or an A4 delivery note (preview, printer or PDF), and voided with a reason
// by a user who holds the right.
class TDocumentViewFrm : public QDialog {
    Q_OBJECT
public:
    explicit TDocumentViewFrm(QWidget* parent = nullptr);

    // Loads document `id`; false (after saying why) when it cannot be read.
    bool ShowDocument(qint64 id);
    const StoredDocument& Document() const { return document_; }

    QLabel* StateLabel() const { return state_; }
    QTableWidget* LineGrid() const { return grid_; }
    QComboBox* PaperList() const { return paper_; }
    QPushButton* PreviewButton() const { return preview_; }
    QPushButton* PdfButton() const { return pdf_; }
    QPushButton* VoidButton() const { return void_; }
    QPushButton* ShopButton() const { return shop_; }

    DocumentPrintout::Paper ChosenPaper() const;
    // The printout as it goes to paper; false when the file cannot be written.
    bool SavePdf(const QString& path);
    void Preview();
    void VoidDocument();
    // The shop's heading of every printout (administrators).
    void EditShop();

private:
    void Fill();
    void Print(QPrinter& printer);

    StoredDocument document_;
    QLabel* heading_;
    QLabel* party_;
    QLabel* operator_;
    QLabel* remark_;
    QLabel* totals_;
    QLabel* state_;
    QTableWidget* grid_;
    QComboBox* paper_;
    QPushButton* preview_;
    QPushButton* pdf_;
    QPushButton* void_;
    QPushButton* shop_;
    TVoidDocumentDlg* ask_ = nullptr; // made when first needed
    TShopInfoDlg* shopForm_ = nullptr;
};

class QDateEdit;
class QLineEdit;

// Asks why and on which day a document is voided.
class TVoidDocumentDlg : public QDialog {
    Q_OBJECT
public:
    explicit TVoidDocumentDlg(QWidget* parent = nullptr);

    // The document's day is the earliest the reversal may take.
    void Ask(const QString& number, const QDate& documentDate);
    QLineEdit* ReasonBox() const { return reason_; }
    QDateEdit* DateEdit() const { return date_; }
    QString Reason() const;
    QDate Date() const;

    void accept() override;

private:
    QLabel* prompt_;
    QLineEdit* reason_;
    QDateEdit* date_;
};

// The shop's name, address and phone at the head of every printed document.
class TShopInfoDlg : public QDialog {
    Q_OBJECT
public:
    explicit TShopInfoDlg(QWidget* parent = nullptr);

    QLineEdit* NameBox() const { return name_; }
    QLineEdit* AddressBox() const { return address_; }
    QLineEdit* PhoneBox() const { return phone_; }

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* name_;
    QLineEdit* address_;
    QLineEdit* phone_;
    ShopInfo seen_; // as read, so a save over another's is refused
};
