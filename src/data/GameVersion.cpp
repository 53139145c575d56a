/*
 * Breaks dotted text into a list of integers and orders two versions by comparing those lists. The
 * constructor fills the list once; comparison and hashing only read it and accept an absent list.
 */
#include "data/GameVersion.h"

#include "foundation/ArrayEqualityComparer.h"
#include "foundation/InvariantNumber.h"

#include <algorithm>
#include <exception>

namespace plyfold {

namespace {

// Lenient: a piece that is not a 32-bit integer is 0, never an error, so that a hand-made
// version text such as "2.x" still compares sensibly.
int32_t ParsePart(std::string_view piece) {
    try {
        return InvariantNumber::ParseInt32(piece);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

GameVersion::GameVersion(std::string_view text) : versionIntegers(std::vector<int32_t>{}) {
    if (text.empty()) return;
    size_t start = 0;
    while (true) {
        size_t dot = text.find('.', start);
        // For "1.4.2" the dots at 1 and 3 give 1, 4 and 2; the last piece has no dot after it and
        // runs to the end.
        versionIntegers->push_back(ParsePart(text.substr(start, dot == std::string_view::npos ? text.npos : dot - start)));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
}

int32_t GameVersion::CompareTo(const GameVersion& other) const {
    static const std::vector<int32_t> kNoParts;
    const std::vector<int32_t>& mine = versionIntegers ? *versionIntegers : kNoParts;
    const std::vector<int32_t>& theirs = other.versionIntegers ? *other.versionIntegers : kNoParts;
    size_t n = std::max(mine.size(), theirs.size());
    for (size_t i = 0; i < n; ++i) {
        // Padding decides unequal lengths: "1.4" against "1.4.2" compares 0 with 2 at index 2 and
        // returns -1.
        int32_t a = i < mine.size() ? mine[i] : 0;
        int32_t b = i < theirs.size() ? theirs[i] : 0;
        if (a != b) return a < b ? -1 : 1;
    }
    return 0;
}

int32_t GameVersion::GetHashCode() const {
    return ArrayEqualityComparer<int32_t>::Default().GetHashCode(versionIntegers ? &*versionIntegers : nullptr);
}

}  // namespace plyfold
