#pragma once

#include "core/listing/Listing.h"
#include "dao/SqlStatement.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class PartyInfoEditFrm;
class QComboBox;
class QLineEdit;
class QueryGrid;
class Toolbar;

// The list window of a register (clients or suppliers): the toolbar (add,
// change, delete, export, mail to the selected row, mail to every listed
// row, close), the filter row (source, grade, "name contains") and the grid.
// The grid is refreshed when the window is shown, on "过滤" and after every
// add, change or delete.
class PartyEditFrm : public QDialog {
    Q_OBJECT
public:
    QueryGrid* Grid() const { return grid_; }
    QComboBox* SourceFilter() const { return source_; }
    QComboBox* LevelFilter() const { return level_; }
    QLineEdit* NameFilter() const { return name_; }
    Toolbar* Pictures() const { return toolbar_; }
    QWidget* MailPicture() const;
    QWidget* MailAllPicture() const;

    // Reads the grid again under the filters; the current row stays on the
    // same record when it is still listed, else on the first row.
    void Refresh();
    // The handlers of the pictures and of the grid (double click, Enter, Delete).
    void AddClicked();
    void ChangeClicked();
    void DeleteClicked();
    void ExportClicked();

    // The address lists for the mail form: the current row's e-mail text, and
    // every listed row's in grid order (empty texts included).
    QStringList SelectedEMails() const;
    QStringList ListedEMails() const;

protected:
    struct Texts {
        QString Caption;
        QString SourceLabel;          // "客户来源："
        QString LevelLabel;           // "客户级别："
        QString NameLabel;            // "客户姓名包含："
        QString LevelCodeList;        // "ClientLevel"
        QString DeleteQuestion;       // asked under the title "确认删除"
        QString CannotDelete;         // told when records name the row
        QString OpenBalance;          // told when the row's balance is not settled
        QList<ListingColumn> Columns; // the grid's, by field name
        bool Suppliers = false;       // the supplier register
    };

    PartyEditFrm(const Texts& texts, QWidget* parent);

    virtual SqlStatement QrySql(const QString& nameText, qint64 source, qint64 level) const = 0;
    // Whether no trade or settlement names the row.
    virtual bool CanDelete(qint64 id) = 0;
    // Whether the row's balance is not zero (it still feeds receivables or payables).
    virtual bool HasOpenBalance(qint64 id) = 0;
    virtual void Delete(qint64 id) = 0;
    // The edit dialog through its door; nullptr when the login lacks its right.
    virtual PartyInfoEditFrm* EditForm() const = 0;

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EditRow(bool change);
    qint64 CurrentId() const;
    bool SelectId(qint64 id);

    Texts texts_;
    Toolbar* toolbar_;
    QComboBox* source_;
    QComboBox* level_;
    QLineEdit* name_;
    QueryGrid* grid_;
};
