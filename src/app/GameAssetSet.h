#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Sprite.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plyfold {

// A data asset that maps string keys to assets: each animal, habitat, paint tool and exploration
// area has one (its icons and its object template), and the shared sets of the folder "Common" map
// ids to icons. Entry i of `keys` names entry i of `values`; the values are stored as content paths
// ({"keys": ["icon"], "values": ["UI/Icon/habitat01"]}) and each is resolved and cached the first
// time its key is asked for.
class GameAssetSet : public engine::AssetObject {
public:
    std::vector<std::string> keys;
    // Content paths; an entry added in code has an empty path and its asset at hand.
    std::vector<std::string> values;

    GameAssetSet() = default;
    GameAssetSet(GameAssetSet&&) noexcept = default;
    GameAssetSet& operator=(GameAssetSet&&) noexcept = default;
    ~GameAssetSet() override;

    // Registers the type with the content's data-asset types; repeat calls do nothing.
    static void RegisterAssetType();

    template <class V>
    void Fields(V& v) {
        v.Field("keys", keys);
        v.Field("values", values);
    }

    // The entry of the key if it is a T; none otherwise (also for a key the set lacks).
    template <class T>
    std::shared_ptr<T> Get(const std::string& key) {
        return std::dynamic_pointer_cast<T>(GetAsset(key));
    }
    std::shared_ptr<engine::Sprite> icon() { return Get<engine::Sprite>("icon"); }
    std::shared_ptr<engine::Sprite> upgradeIcon() { return Get<engine::Sprite>("upgradeIcon"); }
    std::shared_ptr<engine::Sprite> evolveIcon() { return Get<engine::Sprite>("evolveIcon"); }
    // The entry "template".
    std::shared_ptr<engine::ObjectTemplate> Template() { return Get<engine::ObjectTemplate>("template"); }

    // Authoring: appends the asset under its name.
    void Add(engine::AssetPtr asset);
    // Authoring: the keys become the names of the values, in order.
    void GetKeyFromValue();

protected:
    void FreeData() override;

private:
    engine::AssetPtr GetAsset(const std::string& key);
    // The asset of value i: the one at hand, else the one its path names (looked up once).
    engine::AssetPtr ValueAt(size_t i);

    std::vector<engine::AssetPtr> objects_;
    std::vector<bool> resolved_;
    std::unique_ptr<std::map<std::string, engine::AssetPtr>> lookupDict_;
};

}  // namespace plyfold
