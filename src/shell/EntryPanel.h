#pragma once

#include <QGroupBox>
#include <QHash>

class QComboBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// A titled panel of an entry form: labelled fields in reading order (which
// is also their tab order), `columns` label-field pairs to a row.
//
//     auto* sale = new EntryPanel(tr("销售信息"), this);
//     count_ = sale->AddAmount(tr("销售数量："));    // NumberKeyFilter
//     income_ = sale->AddReadOnly(tr("销售收入:"));  // no edit, Tab passes it by
//     remark_ = sale->AddMemo(tr("备注："));         // a row of its own
//     sale->SetFieldShown(profit_, login.Has(28));               // the field with its label
class EntryPanel : public QGroupBox {
public:
    explicit EntryPanel(const QString& title, QWidget* parent = nullptr, int columns = 2);

    QLineEdit* AddAmount(const QString& label);
    QLineEdit* AddReadOnly(const QString& label);
    // Two lines high, on a row of its own; Tab leaves it.
    QPlainTextEdit* AddMemo(const QString& label);
    QComboBox* AddList(const QString& label);
    // Calendar pop-up, ISO display, today.
    QDateEdit* AddDate(const QString& label);
    // A labelled field of any kind at the next place.
    void AddField(const QString& label, QWidget* field);
    // An unlabelled widget on a row of its own (as wide as the panel unless aligned).
    void AddRow(QWidget* widget, Qt::Alignment alignment = {});

    void SetFieldShown(QWidget* field, bool shown);
    QLabel* LabelOf(const QWidget* field) const { return labels_.value(field); }

private:
    void Place(const QString& label, QWidget* field, int span);
    void EndRow();

    QGridLayout* grid_;
    int columns_;
    int row_ = 0;
    int column_ = 0;
    QHash<const QWidget*, QLabel*> labels_;
};
