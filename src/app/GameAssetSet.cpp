#include "app/GameAssetSet.h"

#include "engine/assets/AssetTypes.h"
#include "engine/assets/SceneReferences.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"

#include <algorithm>
#include <mutex>

namespace plyfold {
namespace {

struct StoredSet {
    std::vector<std::string> keys;
    std::vector<std::string> values;
    template <class V>
    void Fields(V& v) {
        v.Field("keys", keys);
        v.Field("values", values);
    }
};

}  // namespace

std::shared_ptr<GameAssetSet> GameAssetSet::Parse(std::string name, std::span<const uint8_t> bytes) {
    try {
        auto stored = engine::json::Deserialize<StoredSet>(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        auto set = std::make_shared<GameAssetSet>(std::move(name));
        set->keys = std::move(stored.keys);
        for (auto& path : stored.values) set->values.push_back(Value{std::move(path), nullptr, false});
        return set;
    } catch (const std::exception& e) {
        engine::Log::Warning("[Content] The asset set " + name + " cannot be read: " + e.what());
        return nullptr;
    }
}

void GameAssetSet::RegisterAssetType() {
    static std::once_flag once;
    std::call_once(once, [] {
        engine::AssetTypes::Register("GameAssetSet", [](engine::AssetSource s) -> engine::AssetPtr {
            return Parse(std::move(s.name), s.bytes);
        });
    });
}

engine::AssetPtr GameAssetSet::Resolve(Value& value) {
    if (!value.resolved) {
        value.resolved = true;
        if (!value.asset && !value.path.empty()) value.asset = engine::SceneReferences::ResolveAssetPath(value.path);
    }
    return value.asset;
}

engine::AssetPtr GameAssetSet::GetAsset(const std::string& key) {
    if (!lookupDict_) lookupDict_ = std::make_unique<std::map<std::string, engine::AssetPtr>>();
    if (auto it = lookupDict_->find(key); it != lookupDict_->end()) return it->second;
    auto k = std::find(keys.begin(), keys.end(), key);
    if (k == keys.end()) return nullptr;  // nothing cached
    auto index = static_cast<size_t>(k - keys.begin());
    // More keys than values is a content error: that key finds nothing.
    engine::AssetPtr asset = index < values.size() ? Resolve(values[index]) : nullptr;
    (*lookupDict_)[key] = asset;
    return asset;
}

void GameAssetSet::Add(engine::AssetPtr asset) {
    if (!asset) return;
    keys.push_back(asset->name());
    values.push_back(Value{std::string(), std::move(asset), true});
}

void GameAssetSet::GetKeyFromValue() {
    std::vector<std::string> names;
    for (auto& v : values) names.push_back(v.asset ? v.asset->name() : std::string());
    keys = std::move(names);
}

void GameAssetSet::FreeData() {
    lookupDict_.reset();
    values.clear();
}

}  // namespace plyfold
