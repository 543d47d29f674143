#pragma once

#include <cstdint>

// Counts every statement prepared and every step taken through SQLite in this
// process, Qt's driver included (the program exports the wrappers, so the
// driver plugin binds to them before the library's own functions).
namespace PrepareCounter {

std::uint64_t Prepares();
std::uint64_t Steps();

} // namespace PrepareCounter
