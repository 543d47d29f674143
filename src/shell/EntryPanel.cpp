/*
 * Lays out labelled fields on a grid by a running cursor of row_ and column_: each field takes the
 * next label-field pair, and a full row or a field needing a row of its own moves the cursor to
 * the next row. Every label is recorded against its field so the pair can be hidden together.
 */
#include "shell/EntryPanel.h"

#include "shell/KeyFilterValidator.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Fields stretch with the panel; their least width keeps entry forms within 1024 pixels.
constexpr int FieldWidth = 110;

} // namespace

EntryPanel::EntryPanel(const QString& title, QWidget* parent, int columns)
    : QGroupBox(title, parent), grid_(new QGridLayout(this)), columns_(columns) {
    grid_->setContentsMargins(10, 6, 10, 8);
    grid_->setHorizontalSpacing(8);
    grid_->setVerticalSpacing(6);
    // Labels sit in even grid columns and fields in odd ones, and only field columns stretch; with
    // 2 columns that is stretch on grid columns 1 and 3.
    for (int c = 0; c < columns_; ++c)
        grid_->setColumnStretch(2 * c + 1, 1);
}

QLineEdit* EntryPanel::AddAmount(const QString& label) {
    auto* box = new QLineEdit(this);
    SetKeyFilter(box, KeyFilter::Number);
    AddField(label, box);
    return box;
}

QLineEdit* EntryPanel::AddReadOnly(const QString& label) {
    auto* box = new QLineEdit(this);
    SetKeyFilter(box, KeyFilter::ReadOnly);
    // Shown, not typed into: Tab goes from input to input.
    box->setFocusPolicy(Qt::ClickFocus);
    // The box's base takes the window colour, so it reads as not editable.
    QPalette colours = box->palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Window));
    box->setPalette(colours);
    AddField(label, box);
    return box;
}

QPlainTextEdit* EntryPanel::AddMemo(const QString& label) {
    auto* memo = new QPlainTextEdit(this);
    memo->setTabChangesFocus(true);
    memo->setFixedHeight(2 * QLineEdit().sizeHint().height() + 6);
    if (column_ > 0)
        EndRow();
    // From grid column 1 across 2*columns-1 columns, so with 2 columns the memo covers columns 1
    // to 3.
    Place(label, memo, 2 * columns_ - 1);
    EndRow();
    return memo;
}

QComboBox* EntryPanel::AddList(const QString& label) {
    auto* list = new QComboBox(this);
    AddField(label, list);
    return list;
}

QDateEdit* EntryPanel::AddDate(const QString& label) {
    auto* date = new QDateEdit(QDate::currentDate(), this);
    date->setCalendarPopup(true);
    date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    AddField(label, date);
    return date;
}

void EntryPanel::AddField(const QString& label, QWidget* field) {
    Place(label, field, 1);
    // With 2 columns, the second field ends the row and the third starts column 0 of the next.
    if (++column_ == columns_)
        EndRow();
}

void EntryPanel::Place(const QString& label, QWidget* field, int span) {
    auto* caption = new QLabel(label, this);
    caption->setBuddy(field);
    // Fields given from outside are reparented to the panel.
    field->setParent(this);
    // A composite field (its own layout) is as narrow as its parts allow, a
    // drop-down as its few characters.
    if (!field->layout() && !qobject_cast<QComboBox*>(field))
        field->setMinimumWidth(FieldWidth);
    grid_->addWidget(caption, row_, 2 * column_);
    grid_->addWidget(field, row_, 2 * column_ + 1, 1, span);
    labels_.insert(field, caption);
}

void EntryPanel::AddRow(QWidget* widget, Qt::Alignment alignment) {
    if (column_ > 0)
        EndRow();
    widget->setParent(this);
    grid_->addWidget(widget, row_, 0, 1, 2 * columns_, alignment);
    EndRow();
}

void EntryPanel::EndRow() {
    ++row_;
    column_ = 0;
}

void EntryPanel::SetFieldShown(QWidget* field, bool shown) {
    field->setVisible(shown);
    // Widgets placed by AddRow have no label, so only they themselves change.
    if (QLabel* label = LabelOf(field))
        label->setVisible(shown);
}
