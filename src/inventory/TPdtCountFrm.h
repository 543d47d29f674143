#pragma once

#include "dao/PdtCountQryDao.h"

#include <QDialog>

class QueryGrid;
class TPdtCountEditFrm;
class TPdtTreeFrm;
class TQryFrm;
class Toolbar;

// The current stock ("现库存查询"): the stock rows of the products chosen in
// the tree, with their count, average cost and value (both by permission 29),
// and the total row. A count below zero shows in red (sales may oversell).
// Clicking a column title sorts by it, a second click the other way round;
// the total row stays last. With permission 11 a row opens the correction
// (TPdtCountEditFrm) from the toolbar or by a double click.
class TPdtCountFrm : public QDialog {
    Q_OBJECT
public:
    explicit TPdtCountFrm(QWidget* parent = nullptr);

    void RunQuery();
    // The toolbar's "修改库存" and the double click on a row.
    void ChangeClicked();
    void RowDoubleClicked();
    // Sorts by the column (a second time: the other way round) and queries.
    void SortBy(int column);

    Toolbar* Bar() const { return toolbar_; }
    TPdtTreeFrm* Tree() const { return tree_; }
    TQryFrm* Qry() const { return qry_; }
    QueryGrid* Grid() const { return grid_; }
    QWidget* QueryPicture() const;
    QWidget* ChangePicture() const;
    QWidget* ExportPicture() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ChooseFirstLeaf();
    void EditRow(TPdtCountEditFrm& form, int row);
    void SelectPair(const QString& pdtCode, const QString& pdtStyleString);

    Toolbar* toolbar_;
    TPdtTreeFrm* tree_;
    TQryFrm* qry_;
    QueryGrid* grid_;
    PdtCountQryDao::Sort sort_;
};
