/*
 * Implements the shared part of the entry forms: the toolbar, the saved mark, the operator panel,
 * the confirm button and the input checks. SaveClicked is the one entry point for saving, whether
 * from the toolbar, the button or Enter in the entry part, and it passes control to the form's
 * Save only while the mark is clear. Save uses the check helpers and hands its booking to Post,
 * which sets or clears the mark; showing the form resets its inputs and clears the mark.
 */
#include "shell/EntryForm.h"

#include "core/entry/EntryValues.h"
#include "core/messages/Messages.h"
#include "dao/DbError.h"
#include "shell/ComboFill.h"
#include "shell/Dialogs.h"
#include "shell/EntryPanel.h"
#include "shell/TMyButton1.h"
#include "shell/Toolbar.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShowEvent>

// One grid row per hint, caption in column 0 and text in column 1; the box is made without a
// parent for the caller to place.
QWidget* EntryForm::HintBox(const QList<Hint>& hints) {
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(16, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);
    for (int i = 0; i < hints.size(); ++i) {
        auto* caption = new QLabel(hints[i].Caption, box);
        caption->setStyleSheet(QStringLiteral("QLabel { color: #B22222; font-weight: bold; }"));
        auto* text = new QLabel(hints[i].Text, box);
        text->setStyleSheet(QStringLiteral("QLabel { color: #20448E; }"));
        grid->addWidget(caption, i, 0, Qt::AlignLeft | Qt::AlignTop);
        grid->addWidget(text, i, 1, Qt::AlignLeft | Qt::AlignTop);
    }
    return box;
}

EntryForm::EntryForm(const QString& caption, const QList<Hint>& hints, QWidget* parent)
    : QDialog(parent), toolbar_(new Toolbar(this)) {
    setWindowTitle(caption);
    toolbar_->Add(ToolKind::Save, tr("保存"), [this] { SaveClicked(); });
    toolbar_->Add(ToolKind::Close, tr("关闭"), [this] { close(); });
    if (!hints.isEmpty())
        toolbar_->AddWidget(HintBox(hints));
}

QWidget* EntryForm::SavePicture() const {
    return toolbar_->Find(ToolKind::Save);
}

QWidget* EntryForm::ClosePicture() const {
    return toolbar_->Find(ToolKind::Close);
}

QString EntryForm::WriteDeniedText() {
    return Messages::WriteDenied();
}

void EntryForm::SaveClicked() {
    if (saved_) {
        Dialogs::Info(tr("信息已保存!"));
        return;
    }
    Save();
}

EntryPanel* EntryForm::MakeOperatorPanel(const QString& userLabel, const QString& dateLabel) {
    // One field to a row: it sits beside the form's main panel.
    auto* panel = new EntryPanel(tr("操作员"), this, 1);
    operator_ = panel->AddList(userLabel);
    FillUserCombo(operator_);
    date_ = panel->AddDate(dateLabel);
    return panel;
}

TMyButton1* EntryForm::MakeConfirmButton(QWidget* area) {
    confirm_ = new TMyButton1(0, area, tr("确定"), [this] { SaveClicked(); });
    confirmArea_ = area;
    // The form filters the area's events, so Enter keys that the area's children pass up reach
    // eventFilter.
    area->installEventFilter(this);
    return confirm_;
}

void EntryForm::Watch(const QList<QWidget*>& inputs) {
    // Only line edits, memos and drop-downs are hooked; other widgets, such as date pickers, are
    // passed over.
    for (QWidget* input : inputs) {
        if (auto* box = qobject_cast<QLineEdit*>(input))
            connect(box, &QLineEdit::textChanged, this, [this] { saved_ = false; });
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(input))
            connect(memo, &QPlainTextEdit::textChanged, this, [this] { saved_ = false; });
        else if (auto* list = qobject_cast<QComboBox*>(input))
            connect(list, &QComboBox::currentIndexChanged, this, [this] { saved_ = false; });
    }
}

bool EntryForm::Filled(const QLineEdit* box, const QString& message) {
    // A box holding only spaces counts as empty.
    return Check(!box->text().trimmed().isEmpty(), message);
}

bool EntryForm::Check(bool ok, const QString& message) {
    if (!ok)
        Dialogs::Warn(message);
    return ok;
}

std::optional<double> EntryForm::Number(const QLineEdit* box, const QString& name) {
    const std::optional<double> value = ParseAmount(box->text());
    if (!value)
        Dialogs::Current().Error(Dialogs::DefaultTitle(), tr("%1不是有效的数字!").arg(name));
    return value;
}

std::optional<double> EntryForm::PositiveNumber(const QLineEdit* box, const QString& name) {
    const std::optional<double> value = Number(box, name);
    // A box that is not a number already showed its error, so only a parsed value is tested; 0
    // shows "<name>必须大于0!" and answers none.
    if (value && !PositiveCount(*value, name))
        return std::nullopt;
    return value;
}

bool EntryForm::PositiveCount(double count, const QString& name) {
    return Check(count > 0, tr("%1必须大于0!").arg(name));
}

bool EntryForm::NonNegativePrice(double price, const QString& name) {
    return Check(price >= 0, tr("%1不能小于0!").arg(name));
}

bool EntryForm::Post(const std::function<void()>& booking, const QString& success) {
    // The lambda holds booking and success by reference; the inner Post calls it before returning,
    // so both are still alive.
    return Post([&booking, &success] {
        booking();
        return success;
    });
}

bool EntryForm::Post(const std::function<QString()>& booking) {
    // Only DbError is caught; any other exception leaves Post with the mark as it was and no
    // message.
    QString success;
    try {
        success = booking();
    } catch (const DbError& error) {
        saved_ = false;
        // The permission text only for a real permission problem; otherwise the cause.
        Dialogs::Current().ErrorDetails(Dialogs::DefaultTitle(),
                                        error.IsWriteDenied() ? WriteDeniedText() : error.Reason(),
                                        error.Text());
        return false;
    }
    saved_ = true;
    Dialogs::Info(success);
    return true;
}

void EntryForm::showEvent(QShowEvent* event) {
    // Only showing by the program (show or exec), not the window system's own, resets the inputs;
    // the mark is cleared after ResetEntry, whatever it changed or whether it threw.
    if (!event->spontaneous()) {
        Dialogs::Guard([this] { ResetEntry(); });
        saved_ = false;
    }
    QDialog::showEvent(event);
}

// Enter in a box of the entry part (which leaves the key to its parents)
// books; in the tree or the lists above it does not.
bool EntryForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == confirmArea_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Return or keypad Enter with no modifier but the keypad flag; Shift+Enter, say, passes
        // on.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            confirm_->Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
