/*
 * Keeps the process-wide list of data-asset types and creates or loads objects through it.
 * Registration takes the lock exclusively and lookups share it. Entries are held by pointer and
 * not removed, so a found entry stays usable after the lock is released.
 */
#include "engine/assets/AssetObjectTypes.h"

#include "engine/assets/AssetTypes.h"
#include "engine/json/JsonParser.h"

#include "engine/core/Exception.h"

#include <mutex>

namespace engine {

AssetObjectTypes& AssetObjectTypes::Global() {
    static AssetObjectTypes instance;
    return instance;
}

void AssetObjectTypes::Add(Entry entry) {
    std::unique_lock lock(mutex_);
    // Repeating the same name and type pair is a no-op that keeps the first entry. Sharing only
    // one of the two throws, so names and types stay one to one.
    for (const auto& e : entries_) {
        bool sameName = e->name == entry.name;
        bool sameType = *e->type == *entry.type;
        if (sameName && sameType) return;
        if (sameName || sameType)
            throw InvalidOperationException("[AssetObjectTypes] '" + entry.name + "' is already registered differently.");
    }
    entries_.push_back(std::make_unique<Entry>(std::move(entry)));
}

const AssetObjectTypes::Entry* AssetObjectTypes::FindByName(std::string_view name) const {
    std::shared_lock lock(mutex_);
    for (const auto& e : entries_)
        if (e->name == name) return e.get();
    return nullptr;
}

const AssetObjectTypes::Entry* AssetObjectTypes::FindByType(const std::type_info& type) const {
    std::shared_lock lock(mutex_);
    for (const auto& e : entries_)
        if (*e->type == type) return e.get();
    return nullptr;
}

std::unique_ptr<AssetObject> AssetObjectTypes::Create(std::string_view name) const {
    const Entry* entry = FindByName(name);
    // The factory runs after FindByName has released the lock.
    return entry ? std::unique_ptr<AssetObject>(entry->create()) : nullptr;
}

std::shared_ptr<Asset> AssetObjectTypes::LoadFromJson(AssetSource source) {
    const Entry* entry = Global().FindByName(source.typeName);
    if (!entry) throw InvalidOperationException("[AssetObjectTypes] Unknown data-asset type " + source.typeName);
    std::string_view text(reinterpret_cast<const char*>(source.bytes.data()), source.bytes.size());
    json::JsonValue value = json::JsonParser::Parse(text);
    std::shared_ptr<AssetObject> object(entry->create());
    json::JsonSettings settings;
    json::JsonReadContext ctx(settings);
    entry->read(value, *object, ctx);
    // Set after reading, so the source's name replaces one that the stored fields may have filled
    // in.
    object->set_name(source.name);
    return object;
}

}  // namespace engine
