#pragma once

#include <QString>

#include <stdexcept>

// A failed database statement or a database file that cannot be used.
// Text() is the engine's message; Sql() the statement text (placeholders only,
// never the bound values).
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& text, const QString& sql = {});

    QString Text() const { return text_; }
    QString Sql() const { return sql_; }

private:
    QString text_;
    QString sql_;
};
