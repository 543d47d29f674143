#pragma once

#include "core/query/KeyFilter.h"

#include <QValidator>

class QLineEdit;

// A box's key filter as a validator: every edit, typed or pasted, is judged on
// the text it would leave; a refused edit leaves the box unchanged.
class KeyFilterValidator : public QValidator {
    Q_OBJECT
public:
    explicit KeyFilterValidator(KeyFilter filter, QObject* parent = nullptr);

    KeyFilter Filter() const { return filter_; }
    State validate(QString& input, int& pos) const override;

    // What the box under `filter` takes, told when it refuses a key.
    static QString Hint(KeyFilter filter);

private:
    KeyFilter filter_;
};

// Puts `filter` on the box (the box owns the validator). KeyFilter::ReadOnly
// makes the box read-only instead.
//
// A refused key or paste is told (Dialogs::Refuse: a beep and the hint).
// After a refused key the box takes no more typing, nor Enter or Tab, until
// the user has looked: a key that deletes or moves the caret, a click in the
// box or leaving it. So "3x0.5" typed blind leaves "3" and four refusals,
// never "30.5".
void SetKeyFilter(QLineEdit* box, KeyFilter filter);
