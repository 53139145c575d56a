/*
 * Finds assets by key through two lazy layers: a map from key to asset, and behind it an array of
 * resolved assets that runs parallel to the values. Both fill on first use and are dropped
 * together by FreeData.
 */
#include "app/GameAssetSet.h"

#include "engine/assets/AssetObjectTypes.h"
#include "engine/assets/SceneReferences.h"

#include <algorithm>
#include <mutex>

namespace plyfold {

GameAssetSet::~GameAssetSet() = default;

void GameAssetSet::RegisterAssetType() {
    static std::once_flag once;
    std::call_once(once, [] { engine::AssetObjectTypes::Global().Register<GameAssetSet>("GameAssetSet"); });
}

engine::AssetPtr GameAssetSet::ValueAt(size_t i) {
    // Loading fills only the values, so the parallel arrays are grown here on first need.
    if (objects_.size() < values.size()) {
        objects_.resize(values.size());
        resolved_.resize(values.size(), false);
    }
    if (!resolved_[i]) {
        // Marked before the lookup, so a path that finds nothing is not looked up again.
        resolved_[i] = true;
        if (!objects_[i] && !values[i].empty()) objects_[i] = engine::SceneReferences::ResolveAssetPath(values[i]);
    }
    return objects_[i];
}

engine::AssetPtr GameAssetSet::GetAsset(const std::string& key) {
    if (!lookupDict_) lookupDict_ = std::make_unique<std::map<std::string, engine::AssetPtr>>();
    if (auto it = lookupDict_->find(key); it != lookupDict_->end()) return it->second;
    auto k = std::find(keys.begin(), keys.end(), key);
    if (k == keys.end()) return nullptr;  // nothing cached
    auto index = static_cast<size_t>(k - keys.begin());
    // More keys than values is a content error: that key finds nothing.
    engine::AssetPtr asset = index < values.size() ? ValueAt(index) : nullptr;
    (*lookupDict_)[key] = asset;
    return asset;
}

void GameAssetSet::Add(engine::AssetPtr asset) {
    if (!asset) return;
    // Pads the arrays for entries not yet resolved, so that the new asset lands at the index of
    // its own key.
    objects_.resize(values.size());
    resolved_.resize(values.size(), false);
    keys.push_back(asset->name());
    values.emplace_back();
    objects_.push_back(std::move(asset));
    resolved_.push_back(true);
}

void GameAssetSet::GetKeyFromValue() {
    std::vector<std::string> names;
    for (size_t i = 0; i < values.size(); ++i) {
        engine::AssetPtr asset = i < objects_.size() ? objects_[i] : nullptr;
        names.push_back(asset ? asset->name() : std::string());
    }
    keys = std::move(names);
}

void GameAssetSet::FreeData() {
    // All three go together: a resolved flag left behind would keep its path from being resolved
    // again.
    lookupDict_.reset();
    objects_.clear();
    resolved_.clear();
}

}  // namespace plyfold
