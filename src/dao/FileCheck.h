#pragma once

#include <QString>

#include <memory>
#include <thread>

// SQLite's check of every page of a database file (the quick check), run on
// a connection of its own in a worker thread: the login window shows at once
// on a big file while the check goes on, and nothing may write into the file
// before it passed. Reads only, without the memory map and with a small page
// cache, so a big file does not fill the program's memory.
class FileCheck {
public:
    explicit FileCheck(const QString& path);
    // Stops an unfinished check.
    ~FileCheck();
    FileCheck(const FileCheck&) = delete;
    FileCheck& operator=(const FileCheck&) = delete;

    const QString& Path() const { return path_; }
    bool Done() const;
    // Why the file cannot be used (damaged, unreadable), empty when it is
    // sound; waits for the end of the check.
    QString Problem() const;

    // The same check on `path`, in the calling thread.
    static QString Run(const QString& path);

private:
    struct State;
    QString path_;
    std::shared_ptr<State> state_;
    std::thread worker_;
};
