#include "shell/KeyFilterValidator.h"

#include <QLineEdit>

KeyFilterValidator::KeyFilterValidator(KeyFilter filter, QObject* parent)
    : QValidator(parent), filter_(filter) {}

QValidator::State KeyFilterValidator::validate(QString& input, int& /*pos*/) const {
    return KeyFilterAcceptsText(filter_, input) ? Acceptable : Invalid;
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
}
