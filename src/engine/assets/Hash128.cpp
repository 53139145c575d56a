/*
 * Computes 128-bit content hashes and converts them to and from hexadecimal text.
 */
#include "engine/assets/Hash128.h"

#include <openssl/evp.h>

namespace engine {

Hash128 Hash128::Compute(std::span<const uint8_t> data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(data.data(), data.size(), digest, &length, EVP_sha256(), nullptr);
    std::array<uint8_t, 16> bytes{};
    // SHA-256 yields 32 bytes; the first 16 are kept.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = digest[i];
    return Hash128(bytes);
}

std::optional<Hash128> Hash128::Parse(std::string_view text) {
    // The exact length makes index 31, the highest read below, valid.
    if (text.size() != 32) return std::nullopt;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::array<uint8_t, 16> bytes{};
    for (size_t i = 0; i < 16; ++i) {
        int hi = nibble(text[2 * i]), lo = nibble(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // The first digit is the high half: "a7" gives 10 * 16 + 7 = 167.
        bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Hash128(bytes);
}

bool Hash128::isValid() const {
    for (uint8_t b : bytes_)
        if (b) return true;
    return false;
}

std::string Hash128::ToString() const {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    for (uint8_t b : bytes_) {
        // High half first, mirroring Parse: 167 gives digits 10 and 7, "a7". Upper-case input
        // therefore comes back in lower case.
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

}  // namespace engine
