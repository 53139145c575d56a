/*
 * Parses event parameter text into a shared read-only record and keeps the result in a cache that
 * lives as long as the process.
 */
#include "world/CreatePropsEventData.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"

#include <unordered_map>

namespace plyfold {

std::shared_ptr<const CreatePropsEventData> CreatePropsEventData::Parse(const std::string& text) {
    static std::unordered_map<std::string, std::shared_ptr<const CreatePropsEventData>> cache;
    if (text.empty()) return nullptr;
    if (auto it = cache.find(text); it != cache.end()) return it->second;
    std::shared_ptr<const CreatePropsEventData> parsed;
    try {
        parsed = std::make_shared<const CreatePropsEventData>(engine::json::Deserialize<CreatePropsEventData>(text));
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("[CreatePropsEventData] Unreadable animation event parameter: ") + e.what());
    }
    // A failed parse is stored as null too, so a bad text is parsed and warned about once, not on
    // every event.
    cache.emplace(text, parsed);
    return parsed;
}

}  // namespace plyfold
