#pragma once

#include <QtGlobal>

// A disk that fills up: while an object lives, SQLite files opened from then
// on go through a VFS that passes everything to the default one but answers
// SQLITE_FULL once `room` bytes have been written in all. Connections opened
// before keep their own VFS.
class FullDiskVfs {
public:
    explicit FullDiskVfs(qint64 room);
    ~FullDiskVfs();
    FullDiskVfs(const FullDiskVfs&) = delete;
    FullDiskVfs& operator=(const FullDiskVfs&) = delete;

    // Writes refused so far.
    int Refused() const;
};
