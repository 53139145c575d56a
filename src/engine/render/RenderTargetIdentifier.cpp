/*
 * Hands out ids for texture names from a table that only grows, so an id never changes or gets
 * reused.
 */
#include "engine/render/RenderTargetIdentifier.h"

#include <map>
#include <string>

namespace engine {

int RenderTargetIdentifier::NameToId(std::string_view name) {
    // 0 stays the camera target's.
    static std::map<std::string, int, std::less<>> ids;
    auto it = ids.find(name);
    if (it != ids.end()) return it->second;
    int id = static_cast<int>(ids.size()) + 1;
    ids.emplace(std::string(name), id);
    return id;
}

}  // namespace engine
