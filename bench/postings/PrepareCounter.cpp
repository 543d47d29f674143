/*
 * Counts SQLite statement preparations and steps by defining the four sqlite3_prepare entry points
 * and sqlite3_step in the program itself. Each definition bumps its counter and hands the same
 * arguments to the library's function, which it looks up once through dlsym with RTLD_NEXT.
 * Prepares and Steps only read the counters, so a caller compares readings taken before and after
 * the work it measures.
 */
#include "PrepareCounter.h"

#include <sqlite3.h>

#include <dlfcn.h>

namespace {

std::uint64_t prepares = 0; // single-threaded program
std::uint64_t steps = 0;

// RTLD_NEXT searches the objects loaded after this one, so the lookup skips these wrappers and
// finds the library's definition.
template <typename Fn> Fn Real(const char* name) {
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

} // namespace

namespace PrepareCounter {

std::uint64_t Prepares() {
    return prepares;
}
std::uint64_t Steps() {
    return steps;
}

} // namespace PrepareCounter

extern "C" {

int sqlite3_prepare_v2(sqlite3* db, const char* sql, int bytes, sqlite3_stmt** statement,
                       const char** tail) {
    // The static local is resolved on the first call only.
    static const auto real = Real<decltype(&sqlite3_prepare_v2)>("sqlite3_prepare_v2");
    ++prepares;
    return real(db, sql, bytes, statement, tail);
}

int sqlite3_prepare_v3(sqlite3* db, const char* sql, int bytes, unsigned int flags,
                       sqlite3_stmt** statement, const char** tail) {
    static const auto real = Real<decltype(&sqlite3_prepare_v3)>("sqlite3_prepare_v3");
    ++prepares;
    return real(db, sql, bytes, flags, statement, tail);
}

int sqlite3_prepare16_v2(sqlite3* db, const void* sql, int bytes, sqlite3_stmt** statement,
                         const void** tail) {
    static const auto real = Real<decltype(&sqlite3_prepare16_v2)>("sqlite3_prepare16_v2");
    ++prepares;
    return real(db, sql, bytes, statement, tail);
}

int sqlite3_prepare16_v3(sqlite3* db, const void* sql, int bytes, unsigned int flags,
                         sqlite3_stmt** statement, const void** tail) {
    static const auto real = Real<decltype(&sqlite3_prepare16_v3)>("sqlite3_prepare16_v3");
    ++prepares;
    return real(db, sql, bytes, flags, statement, tail);
}

int sqlite3_step(sqlite3_stmt* statement) {
    static const auto real = Real<decltype(&sqlite3_step)>("sqlite3_step");
    ++steps;
    return real(statement);
}

} // extern "C"
