#pragma once

#include <QSqlDatabase>
#include <QString>

// The connection to read a long result on row by row while the program goes
// on running other statements (a grid that pages as the user scrolls, an
// export). SQLite keeps such a result apart from the statements after it: the
// program's own connection serves. A server's driver drains an open result
// at the next statement on its connection and loses it, so there the result
// gets a connection of its own to the same database, opened with the program
// connection's parameters and closed with this object.
class StreamConnection {
public:
    // Throws DbError when the connection of its own cannot be opened.
    StreamConnection();
    ~StreamConnection();
    StreamConnection(const StreamConnection&) = delete;
    StreamConnection& operator=(const StreamConnection&) = delete;

    QSqlDatabase Database() const;
    // Whether this is a connection of its own (not the program's).
    bool IsOwn() const { return !own_.isEmpty(); }

    // Connections of their own open at the moment (tests, diagnostics).
    static int OpenCount();

private:
    QString own_;
};
