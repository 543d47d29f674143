#pragma once

// libsodium must be initialised once before use; safe to call repeatedly.
namespace Sodium {

// Throws std::runtime_error when the library cannot start.
void Init();

} // namespace Sodium
