#include "engine/codec/Base64.h"

#include <array>

namespace engine {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Characters outside the alphabet map to 0xFF; '=' is handled apart, at the end only.
constexpr uint8_t kInvalid = 0xFF;
constexpr std::array<uint8_t, 256> kDecodeTable = [] {
    std::array<uint8_t, 256> table{};
    table.fill(kInvalid);
    for (uint8_t i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = i;
    return table;
}();

// Two input bytes of a group give two output characters at once: 12 bits index a table of
// character pairs, which halves the lookups of the hot loop.
constexpr std::array<std::array<char, 2>, 4096> kPairTable = [] {
    std::array<std::array<char, 2>, 4096> table{};
    for (size_t i = 0; i < 4096; ++i) table[i] = {kAlphabet[i >> 6], kAlphabet[i & 63]};
    return table;
}();

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string out(EncodedLength(bytes.size()), '\0');
    const uint8_t* in = bytes.data();
    char* dst = out.data();
    size_t whole = bytes.size() / 3 * 3;
    for (size_t i = 0; i < whole; i += 3) {
        uint32_t group = (uint32_t{in[i]} << 16) | (uint32_t{in[i + 1]} << 8) | in[i + 2];
        const auto& high = kPairTable[group >> 12];
        const auto& low = kPairTable[group & 0xFFF];
        dst[0] = high[0];
        dst[1] = high[1];
        dst[2] = low[0];
        dst[3] = low[1];
        dst += 4;
    }
    size_t rest = bytes.size() - whole;
    if (rest > 0) {
        uint32_t group = uint32_t{in[whole]} << 16;
        if (rest == 2) group |= uint32_t{in[whole + 1]} << 8;
        dst[0] = kAlphabet[(group >> 18) & 63];
        dst[1] = kAlphabet[(group >> 12) & 63];
        dst[2] = rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
        dst[3] = '=';
    }
    return out;
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    if (text.empty()) return std::vector<uint8_t>{};

    size_t padding = 0;
    if (text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    std::vector<uint8_t> out(text.size() / 4 * 3 - padding);

    const auto* in = reinterpret_cast<const uint8_t*>(text.data());
    uint8_t* dst = out.data();
    // Every group but the last has four alphabet characters; OR-ing the table values finds a bad
    // one with a single test per group.
    size_t fullGroupsEnd = text.size() - 4;
    for (size_t i = 0; i < fullGroupsEnd; i += 4) {
        uint8_t a = kDecodeTable[in[i]], b = kDecodeTable[in[i + 1]];
        uint8_t c = kDecodeTable[in[i + 2]], d = kDecodeTable[in[i + 3]];
        if ((a | b | c | d) & 0x80) return std::nullopt;
        uint32_t group = (uint32_t{a} << 18) | (uint32_t{b} << 12) | (uint32_t{c} << 6) | d;
        dst[0] = static_cast<uint8_t>(group >> 16);
        dst[1] = static_cast<uint8_t>(group >> 8);
        dst[2] = static_cast<uint8_t>(group);
        dst += 3;
    }

    // The last group: "xxxx", "xxx=" or "xx==".
    const uint8_t* last = in + fullGroupsEnd;
    uint8_t a = kDecodeTable[last[0]], b = kDecodeTable[last[1]];
    uint8_t c = padding == 2 ? 0 : kDecodeTable[last[2]];
    uint8_t d = padding >= 1 ? 0 : kDecodeTable[last[3]];
    if ((a | b | c | d) & 0x80) return std::nullopt;
    uint32_t group = (uint32_t{a} << 18) | (uint32_t{b} << 12) | (uint32_t{c} << 6) | d;
    dst[0] = static_cast<uint8_t>(group >> 16);
    if (padding < 2) dst[1] = static_cast<uint8_t>(group >> 8);
    if (padding < 1) dst[2] = static_cast<uint8_t>(group);
    return out;
}

}  // namespace engine
