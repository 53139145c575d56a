#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plyfold {

// Numbers read from and written as text the same way on every phone: the game runs with the
// invariant culture (decimal point ".", no digit grouping), so no parse or text form here depends
// on the device's locale.
//
// Parsing accepts blanks around the number and one leading sign. Text that is not a number throws
// engine::FormatException; an integer out of its type's range throws engine::OverflowException;
// a floating-point number too large for its type reads as infinity.
class InvariantNumber {
public:
    static int32_t ParseInt32(std::string_view text);
    static int64_t ParseInt64(std::string_view text);
    static uint64_t ParseUInt64(std::string_view text);
    static double ParseDouble(std::string_view text);
    static float ParseFloat(std::string_view text);

    // The shortest text that reads back as the same value: fixed notation for decimal exponents
    // from -4 up to below the type's default precision (15 for double, 7 for float), scientific
    // ("1E+15", "1E-05") outside; "NaN", "Infinity", "-Infinity".
    static std::string ToText(double value);
    static std::string ToText(float value);
};

}  // namespace plyfold
