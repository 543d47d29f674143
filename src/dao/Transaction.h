#pragma once

#include <QString>

// All-or-nothing scope on the shared connection: begins on construction,
// Commit() makes the writes permanent, leaving the scope without Commit()
// (an exception) rolls them back. Nested guards become savepoints.
class Transaction {
public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    void Run(const QString& sql);
    void Rollback() noexcept;

    int level_;
    bool open_ = true;
};
