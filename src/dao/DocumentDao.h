#pragma once

#include "dao/BaseDao.h"

#include <QDate>
#include <QList>
#include <QString>

// A trade document: one sale, purchase, client return or return to supplier
// with many lines, under one number.
enum class DocKind { Sale = 0, Purchase = 1, ClientReturn = 2, SupplierReturn = 3 };

struct DocumentLine {
    QString PdtCode;
    QString PdtStyleString;
    QString PdtStyleStringName; // purchases name the variant they bring in
    double Count = 0;
    double Price = 0;
    double ExtraPay = 0;
};

struct Document {
    DocKind Kind = DocKind::Sale;
    QDate Date;
    qint64 PartyId = -1;     // client (sales, client returns) or supplier; -1 a walk-in client
    int ClientFromType = -1; // the client's source (sales and client returns)
    qint64 OperatorId = -1;  // salesman or buyer
    QString Rem;
    double Paid = 0; // received (sale, return to supplier) or paid out
    QList<DocumentLine> Lines;
};

// A document as stored, with the names a printout shows.
struct StoredDocument {
    struct Line {
        QString PdtCode;
        QString ProductName;
        QString StyleName;
        double Count = 0;
        double Price = 0;
        double ExtraPay = 0;
        double Amount = 0; // what the line comes to (DocumentDao::LineTotal)
    };
    qint64 Id = -1;
    DocKind Kind = DocKind::Sale;
    QString Number;
    QDate Date;
    QString PartyName; // empty: a walk-in client
    QString OperatorName;
    QString Rem;
    double Total = 0;
    double Paid = 0;
    double Open = 0;
    double BalanceAfter = 0; // the party's balance once the document was posted
    int State = 0;           // 0 posted, 1 voided, 2 a reversal
    QString LinkedNumber;    // the reversal of a voided document, the original of a reversal
    QString VoidReason;
    QList<Line> Lines;
};

struct PostedDocument {
    qint64 Id = -1;
    QString Number;
    double Total = 0; // what the lines come to, extra costs included
    double Paid = 0;
    double Open = 0; // Total - Paid: what the party's balance moves by
};

// Posts documents: every line through the ledger's single-line posting of
// its kind (PdtStockDao), the header, the line links and the number in ONE
// transaction, so a refused line leaves nothing, not even a used number.
// The paid amount is spread over the lines in order, each line taking at most
// what it comes to and the last line the rest, so each record keeps its own
// open amount and together they move the balance by the document's.
class DocumentDao : public BaseDao {
public:
    // Throws DbError (nothing written) when the document has no line or the
    // ledger refuses a line; the message names the line.
    PostedDocument Post(const Document& document);

    // The stored document `id`; throws DbError when there is none.
    StoredDocument Load(qint64 id);

    // Voids a posted document: posts the exact reversal of each line (the
    // goods back at the cost they moved, the original prices, the balance and
    // the money back) as a new document of the same kind on `date`, links the
    // two both ways, marks the original voided with `reason` and logs it for
    // `operatorId`, all in one transaction. `date` is the original's date or
    // a later one (a closed month can only be reversed in an open one).
    // Throws DbError (nothing written) for a voided document, a reversal, an
    // empty reason, an earlier date or a closed month. Returns the reversal.
    PostedDocument Void(qint64 documentId, const QString& reason, const QDate& date,
                        qint64 operatorId);

    // "XS" sale, "CG" purchase, "XT" client return, "CT" return to supplier.
    static QString Prefix(DocKind kind);
    // The number of the n-th document of a kind on a day: XS20261213-0001.
    static QString Number(DocKind kind, const QDate& day, int n);
    // What a line comes to for the party: goods with the extra cost added
    // (purchase, client return) or taken off (sale, return to supplier).
    static double LineTotal(DocKind kind, const DocumentLine& line);
    // The paid amount spread over the lines (see the class comment).
    static QList<double> SpreadPaid(DocKind kind, const QList<DocumentLine>& lines, double paid);

private:
    // Gives the next number of the kind and day; runs inside the posting's
    // transaction, so a rolled back posting gives its number back.
    QString NextNumber(DocKind kind, const QDate& day);
    // Keeps the party's balance as it stands after the document.
    void RecordBalance(qint64 documentId, DocKind kind, qint64 partyId);
};
