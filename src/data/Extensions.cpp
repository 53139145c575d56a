#include "data/Extensions.h"

#include "engine/codec/Aes256Cbc.h"
#include "engine/codec/Base64.h"
#include "engine/core/Exception.h"
#include "engine/platform/CryptoKeys.h"

#include <zlib.h>

#include <array>
#include <algorithm>
#include <cstring>
#include <optional>

namespace plyfold {

namespace {

// The build's key pair in raw bytes, decoded once. Failures name the part, never its digits.
struct KeyPair {
    std::array<uint8_t, engine::Aes256Cbc::KeySize> key{};
    std::array<uint8_t, engine::Aes256Cbc::IvSize> iv{};
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

template <size_t N>
void DecodeHex(const char* hex, std::array<uint8_t, N>& out, const char* what) {
    if (hex == nullptr || std::strlen(hex) != 2 * N)
        throw engine::InvalidOperationException(std::string("The build's AES ") + what + " has the wrong length");
    for (size_t i = 0; i < N; ++i) {
        int high = HexDigit(hex[2 * i]), low = HexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0)
            throw engine::InvalidOperationException(std::string("The build's AES ") + what + " is not hexadecimal");
        out[i] = static_cast<uint8_t>(high * 16 + low);
    }
}

const KeyPair& Keys() {
    static const KeyPair keys = [] {
        KeyPair k;
        DecodeHex(engine::CryptoKeys::KeyHex(), k.key, "key");
        DecodeHex(engine::CryptoKeys::IvHex(), k.iv, "initialisation vector");
        return k;
    }();
    return keys;
}

// Length of the well-formed UTF-8 sequence at bytes[i], or of the maximal ill-formed part there
// (negated). Bounds of the second byte after E0, ED, F0 and F4 rule out overlong forms,
// surrogates and code points above U+10FFFF.
ptrdiff_t ScanSequence(std::span<const uint8_t> bytes, size_t i) {
    uint8_t b = bytes[i];
    if (b < 0x80) return 1;
    size_t trail;
    uint8_t secondLow = 0x80, secondHigh = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
        trail = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
        trail = 2;
        if (b == 0xE0) secondLow = 0xA0;
        if (b == 0xED) secondHigh = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        trail = 3;
        if (b == 0xF0) secondLow = 0x90;
        if (b == 0xF4) secondHigh = 0x8F;
    } else {
        return -1;
    }
    size_t k = 1;  // bytes of the sequence that are well formed so far
    while (k <= trail && i + k < bytes.size()) {
        uint8_t c = bytes[i + k];
        uint8_t low = k == 1 ? secondLow : 0x80, high = k == 1 ? secondHigh : 0xBF;
        if (c < low || c > high) break;
        ++k;
    }
    return k == trail + 1 ? static_cast<ptrdiff_t>(k) : -static_cast<ptrdiff_t>(k);
}

// Saves are JSON and almost all ASCII: skips eight such bytes at a time.
size_t SkipAscii(std::span<const uint8_t> bytes, size_t i) {
    while (i + 8 <= bytes.size()) {
        uint64_t word;
        std::memcpy(&word, bytes.data() + i, 8);
        if (word & 0x8080808080808080ULL) break;
        i += 8;
    }
    return i;
}

bool IsUtf8(std::span<const uint8_t> bytes) {
    size_t i = 0;
    while ((i = SkipAscii(bytes, i)) < bytes.size()) {
        ptrdiff_t length = ScanSequence(bytes, i);
        if (length < 0) return false;
        i += static_cast<size_t>(length);
    }
    return true;
}

// UTF-8 decoding as the platform's decoder does it: it never fails, and each maximal ill-formed
// part of a sequence becomes one U+FFFD. A decrypted save whose bytes are damaged this way is
// therefore handed on as text (and then fails as JSON) rather than read as the ciphertext.
std::string DecodeUtf8(std::span<const uint8_t> bytes) {
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(bytes.size() + 16);
    size_t i = 0, validFrom = 0;
    while ((i = SkipAscii(bytes, i)) < bytes.size()) {
        ptrdiff_t length = ScanSequence(bytes, i);
        if (length > 0) {
            i += static_cast<size_t>(length);
            continue;
        }
        out.append(reinterpret_cast<const char*>(bytes.data()) + validFrom, i - validFrom);
        out += kReplacement;
        i += static_cast<size_t>(-length);
        validFrom = i;
    }
    out.append(reinterpret_cast<const char*>(bytes.data()) + validFrom, bytes.size() - validFrom);
    return out;
}

std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// GZIP framing for zlib: window bits 15 plus 16.
constexpr int kGzipWindowBits = 15 + 16;
constexpr size_t kZlibChunk = size_t{1} << 20;

}  // namespace

std::vector<uint8_t> Extensions::GetEncrypted(std::span<const uint8_t> data) {
    const KeyPair& keys = Keys();
    return engine::Aes256Cbc::Encrypt(data, keys.key, keys.iv);
}

std::vector<uint8_t> Extensions::GetDecrypted(std::span<const uint8_t> data) {
    const KeyPair& keys = Keys();
    return engine::Aes256Cbc::Decrypt(data, keys.key, keys.iv);
}

std::string Extensions::GetEncrypted(std::string_view text) {
    return engine::Base64::Encode(GetEncrypted(AsBytes(text)));
}

std::string Extensions::GetDecrypted(std::string_view text) {
    std::optional<std::vector<uint8_t>> cipher = engine::Base64::Decode(text);
    if (!cipher) return std::string(text);
    // Decrypted straight into the text that is returned: a grown save is a megabyte, and every
    // copy of it costs as much as the decryption.
    std::string plain(cipher->size(), '\0');
    try {
        const KeyPair& keys = Keys();
        plain.resize(engine::Aes256Cbc::Decrypt(*cipher, keys.key, keys.iv,
                                                {reinterpret_cast<uint8_t*>(plain.data()), plain.size()}));
    } catch (const engine::CryptoError&) {
        return std::string(text);
    }
    if (IsUtf8(AsBytes(plain))) return plain;
    return DecodeUtf8(AsBytes(plain));
}

std::vector<uint8_t> Extensions::GetCompressed(std::span<const uint8_t> data) {
    z_stream zs{};
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw engine::InvalidOperationException("GZIP: cannot start the compressor");
    std::vector<uint8_t> out;
    std::array<uint8_t, 64 * 1024> buffer;
    size_t offset = 0;
    int flush = Z_NO_FLUSH;
    // zlib takes 32-bit counts, so the input goes in slices; each slice is drained completely.
    do {
        size_t part = std::min(kZlibChunk, data.size() - offset);
        zs.next_in = const_cast<Bytef*>(data.data() + offset);
        zs.avail_in = static_cast<uInt>(part);
        offset += part;
        flush = offset == data.size() ? Z_FINISH : Z_NO_FLUSH;
        do {
            zs.next_out = buffer.data();
            zs.avail_out = static_cast<uInt>(buffer.size());
            deflate(&zs, flush);
            out.insert(out.end(), buffer.data(), buffer.data() + (buffer.size() - zs.avail_out));
        } while (zs.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&zs);
    return out;
}

std::vector<uint8_t> Extensions::GetDecompressed(std::span<const uint8_t> data) {
    if (data.empty()) return {};
    z_stream zs{};
    if (inflateInit2(&zs, kGzipWindowBits) != Z_OK)
        throw engine::InvalidOperationException("GZIP: cannot start the decompressor");
    std::vector<uint8_t> out;
    std::array<uint8_t, 64 * 1024> buffer;
    size_t offset = 0;
    bool complete = false;
    while (!complete) {
        if (zs.avail_in == 0) {
            if (offset == data.size()) break;
            size_t part = std::min(kZlibChunk, data.size() - offset);
            zs.next_in = const_cast<Bytef*>(data.data() + offset);
            zs.avail_in = static_cast<uInt>(part);
            offset += part;
        }
        zs.next_out = buffer.data();
        zs.avail_out = static_cast<uInt>(buffer.size());
        int rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) {
            std::string reason = zs.msg ? zs.msg : "unknown reason";
            inflateEnd(&zs);
            throw engine::FormatException("GZIP: damaged data: " + reason);
        }
        out.insert(out.end(), buffer.data(), buffer.data() + (buffer.size() - zs.avail_out));
        if (rc == Z_STREAM_END) {
            // Members written one after the other decompress into one output, as on the platform.
            if (zs.avail_in == 0 && offset == data.size()) complete = true;
            else inflateReset(&zs);
        }
    }
    inflateEnd(&zs);
    if (!complete) throw engine::FormatException("GZIP: the data ends inside the stream");
    return out;
}

}  // namespace plyfold
