#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// A 128-bit content hash, written as 32 lower-case hexadecimal digits. All zero is the invalid
// hash ("no hash known").
class Hash128 {
public:
    Hash128() = default;
    explicit Hash128(const std::array<uint8_t, 16>& bytes) : bytes_(bytes) {}

    // The first 128 bits of the SHA-256 of the data.
    static Hash128 Compute(std::span<const uint8_t> data);
    // 32 hexadecimal digits (either case); nothing else parses.
    static std::optional<Hash128> Parse(std::string_view text);

    bool isValid() const;
    std::string ToString() const;
    const std::array<uint8_t, 16>& bytes() const { return bytes_; }
    friend bool operator==(const Hash128&, const Hash128&) = default;

private:
    std::array<uint8_t, 16> bytes_{};
};

}  // namespace engine
