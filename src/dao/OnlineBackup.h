#pragma once

#include <QString>

struct sqlite3;
struct sqlite3_backup;

// A copy of the open database made a few pages at a time with SQLite's online
// backup, so the windows keep working meanwhile; writes made through the
// program's connection during the copy go into it as well. The copy is
// written under a ".part" name and takes its own name only when complete;
// one given up (or destroyed unfinished) leaves nothing behind, no journal
// either. A finished copy carries BackupDao::StampId. Failures are told in
// Chinese with the folder (read-only, no right, disk full).
class OnlineBackup {
public:
    // Starts the copy of the registered connection's database to `path`
    // (which must not exist). Throws DbError.
    explicit OnlineBackup(const QString& path);
    // The same from another open database.
    OnlineBackup(const QString& path, sqlite3* source);
    ~OnlineBackup();
    OnlineBackup(const OnlineBackup&) = delete;
    OnlineBackup& operator=(const OnlineBackup&) = delete;

    // Copies up to `pages` more pages; true once the copy is complete and in
    // place. Throws DbError (the partial copy is removed).
    bool Step(int pages);
    // Pages in all and pages still to copy, known after the first step.
    int PageCount() const { return total_; }
    int Remaining() const { return remaining_; }
    const QString& Path() const { return path_; }

private:
    void Abandon();
    void RemovePart();

    QString path_;
    QString part_;
    QString folder_;
    sqlite3* target_ = nullptr;
    sqlite3_backup* backup_ = nullptr;
    int total_ = 0;
    int remaining_ = 0;
    bool done_ = false;
};
