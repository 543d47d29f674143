#pragma once

#include "dao/FinanceDao.h"
#include "dao/PdtCountQryDao.h"
#include "dao/PdtStockDao.h"

#include <QDialog>
#include <QSqlRecord>

class EntryPanel;
class QLineEdit;
class TMyButton1;
class TQryFrm;

// The stock correction ("库存信息修改"), opened from a row of the current
// stock: overwrites the row's count and average cost and, where the variant
// has never been traded, its specification. Without permission 29 the cost
// is neither shown nor changed.
class TPdtCountEditFrm : public QDialog {
    Q_OBJECT
public:
    explicit TPdtCountEditFrm(QWidget* parent = nullptr);

    // Fills the dialog from a row of the stock grid (PdtCountQryDao's
    // columns) and shows it modally; Accepted once the row was corrected.
    int ShowCountEdit(const QSqlRecord& row);
    // "确定": the checks, then the correction.
    void ConfirmClicked();

    // The specification string the last correction wrote.
    const QString& SavedStyleString() const { return savedStyle_; }

    TQryFrm* Qry() const { return qry_; }
    QLineEdit* CountBox() const { return count_; }
    QLineEdit* CostBox() const { return cost_; }
    TMyButton1* ConfirmButton() const { return confirm_; }
    TMyButton1* CancelButton() const { return cancel_; }

private:
    // The number in the box; the row's own value while the box shows it
    // unchanged (the box rounds it for display); none when it holds none.
    static std::optional<double> Figure(const QLineEdit* box, const QString& shown, double value,
                                        const QString& name);

    PdtStockDao stock_;
    FinanceDao finance_;
    PdtCountQryDao counts_;
    TQryFrm* qry_;
    EntryPanel* fields_;
    QLineEdit* count_;
    QLineEdit* cost_;
    TMyButton1* confirm_;
    TMyButton1* cancel_;

    qint64 id_ = -1;
    QString code_;
    QString oldStyle_;
    double count0_ = 0;
    double price0_ = 0;
    QString shownCount_;
    QString shownCost_;
    QString savedStyle_;
};
