#pragma once

// Reads that all see the database as it stood at the first of them, while
// another program writes on: a read transaction on the shared connection
// that writes nothing and ends when the object goes. A check of several
// statements (LedgerCheck) then compares figures of one moment, never a
// sale's stock row with the balance of the sale after it.
class ReadSnapshot {
public:
    // Throws DbError.
    ReadSnapshot();
    ~ReadSnapshot();
    ReadSnapshot(const ReadSnapshot&) = delete;
    ReadSnapshot& operator=(const ReadSnapshot&) = delete;
};
