/*
 * Checks whether a SQLite file can be read and passes SQLite's quick integrity check, either on a
 * worker thread the constructor starts or on the caller's thread through Run. Check opens the file
 * read-only, runs the quick check and returns an empty string when the file passes, or else a
 * message. The object and its worker share a State whose mutex guards the open handle, the stop
 * flag and the result. The destructor sets the stop flag, interrupts a check in progress and joins
 * the worker; Problem waits until the worker has stored its result.
 */
#include "dao/FileCheck.h"
#include "dao/SqliteDialect.h"

#include <QCoreApplication>
#include <QFile>

#include <condition_variable>
#include <mutex>
#include <sqlite3.h>

// Shared by the object and its worker through shared_ptr; every field is read and written under
// Mutex, and Finished is signalled once Done turns true.
struct FileCheck::State {
    mutable std::mutex Mutex;
    std::condition_variable Finished;
    sqlite3* Db = nullptr; // while the check runs, for an interrupt
    bool Stopped = false;
    bool Done = false;
    QString Problem;
};

namespace {

QString Damaged(const QString& detail) {
    return QCoreApplication::translate("DatabaseFile", "数据库文件已损坏，无法读取: %1")
        .arg(detail);
}

// Opens, checks and closes. With a worker's state: `shared` holds the handle
// meanwhile (under `mutex`), and nothing starts once `stopped` is set.
QString Check(const QString& path, std::mutex* mutex, sqlite3** shared, const bool* stopped) {
    sqlite3* db = nullptr;
    {
        // With a worker's state the lock covers the Stopped test, the open and the publishing of
        // the handle, so the destructor either sets Stopped first and nothing is opened, or finds
        // the handle and interrupts it.
        std::unique_lock<std::mutex> lock;
        if (mutex)
            lock = std::unique_lock<std::mutex>(*mutex);
        if (stopped && *stopped)
            return {};
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY,
                            nullptr) != SQLITE_OK) {
            // A failed open may still leave a handle carrying the error, and that handle must be
            // closed; sqlite3_close accepts null when there is none.
            const QString error = QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory");
            sqlite3_close(db);
            return Damaged(error);
        }
        if (shared)
            *shared = db;
    }
    // Pages pass through a small cache only: no map of the whole file.
    sqlite3_exec(db, SqliteDialect::OnePassSettings().toUtf8().constData(), nullptr, nullptr,
                 nullptr);
    // Waits up to 5000 ms for a lock held elsewhere before giving up.
    sqlite3_busy_timeout(db, 5000);
    QString problem;
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, SqliteDialect::QuickCheck().toUtf8().constData(), -1,
                                &statement, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // The quick check's first row reads ok when it finds nothing; any other text, or none, is
        // reported as damage.
        if (!text || qstrcmp(text, "ok") != 0)
            problem =
                QCoreApplication::translate("DatabaseFile", "数据库文件已损坏（完整性检查未通过）");
    } else if (rc != SQLITE_INTERRUPT) {
        // An interrupt from the destructor is not damage and leaves the problem empty; any other
        // failure reports SQLite's message.
        problem = Damaged(QString::fromUtf8(sqlite3_errmsg(db)));
    }
    sqlite3_finalize(statement);
    {
        std::unique_lock<std::mutex> lock;
        if (mutex)
            lock = std::unique_lock<std::mutex>(*mutex);
        // The handle is withdrawn under the lock before it is closed, so the destructor never
        // interrupts a closed handle.
        if (shared)
            *shared = nullptr;
    }
    sqlite3_close(db);
    return problem;
}

} // namespace

FileCheck::FileCheck(const QString& path) : path_(path), state_(std::make_shared<State>()) {
    // The worker captures the path and its own copy of the shared_ptr, not this.
    worker_ = std::thread([path, state = state_] {
        const QString problem = Check(path, &state->Mutex, &state->Db, &state->Stopped);
        std::lock_guard<std::mutex> lock(state->Mutex);
        state->Problem = problem;
        state->Done = true;
        state->Finished.notify_all();
    });
}

FileCheck::~FileCheck() {
    {
        std::lock_guard<std::mutex> lock(state_->Mutex);
        // Stopped keeps a check that has not opened yet from starting; a running one is
        // interrupted, and join waits for the worker either way.
        state_->Stopped = true;
        if (state_->Db)
            sqlite3_interrupt(state_->Db);
    }
    worker_.join();
}

bool FileCheck::Done() const {
    std::lock_guard<std::mutex> lock(state_->Mutex);
    return state_->Done;
}

QString FileCheck::Problem() const {
    std::unique_lock<std::mutex> lock(state_->Mutex);
    // Blocks until the worker has stored its result; an empty string means the file passed.
    state_->Finished.wait(lock, [this] { return state_->Done; });
    return state_->Problem;
}

QString FileCheck::Run(const QString& path) {
    // Runs on the calling thread with no shared state, so nothing can interrupt it.
    return Check(path, nullptr, nullptr, nullptr);
}
