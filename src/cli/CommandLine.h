#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The arguments of one command: its own options and those every command
// takes (--db, --help). Usage errors are told on standard error with the way
// to the command's help.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
public:
    CommandLine(const QString& command, const QList<QCommandLineOption>& options);

    // Parses the arguments after the program's name (the command's name
    // left out). False on a usage error, already told.
    bool Parse(const QStringList& arguments);

    bool HelpAsked() const { return parser_.isSet(help_); }
    bool IsSet(const QString& name) const { return parser_.isSet(name); }
    QString Value(const QString& name) const { return parser_.value(name); }
    // The database named by --db, empty when none.
    QString Db() const { return parser_.value(db_); }
    QStringList Positional() const { return parser_.positionalArguments(); }

    // Tells `text` as a usage error of the command; returns ExitUsage.
    int UsageError(const QString& text) const;
    // The positional arguments number `count`; else told as a usage error.
    bool ExpectPositional(int count, const QString& what);
    // A date option (YYYY-MM-DD); `fallback` when not given; nullopt after
    // telling a usage error for a value that is no date.
    std::optional<QDate> DateValue(const QString& name, const QDate& fallback);
    // A whole number option of at least `least`; nullopt after telling a
    // usage error.
    std::optional<int> NumberValue(const QString& name, int fallback, int least);

    // The options every command takes, for the help texts.
    static QString CommonOptionsHelp();
    // What goes between the names of a list in a message ("a、b、c").
    static QString ListSeparator();

private:
    QString command_;
    QCommandLineParser parser_;
    QCommandLineOption db_;
    QCommandLineOption help_;
};
