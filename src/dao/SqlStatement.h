#pragma once

#include <QString>
#include <QVariantList>

// Statement text with positional "?" placeholders and the values bound to
// them, in order. Fragments (a product condition, a date range) are
// statements too and are joined with + so their values stay in step.
struct SqlStatement {
    QString Text;
    QVariantList Values;

    SqlStatement() = default;
    SqlStatement(QString text, QVariantList values = {})
        : Text(std::move(text)), Values(std::move(values)) {}
    SqlStatement(const char* text) : Text(QString::fromUtf8(text)) {}

    SqlStatement& operator+=(const SqlStatement& other) {
        Text += other.Text;
        Values += other.Values;
        return *this;
    }
    friend SqlStatement operator+(SqlStatement left, const SqlStatement& right) {
        left += right;
        return left;
    }
};
