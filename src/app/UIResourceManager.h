#pragma once

#include "app/GameAssetSet.h"
#include "economy/config/VirtualItemCostType.h"
#include "economy/config/VirtualItemType.h"
#include "engine/assets/Sprite.h"
#include "engine/core/EnumInfo.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/SpriteAtlasManager.h"
#include "foundation/Singleton.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace plyfold {

// The one place the UI gets its icons, sprite atlases and asset sets: ids become content-bundle
// paths, what was loaded is cached for the life of the main scene, and each kind of icon has a
// fixed fallback order. Every lookup answers none rather than failing. Main thread.
class UIResourceManager : public Singleton<UIResourceManager> {
public:
    enum class CurrencyKeysEnum : int32_t { COIN = 0, HEART = 1, RESEARCHPOINT = 2, GEM = 3 };

    // By tag; an entry may hold none (looked for again on the next request).
    std::map<std::string, std::shared_ptr<engine::SpriteAtlas>> spriteAtlasDict;
    // By icon id; an icon looked for and not found is remembered as none.
    std::map<std::string, std::shared_ptr<engine::Sprite>> loadedSpriteDictionary;
    // By folder + "/" + id; only sets that were found.
    std::map<std::string, std::shared_ptr<GameAssetSet>> loadedAssetSetDictionary;

    void SingletonInitialize() override;

    // The set "GameAssetSet/<folder>/<id>", else the folder's "default" set (tried once).
    template <class T = GameAssetSet>
    std::shared_ptr<T> LoadGameAssetSet(const std::string& assetId, const std::string& folder) {
        return std::dynamic_pointer_cast<T>(LoadAssetSet(assetId, folder, true));
    }
    std::shared_ptr<GameAssetSet> LoadPlyfoldAssetSet(const std::string& assetId) { return LoadGameAssetSet(assetId, "Plyfold"); }
    std::shared_ptr<GameAssetSet> LoadHabitatAssetSet(const std::string& assetId) { return LoadGameAssetSet(assetId, "Habitat"); }
    std::shared_ptr<GameAssetSet> LoadEquipmentAssetSet(const std::string& assetId) { return LoadGameAssetSet(assetId, "Equipment"); }
    std::shared_ptr<GameAssetSet> LoadExplorationAreaAssetSet(const std::string& assetId) {
        return LoadGameAssetSet(assetId, "ExplorationArea");
    }

    // An entry of the shared icon set, else the sprite "UI/Icon/<id>" (cached, also when missing).
    std::shared_ptr<engine::Sprite> LoadIcon(const std::string& assetId);
    // A sprite by its full content path; not cached.
    std::shared_ptr<engine::Sprite> LoadSprite(const std::string& path);
    std::shared_ptr<engine::SpriteAtlas> LoadSpriteAtlas(const std::string& tag);
    std::shared_ptr<engine::Sprite> LoadSpriteInSpriteAtlas(const std::string& assetId, const std::string& tag);
    // "tag/.../name": the atlas from the part before the first "/", the sprite after the last.
    std::shared_ptr<engine::Sprite> LoadSpriteInSpriteAtlas(const std::string& path);

    std::shared_ptr<engine::Sprite> GetCurrencyIcon(const std::string& currencyKey);
    std::shared_ptr<engine::Sprite> GetCurrencyIcon(CurrencyKeysEnum currencyKey);
    std::shared_ptr<engine::Sprite> GetDecoIcon(const std::string& assetId);
    std::shared_ptr<engine::Sprite> GetShopPackageIcon(const std::string& packageId);
    std::shared_ptr<engine::Sprite> GetResearchIcon(const std::string& iconId);
    // The icon of a reward record by its type and metadata (a currency key, a configuration id).
    std::shared_ptr<engine::Sprite> GetVirtualItemIcon(VirtualItemType type, const std::string& metadata);
    // The icon of a price; for animals the metadata is the asset id itself.
    std::shared_ptr<engine::Sprite> GetVirtualItemCostTypeIcon(VirtualItemCostType type, const std::string& metadata);
    std::shared_ptr<engine::Sprite> GetPowerupRewardIcon(const std::string& powerupRewardId);
    // The target habitat's icon for the habitat conditions; none for every other condition.
    std::shared_ptr<engine::Sprite> GetUnlockConditionIcon(const std::string& conditionId);

    // The engine's late binding of atlases.
    void RequestAtlas(const std::string& tag, const engine::SpriteAtlasManager::AtlasCallback& callback);
    void AtlasRegistered(const std::shared_ptr<engine::SpriteAtlas>& atlas);

protected:
    void Teardown() override;

private:
    std::shared_ptr<GameAssetSet> LoadAssetSet(const std::string& assetId, const std::string& folder, bool fallBack);
    // A sprite entry of a set of the folder "Common"; none when the set or the entry is missing.
    std::shared_ptr<engine::Sprite> CommonSprite(const std::string& setId, const std::string& key);
    std::shared_ptr<engine::Sprite> AnimalIcon(const std::string& animalConfigId);
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path);

    uint64_t requestToken_ = 0;
    uint64_t registeredToken_ = 0;
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::UIResourceManager::CurrencyKeysEnum, COIN, HEART, RESEARCHPOINT, GEM)
