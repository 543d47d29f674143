#pragma once

#include "dao/SqlStatement.h"

#include <QDialog>

class PdtDefineInfo;
class QueryGrid;
class TPdtTreeFrm;
class TQryFrm;
class Toolbar;

// A query form as the program's forms are built on the shared pieces: the
// sales records of the chosen product or category in the frame's date range,
// with a total row. Used by the layout tests and the demo window.
class TQueryHostFrm : public QDialog {
    Q_OBJECT
public:
    explicit TQueryHostFrm(QWidget* parent = nullptr);

    void RunQuery();

    Toolbar* Bar() const { return toolbar_; }
    TPdtTreeFrm* Tree() const { return tree_; }
    TQryFrm* Qry() const { return qry_; }
    QueryGrid* Grid() const { return grid_; }
    QWidget* ExportPicture() const;

    // What a dao would hand the form.
    static SqlStatement SalesStatement(const PdtDefineInfo& record, const QStringList& chosenIds,
                                       const QDate& from, const QDate& to);

private:
    Toolbar* toolbar_;
    TPdtTreeFrm* tree_;
    TQryFrm* qry_;
    QueryGrid* grid_;
};
