#pragma once

#include <QCoreApplication>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

// What one label shows.
struct LabelContent {
    QString Name;
    QString Spec;                // the variant's specification; empty for none
    std::optional<double> Price; // the retail price when set
    QString Barcode;             // empty: a label without a symbol
};

// A variant and how many labels of it.
struct LabelOrder {
    LabelContent Content;
    int Count = 1;
};

// Where the parts of one label go, in the label's own units.
struct LabelBoxes {
    QRectF Name;
    QRectF Spec;
    QRectF Price;
    QRectF Barcode; // empty when the label has no barcode
};

// The paper labels are printed on, in millimetres: a sheet of rows x
// columns labels (margins from the paper's top left corner, gaps between
// labels), or a label printer's roll with one label per page. Labels fill a
// sheet row by row; the next sheet starts when one is full.
struct LabelSheet {
    Q_DECLARE_TR_FUNCTIONS(LabelSheet)

public:
    enum class Paper { Sheet = 0, Roll = 1 };

    Paper Kind = Paper::Sheet;
    int Rows = 8;
    int Columns = 3;
    double LabelWidth = 63.5;
    double LabelHeight = 33.9;
    double LeftMargin = 7.0;
    double TopMargin = 13.0;
    double ColumnGap = 2.5;
    double RowGap = 0.0;
    double PaperWidth = 210.0; // A4
    double PaperHeight = 297.0;

    int PerPage() const;
    int PageCount(int labels) const;
    int PageOf(int index) const;
    // The label's place on its page.
    QRectF LabelRect(int index) const;
    // A page: the paper, or one label on a roll.
    QSizeF PageSize() const;
    // Why the sheet cannot be printed (a size not above 0, labels beyond the
    // paper); empty when it can.
    QString Problem() const;

    // The parts of a label of `size`: the name line, the specification with
    // the price beside it, the barcode under them taking the rest.
    static LabelBoxes Arrange(const QSizeF& size, bool withBarcode);
    // Every label in order, each order repeated by its count.
    static QList<LabelContent> Expand(const QList<LabelOrder>& orders);

    bool operator==(const LabelSheet&) const = default;
};
