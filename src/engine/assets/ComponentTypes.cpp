/*
 * Stores component entries by type name, with a second map from C++ type to that name, so content
 * can create components and find the entry for an existing one. One mutex guards both maps.
 */
#include "engine/assets/ComponentTypes.h"

#include "engine/core/Log.h"

#include <map>
#include <mutex>

namespace engine {
namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, ComponentTypes::Entry, std::less<>> byName;
    std::map<std::type_index, std::string> byType;
};

Registry& R() {
    static Registry r;
    return r;
}

}  // namespace

void ComponentTypes::Add(std::type_index type, Entry entry) {
    auto& r = R();
    std::lock_guard lock(r.mutex);
    r.byType[type] = entry.name;
    std::string name = entry.name;
    // Registering a name again overwrites its entry in place.
    r.byName[name] = std::move(entry);
}

const ComponentTypes::Entry* ComponentTypes::Find(const std::string& name) {
    auto& r = R();
    std::lock_guard lock(r.mutex);
    auto it = r.byName.find(name);
    // Map nodes do not move, so the pointer stays valid when other names are added later.
    return it == r.byName.end() ? nullptr : &it->second;
}

const ComponentTypes::Entry* ComponentTypes::Of(const Component& component) {
    auto& r = R();
    std::lock_guard lock(r.mutex);
    // Matches the exact class; an unregistered subclass does not fall back to its base's entry.
    auto t = r.byType.find(std::type_index(typeid(component)));
    if (t == r.byType.end()) return nullptr;
    auto it = r.byName.find(t->second);
    return it == r.byName.end() ? nullptr : &it->second;
}

const json::JsonSettings& ComponentTypes::ContentJsonSettings() {
    static const json::JsonSettings settings = [] {
        json::JsonSettings s;
        s.onError = [](const json::JsonErrorArgs& e) {
            Log::Warning("[Content] " + e.message);
            return true;
        };
        return s;
    }();
    return settings;
}

}  // namespace engine
