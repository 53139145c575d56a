#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Sprite.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace plyfold {

// Content that maps string keys to assets: each animal, habitat, paint tool and exploration area
// has one (its icons and its object template), and the shared sets of the folder "Common" map ids
// to icons. Entry i of `keys` names entry i of `values`. Stored as JSON with the values as content
// paths ({"keys": ["icon"], "values": ["UI/Icon/habitat01"]}); an entry is resolved and cached the
// first time it is asked for.
class GameAssetSet : public engine::Asset {
public:
    // A value: its content path and, once resolved, the asset (none when the path names none).
    struct Value {
        std::string path;
        engine::AssetPtr asset;
        bool resolved = false;
    };

    std::vector<std::string> keys;
    std::vector<Value> values;

    GameAssetSet() = default;
    explicit GameAssetSet(std::string name) : engine::Asset(std::move(name)) {}
    // nullptr (and a warning) for bytes that are not the stored form.
    static std::shared_ptr<GameAssetSet> Parse(std::string name, std::span<const uint8_t> bytes);
    // Makes "GameAssetSet" a content type; called at start-up, repeat calls do nothing.
    static void RegisterAssetType();

    std::string AssetTypeName() const override { return "GameAssetSet"; }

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
    engine::AssetPtr Resolve(Value& value);

    std::unique_ptr<std::map<std::string, engine::AssetPtr>> lookupDict_;
};

}  // namespace plyfold
