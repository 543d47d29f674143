/*
 * Builds a register row's edit dialog from a list of line descriptions, with one input per line in
 * a form, and switches between add and change mode according to the stored grid record. SetGridRow
 * stores the record before the dialog is shown. Each non-spontaneous showing runs Reset, which
 * retitles the dialog, relabels the confirm button and refills every input, either from the
 * record's leading columns or with empty text. Confirm hands the work to the subclass's Store; an
 * error or a database refusal is shown and the dialog stays open, while a stored Id becomes
 * SavedId and accepts the dialog. Text, CodeId, RowId and RowVersion are the helpers Store reads
 * the inputs and the record through.
 */
#include "parties/PartyInfoEditFrm.h"

#include "dao/DbError.h"
#include "shell/ComboFill.h"
#include "shell/Dialogs.h"
#include "shell/KeyFilterValidator.h"
#include "shell/TMyButton1.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// The minimum width of every input, so inputs with small size hints still line up with the others.
constexpr int InputWidth = 240;

} // namespace

PartyInfoEditFrm::PartyInfoEditFrm(const QList<Line>& lines, const Titles& titles, QWidget* parent)
    : QDialog(parent), lines_(lines), titles_(titles) {
    // Add mode is the starting caption only; Reset sets the caption again on every showing.
    setWindowTitle(titles.Add);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 14);
    layout->setSpacing(10);

    heading_ = new QLabel(titles.Add, this);
    QFont bold = heading_->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    heading_->setFont(bold);
    heading_->setStyleSheet(QStringLiteral("QLabel { background: #20448E; color: white; "
                                           "padding: 8px 14px; }"));
    layout->addWidget(heading_);

    auto* panel = new QFrame(this);
    auto* form = new QFormLayout(panel);
    form->setContentsMargins(16, 4, 16, 4);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->setHorizontalSpacing(14);
    form->setVerticalSpacing(8);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // Chains the tab order in line order, and the last input then hands on to the confirm button.
    QWidget* previous = nullptr;
    for (const Line& line : lines_) {
        QWidget* input = nullptr;
        // The enum has three values and each has a case, so input is set before it is used below.
        switch (line.Type) {
        case Kind::Text: {
            auto* box = new QLineEdit(panel);
            if (line.Filter)
                SetKeyFilter(box, *line.Filter);
            input = box;
            break;
        }
        case Kind::Codes:
            // Left empty here: Reset fills it from the line's code list at every showing, so the
            // entries are read afresh each time.
            input = new QComboBox(panel);
            break;
        case Kind::Memo: {
            auto* memo = new QPlainTextEdit(panel);
            memo->setTabChangesFocus(true);
            // Two lines high, as two text boxes.
            memo->setFixedHeight(2 * QLineEdit().sizeHint().height() + 8);
            input = memo;
            break;
        }
        }
        input->setObjectName(line.Column);
        input->setMinimumWidth(InputWidth);
        form->addRow(line.Label, input);
        if (previous)
            setTabOrder(previous, input);
        previous = input;
        // inputs_ is appended in lines_ order, and Text, CodeId, Input and Reset all index it by
        // line position, so the two lists must stay aligned.
        inputs_.append(input);
    }
    layout->addWidget(panel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    confirm_ = new TMyButton1(0, this, tr("确认增加"), [this] { Confirm(); });
    confirm_->SetDefault(true);
    buttons->addWidget(confirm_);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    if (previous)
        setTabOrder(previous, confirm_);
    // The dialog takes its layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void PartyInfoEditFrm::SetGridRow(const QSqlRecord& row) {
    // Only stores the record; IsChangeMode, RowId and RowVersion see it at once, but the inputs
    // change only at the next showing.
    row_ = row;
}

QString PartyInfoEditFrm::Text(int line) const {
    // value() gives nullptr past the end and qobject_cast of nullptr is nullptr, so an
    // out-of-range line yields an empty string.
    QWidget* input = inputs_.value(line);
    if (auto* box = qobject_cast<QLineEdit*>(input))
        return box->text();
    if (auto* combo = qobject_cast<QComboBox*>(input))
        return combo->currentText();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(input))
        return memo->toPlainText();
    return {};
}

qint64 PartyInfoEditFrm::CodeId(int line) const {
    auto* combo = qobject_cast<QComboBox*>(inputs_.value(line));
    // Also -1 for a line that is not a drop-down or is out of range.
    return combo ? ComboId(combo) : -1;
}

qint64 PartyInfoEditFrm::RowVersion() const {
    // 0 in add mode.
    return IsChangeMode() ? row_.value(QStringLiteral("RowVersion")).toLongLong() : 0;
}

qint64 PartyInfoEditFrm::RowId() const {
    // The Id is the column right after the input columns: the client dialog's ten lines put it at
    // index 10, the eleventh column.
    return IsChangeMode() ? row_.value(lines_.size()).toLongLong() : -1;
}

void PartyInfoEditFrm::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, for example restoring a minimised
    // window, so typed text survives that; only an explicit show starts afresh.
    if (!event->spontaneous())
        Dialogs::Guard([this] { Reset(); });
    QDialog::showEvent(event);
}

void PartyInfoEditFrm::Reset() {
    // Cleared so that SavedId only reports a confirm made during this showing.
    savedId_ = -1;
    const bool change = IsChangeMode();
    const QString title = change ? titles_.Change : titles_.Add;
    setWindowTitle(title);
    heading_->setText(title);
    confirm_->SetCaption(change ? tr("确认修改") : tr("确认增加"));
    for (int i = 0; i < lines_.size(); ++i) {
        // Column i of the grid record fills line i; add mode clears every input.
        const QString text = change ? row_.value(i).toString() : QString();
        QWidget* input = inputs_.at(i);
        if (auto* box = qobject_cast<QLineEdit*>(input)) {
            box->setText(text);
        } else if (auto* combo = qobject_cast<QComboBox*>(input)) {
            FillCodeCombo(combo, lines_.at(i).CodeList, false);
            const int index = combo->findText(text, Qt::MatchExactly);
            // An exact text match only; without one the combo keeps the selection FillCodeCombo
            // left.
            if (index >= 0)
                combo->setCurrentIndex(index);
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(input)) {
            memo->setPlainText(text);
        }
    }
    if (!inputs_.isEmpty())
        inputs_.first()->setFocus();
}

void PartyInfoEditFrm::Confirm() {
    QString error;
    qint64 id = -1;
    try {
        // Store may throw DbError from its database calls.
        id = Store(error);
    } catch (const DbError& e) {
        // Saved meanwhile by another workstation, or the database refused:
        // nothing was written, and what was typed stays for another try.
        error = e.Reason();
    }
    // A message wins over any returned Id.
    if (!error.isEmpty()) {
        Dialogs::Warn(error);
        return;
    }
    if (id < 0)
        return; // the user chose not to store it; the dialog stays open
    // Set before accept so a caller reading SavedId right after the dialog closes sees the new Id.
    savedId_ = id;
    accept();
}
