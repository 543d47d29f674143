#pragma once

#include <cstdint>

// DES block cipher (FIPS 46-3) in electronic-codebook mode. Used only for the
// program's digit-group text form; no secret of the shop depends on it.
class DES {
public:
    using Block = std::uint64_t;

    // Enciphers or deciphers `length` bytes from `input` into `output` under the
    // 8-byte `key`. Enciphering pads a trailing partial block with zero bytes, so
    // `output` must hold the length rounded up to a multiple of 8. Deciphering
    // needs a multiple of 8. Returns false and writes nothing on bad arguments.
    static bool DesRun(const unsigned char* input, unsigned char* output, int length,
                       const unsigned char* key, bool decipher);

    static Block EncipherBlock(Block plain, Block key);
    static Block DecipherBlock(Block cipher, Block key);

private:
    static Block Crypt(Block data, Block key, bool decipher);
};
