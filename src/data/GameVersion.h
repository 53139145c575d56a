#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace plyfold {

// A dotted version number ("1.4.2"), compared part by part as numbers. The save record keeps
// the version of the last application that loaded it; the migration and the minimum-version
// check compare against it.
struct GameVersion {
    // The parts in order. A default value has none (not even an empty list); a version parsed
    // from empty text has an empty list.
    std::optional<std::vector<int32_t>> versionIntegers;

    GameVersion() = default;
    // Splits at every "." (empty pieces kept); each piece is a 32-bit decimal integer with blanks
    // around it and a leading sign allowed. A piece that does not parse, or does not fit, counts
    // as 0, so "1.2.3-beta" is 1.2.0.
    explicit GameVersion(std::string_view text);

    // The version has at least one part.
    bool Valid() const { return versionIntegers.has_value() && !versionIntegers->empty(); }

    // -1, 0 or 1. A part beyond a version's own count counts as 0, so "1.0" equals "1.0.0".
    // A version without parts (default) compares as having only zero parts.
    int32_t CompareTo(const GameVersion& other) const;
    // The parts by the array hash: 17, then hash * 31 + part; 0 without parts list.
    int32_t GetHashCode() const;

    friend bool operator==(const GameVersion& a, const GameVersion& b) { return a.CompareTo(b) == 0; }
    friend bool operator!=(const GameVersion& a, const GameVersion& b) { return a.CompareTo(b) != 0; }
    friend bool operator<(const GameVersion& a, const GameVersion& b) { return a.CompareTo(b) < 0; }
    friend bool operator<=(const GameVersion& a, const GameVersion& b) { return a.CompareTo(b) <= 0; }
    friend bool operator>(const GameVersion& a, const GameVersion& b) { return a.CompareTo(b) > 0; }
    friend bool operator>=(const GameVersion& a, const GameVersion& b) { return a.CompareTo(b) >= 0; }

    template <class V>
    void Fields(V& v) {
        v.Field("versionIntegers", versionIntegers);
    }
};

}  // namespace plyfold
