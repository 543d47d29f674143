#pragma once

#include <QString>
#include <QVariantList>

// Statement text with positional "?" placeholders and the values bound to them.
struct SqlStatement {
    QString Text;
    QVariantList Values;

    SqlStatement() = default;
    SqlStatement(QString text, QVariantList values = {})
        : Text(std::move(text)), Values(std::move(values)) {}
};
