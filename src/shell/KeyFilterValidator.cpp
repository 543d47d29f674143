#include "shell/KeyFilterValidator.h"

#include "shell/Dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// A character key: it would insert its text (Shift and the keypad allowed).
bool IsTyping(const QKeyEvent* key) {
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = key->text();
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c.category() == QChar::Other_Control)
            return false;
    return true;
}

// Keys that carry on from the box while it waits: they would join what the
// user typed next to a text that lost a character.
bool IsCarryOn(const QKeyEvent* key) {
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return false;
    }
}

// Watches one filtered box: tells every refusal and, after a refused key,
// holds the box until the user has looked.
class KeyRefusal : public QObject {
public:
    static constexpr const char* Name = "KeyRefusal";

    explicit KeyRefusal(QLineEdit* box) : QObject(box), box_(box) {
        setObjectName(QLatin1String(Name));
        box->installEventFilter(this);
        // While the box waits it takes no typing: a changed text (a reset, a
        // deletion), caret or selection is the user's or the form's doing.
        const auto look = [this] { held_ = false; };
        connect(box, &QLineEdit::textChanged, this, look);
        connect(box, &QLineEdit::cursorPositionChanged, this, look);
        connect(box, &QLineEdit::selectionChanged, this, look);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != box_)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            return KeyPressed(static_cast<QKeyEvent*>(event));
        case QEvent::InputMethod: {
            const QString text = static_cast<QInputMethodEvent*>(event)->commitString();
            return !text.isEmpty() && !Takes(text, true);
        }
        case QEvent::MouseButtonPress:
        case QEvent::FocusOut:
        case QEvent::Hide:
            held_ = false;
            return false;
        default:
            return false;
        }
    }

private:
    bool KeyPressed(QKeyEvent* key) {
        if (key->matches(QKeySequence::Paste)) {
            const QString text = QApplication::clipboard()->text();
            return !text.isEmpty() && !Takes(text, false);
        }
        if (IsTyping(key))
            return !Takes(key->text(), true);
        if (held_ && IsCarryOn(key)) {
            Dialogs::Current().Refuse(box_, Hint(QString()));
            return true;
        }
        // Any other key (Backspace, Delete, the arrows, Home, End) shows the
        // user is at the box.
        held_ = false;
        return false;
    }

    // Whether `inserted` may go into the box; tells the user when not.
    bool Takes(const QString& inserted, bool typed) {
        const auto* validator = qobject_cast<const KeyFilterValidator*>(box_->validator());
        if (!validator || box_->isReadOnly())
            return true;
        QString after = box_->text();
        if (box_->hasSelectedText())
            after.replace(box_->selectionStart(), box_->selectedText().size(), inserted);
        else
            after.insert(box_->cursorPosition(), inserted);
        if (!held_ && KeyFilterAcceptsText(validator->Filter(), after))
            return true;
        const bool first = !held_;
        held_ = held_ || typed;
        Dialogs::Current().Refuse(
            box_, Hint(first ? KeyFilterValidator::tr("不能输入“%1”：").arg(inserted.left(20))
                             : QString()));
        return false;
    }

    QString Hint(const QString& refused) const {
        const auto* validator = qobject_cast<const KeyFilterValidator*>(box_->validator());
        QString hint = refused;
        if (validator)
            hint += KeyFilterValidator::Hint(validator->Filter());
        if (held_)
            hint += u'\n' + KeyFilterValidator::tr("后面的输入不会接上去：请先按退格键改正，"
                                                   "或按方向键、点击此框后再继续。");
        return hint;
    }

    QLineEdit* box_;
    bool held_ = false;
};

} // namespace

KeyFilterValidator::KeyFilterValidator(KeyFilter filter, QObject* parent)
    : QValidator(parent), filter_(filter) {}

QValidator::State KeyFilterValidator::validate(QString& input, int& /*pos*/) const {
    return KeyFilterAcceptsText(filter_, input) ? Acceptable : Invalid;
}

QString KeyFilterValidator::Hint(KeyFilter filter) {
    switch (filter) {
    case KeyFilter::Number:
        return tr("这里只能输入数字，可带一个小数点（最多两位小数），负号只能在最前面。");
    case KeyFilter::Digit:
        return tr("这里只能输入数字0-9。");
    case KeyFilter::Phone:
        return tr("这里只能输入数字和“-”。");
    case KeyFilter::EMail:
        return tr("这里只能输入英文字母、数字和“_”“-”“.”“@”。");
    case KeyFilter::Name:
        return tr("这里只能输入英文字母、数字和“_”“-”“.”。");
    case KeyFilter::ReadOnly:
        break;
    }
    return tr("这里不能输入。");
}

void SetKeyFilter(QLineEdit* box, KeyFilter filter) {
    if (filter == KeyFilter::ReadOnly) {
        box->setReadOnly(true);
        return;
    }
    // A filter put on before is replaced, not left behind.
    const auto* previous = qobject_cast<const KeyFilterValidator*>(box->validator());
    box->setValidator(new KeyFilterValidator(filter, box));
    if (previous && previous->parent() == box)
        delete previous;
    if (!box->findChild<QObject*>(QLatin1String(KeyRefusal::Name), Qt::FindDirectChildrenOnly))
        new KeyRefusal(box);
}
