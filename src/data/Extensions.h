#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plyfold {

// The cipher routines of the save files and the encrypted content bundles: AES-256-CBC with PKCS7
// padding under the build's key pair, and for texts UTF-8 and Base64 around it. Also the GZIP
// helpers. Stateless apart from the key pair, so any thread may call them.
//
// Not carried over: the asynchronous decompression (nothing awaits it) and setting headers on a
// web request (the engine has no web request type yet; the bundle loader will add it).
class Extensions {
public:
    // AES-256-CBC of the bytes.
    static std::vector<uint8_t> GetEncrypted(std::span<const uint8_t> data);
    // The inverse; throws engine::CryptoError when the length is not a whole number of blocks or
    // the padding is wrong.
    static std::vector<uint8_t> GetDecrypted(std::span<const uint8_t> data);

    // Base64 of the ciphertext of the text's UTF-8 bytes: the encoded text of a save record.
    static std::string GetEncrypted(std::string_view text);
    // The inverse. A text that is not Base64 or does not decrypt comes back unchanged, which is how
    // a save holding plain JSON still reads.
    static std::string GetDecrypted(std::string_view text);

    // GZIP of the bytes, and back; GetDecompressed throws engine::FormatException for data that is
    // not (or not complete) GZIP.
    static std::vector<uint8_t> GetCompressed(std::span<const uint8_t> data);
    static std::vector<uint8_t> GetDecompressed(std::span<const uint8_t> data);
};

}  // namespace plyfold
