/*
 * Draws sixteen random bytes, fixes the version and variant bits, and writes them as hyphenated
 * hex.
 */
#include "engine/core/Guid.h"

#include <cstdint>
#include <random>

namespace engine {

std::string NewGuidText() {
    std::random_device device;
    uint8_t bytes[16];
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(device());
    // Only the high four bits are replaced: 0xAB becomes 0x4B.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
    // Only the top two bits are replaced: 0xFF becomes 0xBF.
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0F];
    }
    return text;
}

}  // namespace engine
