#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine::json {

// Number text in both directions, independent of the locale (std::from_chars / std::to_chars).
class JsonNumber {
public:
    enum class Status { Ok, Invalid, OutOfRange };

    // JSON number grammar: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
    static bool IsValid(std::string_view text);
    // Valid and without fraction or exponent.
    static bool IsInteger(std::string_view text);

    // Integer text only; "1.0" and "1e3" are Invalid, values beyond the type OutOfRange.
    static Status ParseInt64(std::string_view text, int64_t& out);
    static Status ParseUint64(std::string_view text, uint64_t& out);
    // Any valid JSON number, correctly rounded; too large is OutOfRange, too small gives +-0.
    static Status ParseDouble(std::string_view text, double& out);
    static Status ParseFloat(std::string_view text, float& out);

    // The shortest text that reads back to the same value, with ".0" after integral values as
    // the game's JSON has always had it ("1.0", "0.25", "1e+20"). Finite values only.
    static constexpr size_t kBufferSize = 32;
    static size_t FormatDouble(double value, char* buffer);
    static size_t FormatFloat(float value, char* buffer);
};

}  // namespace engine::json
