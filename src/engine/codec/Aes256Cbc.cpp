/*
 * Encrypts and decrypts whole buffers through OpenSSL's EVP calls. Both directions set up a
 * context, feed the input in chunks and finish with a final call that deals with the padding. A
 * running count of bytes written places each output, because an update need not produce as many
 * bytes as it takes in. Errors are thrown as exceptions, and the owning pointer frees the context
 * then too.
 */
#include "engine/codec/Aes256Cbc.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>

namespace engine {

namespace {

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

// OpenSSL's reason for the last failure of this thread; never the key material.
std::string OpenSslReason() {
    // Takes one entry from this thread's error queue and clears the rest, so that leftovers are
    // not reported as the reason for a later failure.
    unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) return "unknown reason";
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return text;
}

Context NewContext() {
    Context ctx(EVP_CIPHER_CTX_new());
    if (!ctx) throw CryptoError("AES-256-CBC: cannot create a cipher context: " + OpenSslReason());
    return ctx;
}

// The update calls take an int length; large inputs go through in chunks that stay far from it.
constexpr size_t kChunk = size_t{1} << 30;

}  // namespace

std::vector<uint8_t> Aes256Cbc::Encrypt(std::span<const uint8_t> plain, Key key, Iv iv) {
    Context ctx = NewContext();
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) != 1)
        throw CryptoError("AES-256-CBC: encryption setup failed: " + OpenSslReason());

    // The room includes the padding: 15 bytes need 16, and 16 bytes need 32. Empty input skips the
    // loop and still yields one block, written by the final call.
    std::vector<uint8_t> out(CipherLength(plain.size()));
    size_t written = 0;
    // The context carries the chaining state from one chunk to the next, so the split does not
    // change the ciphertext.
    for (size_t offset = 0; offset < plain.size(); offset += kChunk) {
        int part = static_cast<int>(std::min(kChunk, plain.size() - offset));
        int produced = 0;
        if (EVP_EncryptUpdate(ctx.get(), out.data() + written, &produced, plain.data() + offset, part) != 1)
            throw CryptoError("AES-256-CBC: encryption failed: " + OpenSslReason());
        written += static_cast<size_t>(produced);
    }
    int produced = 0;
    if (EVP_EncryptFinal_ex(ctx.get(), out.data() + written, &produced) != 1)
        throw CryptoError("AES-256-CBC: encryption failed: " + OpenSslReason());
    written += static_cast<size_t>(produced);
    out.resize(written);
    return out;
}

std::vector<uint8_t> Aes256Cbc::Decrypt(std::span<const uint8_t> cipher, Key key, Iv iv) {
    std::vector<uint8_t> out(cipher.size());
    // The inner call fills the buffer and returns the plaintext length, to which the vector then
    // shrinks.
    out.resize(Decrypt(cipher, key, iv, out));
    return out;
}

size_t Aes256Cbc::Decrypt(std::span<const uint8_t> cipher, Key key, Iv iv, std::span<uint8_t> out) {
    // Empty input is refused as well, because even an empty plaintext encrypts to one block.
    if (cipher.empty() || cipher.size() % BlockSize != 0)
        throw CryptoError("AES-256-CBC: the ciphertext length " + std::to_string(cipher.size()) +
                          " is not a positive multiple of 16");
    if (out.size() < cipher.size()) throw ArgumentException("AES-256-CBC: the output buffer is too small");
    Context ctx = NewContext();
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) != 1)
        throw CryptoError("AES-256-CBC: decryption setup failed: " + OpenSslReason());

    // With padding on, each update call holds back the last whole block until the final call, so
    // what is written never runs past the ciphertext's own length.
    size_t written = 0;
    for (size_t offset = 0; offset < cipher.size(); offset += kChunk) {
        int part = static_cast<int>(std::min(kChunk, cipher.size() - offset));
        int produced = 0;
        if (EVP_DecryptUpdate(ctx.get(), out.data() + written, &produced, cipher.data() + offset, part) != 1)
            throw CryptoError("AES-256-CBC: decryption failed: " + OpenSslReason());
        written += static_cast<size_t>(produced);
    }
    int produced = 0;
    // The final call checks and strips the padding of the block held back. For 32 bytes of
    // ciphertext the update writes 16 and this call 0 to 15 more; with 4 the result is 20. If it
    // fails, out already holds the earlier blocks, so the buffer's content counts only when the
    // function returns.
    if (EVP_DecryptFinal_ex(ctx.get(), out.data() + written, &produced) != 1) {
        // This message does not use the queued error, which would otherwise turn up in a later
        // OpenSslReason.
        ERR_clear_error();
        throw CryptoError("AES-256-CBC: bad padding (wrong key or damaged ciphertext)");
    }
    return written + static_cast<size_t>(produced);
}

}  // namespace engine
