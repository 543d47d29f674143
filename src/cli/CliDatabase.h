#pragma once

#include <QCoreApplication>
#include <QString>

// The database a command works on: the file named by --db, else the one the
// settings file names (or the default place), as the program finds it. Read
// commands open it without its lock, so they run while the desktop program
// uses the file; write commands take the lock and are refused meanwhile.
// The connection and the lock go with the object.
class CliDatabase {
    Q_DECLARE_TR_FUNCTIONS(CliDatabase)
public:
    explicit CliDatabase(const QString& dbOption);
    ~CliDatabase();
    CliDatabase(const CliDatabase&) = delete;
    CliDatabase& operator=(const CliDatabase&) = delete;

    const QString& Path() const { return path_; }
    // The settings file's backup folder (or the default one) when the
    // database is the settings file's own; empty for another database, whose
    // backups must not be pruned with the program's.
    QString SettingsBackupFolder() const;
    // The database is the one the settings file names (or the default one).
    bool IsSettingsDatabase() const { return own_; }

    // Opens the file with the checks the program runs (an older file is
    // upgraded as at the program's start). The reason, to be shown, when it is
    // refused, else empty. `inUse` tells a refusal because the desktop
    // program (or another command) holds the file.
    QString OpenToRead();
    QString OpenToWrite(bool* inUse = nullptr);

private:
    QString path_;
    bool own_; // the settings file's database
};
