/*
 * Turns a negative sodium_init result into an exception.
 */
#include "dao/Sodium.h"

#include <sodium.h>

#include <stdexcept>

namespace Sodium {

void Init() {
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot be initialised");
}

} // namespace Sodium
