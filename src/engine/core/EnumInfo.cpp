/*
 * Cuts a comma-separated list into trimmed names, dropping empty pieces.
 */
#include "engine/core/EnumInfo.h"

namespace engine::detail {

// The names are views into text, whose characters must outlive them.
std::vector<std::string_view> SplitEnumNames(std::string_view text) {
    std::vector<std::string_view> names;
    size_t start = 0;
    // The last piece sets start to size() + 1, which ends the loop; "A, B," gives A and B.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        std::string_view part = text.substr(start, comma - start);
        while (!part.empty() && (part.front() == ' ' || part.front() == '\n' || part.front() == '\t'))
            part.remove_prefix(1);
        while (!part.empty() && (part.back() == ' ' || part.back() == '\n' || part.back() == '\t'))
            part.remove_suffix(1);
        if (!part.empty()) names.push_back(part);
        start = comma + 1;
    }
    return names;
}

}  // namespace engine::detail
