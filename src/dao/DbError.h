#pragma once

#include <QString>

#include <stdexcept>

// A failed database statement, a database file that cannot be used, or a
// value the ledger refuses. Text() is the engine's message (or the refusal's
// own Chinese text); Sql() the statement text (placeholders only, never the
// bound values); Code() the engine's primary result code, 0 when the error
// did not come from the engine.
class DbError : public std::runtime_error {
public:
    // The database file was moved or deleted while open (not an engine code).
    static constexpr int FileMoved = -1;
    // Another program holds the database file's lock.
    static constexpr int InUse = -2;
    // Another workstation saved the row since it was read.
    static constexpr int Stale = -3;
    // The connection to the database server was lost: the statement and its
    // transaction did not happen; the next one connects again.
    static constexpr int ConnectionLost = -4;

    // An engine error on a lost server connection is a ConnectionLost one.
    explicit DbError(const QString& text, const QString& sql = {}, int code = 0);

    QString Text() const { return text_; }
    QString Sql() const { return sql_; }
    int Code() const { return code_; }

    // The database refused to be written (a read-only file, no permission).
    bool IsWriteDenied() const;
    // The cause in Chinese for the user: the refusal's own text, or what the
    // engine's code means.
    QString Reason() const;

private:
    QString text_;
    QString sql_;
    int code_;
};
