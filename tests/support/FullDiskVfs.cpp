/*
 * Wraps the default SQLite VFS in one that draws every write from a shared byte budget and answers
 * SQLITE_FULL when a write would exceed it. The constructor registers the wrapper as the default
 * VFS, and the destructor puts the saved one back. Every other file and VFS call is passed
 * straight to the saved VFS. The state lives in file-scope globals, which is why only one object
 * may exist at a time.
 */
#include "support/FullDiskVfs.h"

#include <sqlite3.h>

#include <stdexcept>

namespace {

// The VFS being wrapped while an object lives, and null otherwise, which the constructor checks.
sqlite3_vfs* real = nullptr;
sqlite3_vfs full;
// Bytes still allowed to be written, across all files.
qint64 room = 0;
int refused = 0;

// SQLite allocates szOsFile bytes per file. This header comes first, and the wrapped VFS's own
// file follows straight after it in the same block.
struct File {
    sqlite3_file base;
    sqlite3_file* inner;
};

sqlite3_file* Inner(sqlite3_file* f) {
    return reinterpret_cast<File*>(f)->inner;
}

int Close(sqlite3_file* f) {
    return Inner(f)->pMethods->xClose(Inner(f));
}
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    return Inner(f)->pMethods->xRead(Inner(f), buffer, amount, offset);
}
int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    // A refused write leaves room untouched, so a later, smaller write can still pass. For
    // example, with 1000 left, a 4096-byte write fails, and a 512-byte one then goes through and
    // leaves 488.
    if (amount > room) {
        ++refused;
        return SQLITE_FULL;
    }
    room -= amount;
    return Inner(f)->pMethods->xWrite(Inner(f), buffer, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    return Inner(f)->pMethods->xTruncate(Inner(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    return Inner(f)->pMethods->xSync(Inner(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Inner(f)->pMethods->xFileSize(Inner(f), size);
}
int Lock(sqlite3_file* f, int level) {
    return Inner(f)->pMethods->xLock(Inner(f), level);
}
int Unlock(sqlite3_file* f, int level) {
    return Inner(f)->pMethods->xUnlock(Inner(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Inner(f)->pMethods->xCheckReservedLock(Inner(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Inner(f)->pMethods->xFileControl(Inner(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Inner(f)->pMethods->xSectorSize(Inner(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Inner(f)->pMethods->xDeviceCharacteristics(Inner(f));
}
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return Inner(f)->pMethods->xShmMap(Inner(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Inner(f)->pMethods->xShmLock(Inner(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    Inner(f)->pMethods->xShmBarrier(Inner(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    return Inner(f)->pMethods->xShmUnmap(Inner(f), deleteFlag);
}

// Version 2: shared memory for WAL, no memory-mapped reads.
const sqlite3_io_methods Methods = {2,
                                    Close,
                                    Read,
                                    Write,
                                    Truncate,
                                    Sync,
                                    FileSize,
                                    Lock,
                                    Unlock,
                                    CheckReservedLock,
                                    FileControl,
                                    SectorSize,
                                    DeviceCharacteristics,
                                    ShmMap,
                                    ShmLock,
                                    ShmBarrier,
                                    ShmUnmap,
                                    nullptr,
                                    nullptr};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<File*>(f);
    // The inner file sits at file + 1, inside the block sized in the constructor.
    file->inner = reinterpret_cast<sqlite3_file*>(file + 1);
    const int rc = real->xOpen(real, name, file->inner, flags, outFlags);
    // pMethods stays null unless the inner open worked. SQLite calls xClose on any file whose
    // pMethods is set, and Close would then forward to a file that never opened.
    file->base.pMethods = rc == SQLITE_OK && file->inner->pMethods ? &Methods : nullptr;
    return rc;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    return real->xDelete(real, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return real->xAccess(real, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return real->xFullPathname(real, name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) {
    return real->xDlOpen(real, name);
}
void DlError(sqlite3_vfs*, int size, char* out) {
    real->xDlError(real, size, out);
}
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
    return real->xDlSym(real, handle, symbol);
}
void DlClose(sqlite3_vfs*, void* handle) {
    real->xDlClose(real, handle);
}
int Randomness(sqlite3_vfs*, int size, char* out) {
    return real->xRandomness(real, size, out);
}
int Sleep(sqlite3_vfs*, int microseconds) {
    return real->xSleep(real, microseconds);
}
int CurrentTime(sqlite3_vfs*, double* now) {
    return real->xCurrentTime(real, now);
}
int GetLastError(sqlite3_vfs*, int size, char* out) {
    // The wrapped VFS may lack xGetLastError, and 0 is returned then.
    return real->xGetLastError ? real->xGetLastError(real, size, out) : 0;
}

} // namespace

FullDiskVfs::FullDiskVfs(qint64 bytes) {
    // The globals hold one wrapper's state, so a second live object would overwrite them.
    if (real)
        throw std::logic_error("one full disk at a time");
    real = sqlite3_vfs_find(nullptr);
    room = bytes;
    refused = 0;
    full = sqlite3_vfs{};
    // Version 1 leaves out the newer time and system-call entries, which stay zeroed.
    full.iVersion = 1;
    // Room for the header plus the wrapped VFS's own file, matching the layout Open relies on.
    full.szOsFile = int(sizeof(File)) + real->szOsFile;
    full.mxPathname = real->mxPathname;
    full.zName = "vendalo_full_disk";
    full.xOpen = Open;
    full.xDelete = Delete;
    full.xAccess = Access;
    full.xFullPathname = FullPathname;
    full.xDlOpen = DlOpen;
    full.xDlError = DlError;
    full.xDlSym = DlSym;
    full.xDlClose = DlClose;
    full.xRandomness = Randomness;
    full.xSleep = Sleep;
    full.xCurrentTime = CurrentTime;
    full.xGetLastError = GetLastError;
    // The second argument makes it the default, so connections opened from now on use it.
    sqlite3_vfs_register(&full, 1);
}

FullDiskVfs::~FullDiskVfs() {
    sqlite3_vfs_unregister(&full);
    // Makes the saved VFS the default again; clearing real then lets a new object be made.
    sqlite3_vfs_register(real, 1);
    real = nullptr;
}

int FullDiskVfs::Refused() const {
    return refused;
}
