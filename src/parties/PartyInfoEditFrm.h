#pragma once

#include "core/query/KeyFilter.h"

#include <QDialog>
#include <QList>
#include <QSqlRecord>

#include <optional>

class QLabel;
class TMyButton1;

// The edit dialog of one register row (a client or a supplier): a heading,
// one labelled input per field and the confirm button. Opened with an empty
// record it adds a row; opened with a row of the register's grid it changes
// that row: the grid's first columns fill the inputs in order (a drop-down
// selects the entry of the same text, else keeps its first one) and the
// column after them holds the row's Id. Every showing starts afresh.
class PartyInfoEditFrm : public QDialog {
    Q_OBJECT
public:
    // Call before showing. An empty record: add mode.
    void SetGridRow(const QSqlRecord& row);
    bool IsChangeMode() const { return !row_.isEmpty(); }
    // The Id of the row the last confirm stored; -1 before one did.
    qint64 SavedId() const { return savedId_; }

    // The input of a line: QLineEdit, QComboBox (a code list) or
    // QPlainTextEdit (the remark). Each is named after its column.
    QWidget* Input(int line) const { return inputs_.value(line); }
    QLabel* Heading() const { return heading_; }
    TMyButton1* ConfirmButton() const { return confirm_; }
    // The confirm button's handler: the checks, then the write and close.
    void Confirm();

protected:
    enum class Kind { Text, Codes, Memo };
    struct Line {
        QString Label;
        QString Column;
        Kind Type = Kind::Text;
        std::optional<KeyFilter> Filter = std::nullopt;
        QString CodeList = {}; // Kind::Codes: the Codes list offered
    };
    struct Titles {
        QString Add;    // caption and heading in add mode
        QString Change; // ... in change mode
    };

    PartyInfoEditFrm(const QList<Line>& lines, const Titles& titles, QWidget* parent);

    // The text of a line as typed (a drop-down: its entry's text).
    QString Text(int line) const;
    // The Codes id of a drop-down's entry; -1 for none.
    qint64 CodeId(int line) const;
    // The Id of the row being changed; -1 in add mode.
    qint64 RowId() const;
    // The version of the row being changed as the grid read it (its
    // "RowVersion" column): the save is refused when it has moved on since.
    qint64 RowVersion() const;

    // Checks the inputs and, when they pass, stores the row and returns its
    // Id. Returns the message of the failing check (nothing stored) in `error`;
    // -1 without a message when the user chose not to store the row.
    virtual qint64 Store(QString& error) = 0;

    void showEvent(QShowEvent* event) override;

private:
    void Reset();

    QList<Line> lines_;
    Titles titles_;
    QList<QWidget*> inputs_;
    QLabel* heading_;
    TMyButton1* confirm_;
    QSqlRecord row_;
    qint64 savedId_ = -1;
};
