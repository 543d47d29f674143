#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <functional>
#include <memory>
#include <unordered_map>

// Holds the program's one database connection, the prepared statements reused
// on it and the nesting depth of its open transaction.
class QLockFile;
class SqlDialect;

class FileCheck;

class DBMgr {
public:
    static DBMgr& Instance();
    // Closes the connection and forgets it (shut-down).
    static void Destroy();

    // Takes over the named Qt connection; a previous different one is closed first.
    void SetConnection(const QString& connectionName);
    bool HasConnection() const { return !name_.isEmpty(); }
    // Throws std::logic_error when no connection is registered. Outside a
    // transaction a server connection found broken is opened again first.
    QSqlDatabase GetConnection() const;
    // The engine's dialect of the registered connection.
    const SqlDialect& Dialect();

    // A prepared statement for `sql`, kept for reuse while the connection lives.
    QSqlQuery& Prepared(const QString& sql);
    // Lets go of every pending result, so COMMIT and ROLLBACK are never blocked.
    void FinishAll();
    // Number of statements kept for reuse.
    std::size_t PreparedCount() const { return prepared_.size(); }

    int& TransactionDepth() { return depth_; }

    // The system user the program works for (set at login, -1 after logout):
    // the operation log books the changes it records to this user.
    void SetOperator(qint64 sysUserId) { operator_ = sysUserId; }
    qint64 Operator() const { return operator_; }

    // The registered connection is to a server and is closed or broken (the
    // server went away, or the connection was killed).
    bool ConnectionLost() const;
    // The same for the program's instance; false when there is none.
    static bool ServerConnectionLost();
    // Outside a transaction: opens a lost server connection again under the
    // same name and settings and prepares the statements kept for reuse anew
    // (in place: callers may hold them). Inside one nothing happens: its work
    // is gone with the old connection and must fail. Returns whether the
    // connection is usable.
    bool Reconnect() const;

    // Keeps the database file's lock while the connection lives (replacing a
    // previous one).
    void HoldLock(std::unique_ptr<QLockFile> lock);

    bool HoldsLock() const { return lock_ != nullptr; }

    // Keeps the check of every page of the open file that runs meanwhile
    // (DatabaseFile::DamageCheck::Later) while the connection lives; closing
    // stops it. Nothing may write before it passed.
    void HoldFileCheck(std::unique_ptr<FileCheck> check);
    // The check held, or nullptr when the file was checked at open.
    FileCheck* PendingFileCheck() const { return check_.get(); }

    // The open database file was deleted, renamed or moved since it was opened.
    bool FileHasMoved() const;
    // Throws DbError (FileMoved) when it has: WAL mode writes on happily into
    // a file that is gone, and everything is lost at exit.
    void RefuseIfMoved() const;

    // Lets go of every kept statement, so the connection can be closed and
    // opened again (on a replaced file) under the same name.
    void ForgetStatements();

    // Runs `work` with the Qt connection `connectionName` standing in for the
    // registered one (its own statements, no open transaction), then puts the
    // registered one back. Checks run this way on a file that is not open yet.
    void RunOn(const QString& connectionName, const std::function<void()>& work);

    ~DBMgr();

private:
    DBMgr() = default;
    qint64 operator_ = -1;
    void Close();

    QString name_;
    const SqlDialect* dialect_ = nullptr; // of name_, found at first use
    struct Kept {
        std::unique_ptr<QSqlQuery> Query;
        int Generation = 0; // of the connection it was prepared on
    };
    // Stable addresses: callers may hold one statement while preparing another.
    // Mutable: a lost connection is made again on access, statements and all.
    mutable std::unordered_map<QString, Kept> prepared_;
    // Counts the openings of a lost connection.
    mutable int generation_ = 0;
    mutable int renewed_ = 0; // the generation every kept statement is prepared on
    int depth_ = 0;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<FileCheck> check_;
    static std::unique_ptr<DBMgr> instance_;
};
