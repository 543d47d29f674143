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

private:
    KeyFilter filter_;
};

// Puts `filter` on the box (the box owns the validator). KeyFilter::ReadOnly
// makes the box read-only instead.
void SetKeyFilter(QLineEdit* box, KeyFilter filter);
