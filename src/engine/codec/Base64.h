#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Base64 with the standard alphabet and "=" padding, on one line. The save files keep the
// ciphertext of the record in this form, so it runs over the whole record on every save.
class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> bytes);

    // Strict: any character outside the alphabet (line breaks and spaces included), a length that
    // is not a multiple of four, or "=" anywhere but the last one or two places gives none.
    // Unused low bits of the last character are not checked, as the platform's decoder does not.
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text);

    static constexpr size_t EncodedLength(size_t byteCount) { return (byteCount + 2) / 3 * 4; }
};

}  // namespace engine
