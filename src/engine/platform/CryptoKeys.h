#pragma once

namespace engine {

// The AES-256-CBC key pair of the save files and the encrypted content bundles. It is a build
// setting (the PLYFOLD_CRYPTO_KEY_FILE cache variable) and must never be logged or shown.
struct CryptoKeys {
    static const char* KeyHex();  // 64 hex digits
    static const char* IvHex();   // 32 hex digits
};

}  // namespace engine
