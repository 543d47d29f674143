/*
 * Builds the exception the data layer throws and turns its code into a reason for the user. The
 * constructor joins text and SQL into what() and reduces a positive engine code to its primary
 * code. It replaces any non-negative code with ConnectionLost whenever DBMgr reports the server
 * connection lost. IsWriteDenied and Reason then both switch on that stored code.
 */
#include "dao/DbError.h"

#include "dao/DBMgr.h"

#include <sqlite3.h>

#include <QCoreApplication>

// For example, an extended I/O read error of 266 is stored as 266 & 0xff = 10, the primary I/O
// error. Negative codes such as Stale are kept unchanged. A code of 0 also becomes ConnectionLost
// while the server line is down.
DbError::DbError(const QString& text, const QString& sql, int code)
    : std::runtime_error((sql.isEmpty() ? text : text + QStringLiteral("\n") + sql).toStdString()),
      text_(text), sql_(sql), code_(code > 0 ? (code & 0xff) : code) {
    // The server's own codes say little here (libpq may have none when the
    // line went dead); the connection's state says it all.
    if (code_ >= 0 && DBMgr::ServerConnectionLost())
        code_ = ConnectionLost;
}

bool DbError::IsWriteDenied() const {
    return code_ == SQLITE_READONLY || code_ == SQLITE_PERM || code_ == SQLITE_AUTH;
}

QString DbError::Reason() const {
    // Code 0 shows the text itself, since it is the refusal's own message; codes not listed, InUse
    // among them, fall to the generic message.
    switch (code_) {
    case 0:
        return text_;
    case Stale:
        return QCoreApplication::translate("DbError", "该信息已被其他用户修改,请刷新后重试");
    case FileMoved:
        return QCoreApplication::translate(
            "DbError", "数据库文件已被移动或删除，信息未能保存！请关闭程序后重新打开数据库。");
    case ConnectionLost:
        return QCoreApplication::translate(
            "DbError", "与数据库服务器的连接已断开，信息未能保存！请再操作一次，程序会重新连接。");
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QCoreApplication::translate("DbError",
                                           "数据库文件是只读的或没有写入权限，信息未能保存！");
    case SQLITE_FULL:
        return QCoreApplication::translate("DbError", "磁盘空间已满，信息未能保存！");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QCoreApplication::translate("DbError",
                                           "数据库正被其他程序占用，信息未能保存，请稍后再试！");
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
        return QCoreApplication::translate("DbError", "读写数据库文件时出错，信息未能保存！");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QCoreApplication::translate("DbError", "数据库文件已损坏，信息未能保存！");
    case SQLITE_CONSTRAINT:
        return QCoreApplication::translate("DbError", "数据不符合数据库的约束，信息未能保存！");
    default:
        return QCoreApplication::translate("DbError", "数据库操作失败，信息未能保存！");
    }
}
