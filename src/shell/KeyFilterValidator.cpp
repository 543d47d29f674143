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
    box->setValidator(new KeyFilterValidator(filter, box));
}
