#pragma once

#include "engine/core/BigInteger.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Number texts with the invariant culture ("." for decimals, "," for groups, "n %" percents),
// following the platform formats the game's texts are written for:
// - standard formats: "D<n>" (integers only), "F<n>", "N<n>", "E<n>"/"e<n>", "P<n>", "G<n>", "R";
//   a letter with up to two digits is a standard format, an unknown letter throws FormatException;
// - custom patterns: "0", "#", ".", ",", "%", "\u2030", "E+0", quoted and escaped literals, and
//   ";"-separated sections for positive, negative and zero values.
// Rounding is half away from zero on decimal digits. Integers use all their digits. A double
// starts from its shortest round-trip digits, reduced to 15 significant digits (a float from its
// own shortest digits, reduced to 7); "R" keeps the shortest digits, and "G" beyond 15 (float: 7)
// or "E" beyond 14 (float: 6) digits starts from the exact 17 (float: 9) digits instead. The empty
// format is "G": a double shows 15 significant digits and switches to "E+XX" from 1E+15, a float 7.
// A result that rounds to zero has no minus sign. NaN and the infinities show "NaN", "Infinity"
// and "-Infinity" whatever the format.
class NumberFormat {
public:
    static std::string Format(int64_t value, std::string_view format);
    static std::string Format(uint64_t value, std::string_view format);
    static std::string Format(double value, std::string_view format);
    static std::string Format(float value, std::string_view format);
    static std::string Format(const BigInteger& value, std::string_view format);
};

}  // namespace engine
