#pragma once

#include "engine/core/Exception.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// A ciphertext that does not decrypt: its length is not a whole number of blocks, or its padding
// is wrong (which is also what a wrong key looks like).
class CryptoError : public Exception {
public:
    using Exception::Exception;
};

// AES-256 in CBC mode with PKCS7 padding. The output is the bare ciphertext, with nothing in
// front; it is always longer than the input, by a full block when the input fills its last one.
// Each call has its own cipher context, so any thread may use it.
class Aes256Cbc {
public:
    static constexpr size_t KeySize = 32;
    static constexpr size_t IvSize = 16;
    static constexpr size_t BlockSize = 16;

    using Key = std::span<const uint8_t, KeySize>;
    using Iv = std::span<const uint8_t, IvSize>;

    static std::vector<uint8_t> Encrypt(std::span<const uint8_t> plain, Key key, Iv iv);
    // Throws CryptoError when the ciphertext does not decrypt.
    static std::vector<uint8_t> Decrypt(std::span<const uint8_t> cipher, Key key, Iv iv);
    // The same into a buffer of at least cipher.size() bytes (the plaintext is always shorter), so
    // that a caller can decrypt straight into the storage it returns; gives the plaintext length.
    static size_t Decrypt(std::span<const uint8_t> cipher, Key key, Iv iv, std::span<uint8_t> out);

    static constexpr size_t CipherLength(size_t plainLength) { return (plainLength / BlockSize + 1) * BlockSize; }
};

}  // namespace engine
