/*
 * Turns ids into bundle paths and loads sprites, atlases and asset sets through one helper that
 * answers null instead of throwing. The icon getters mostly try an entry of a shared "Common" set
 * first and then fall back to LoadIcon or a default entry. Three maps cache results under
 * different rules: sets only when found, icons also when missing, atlases until they are unloaded.
 * The manager also answers the engine's atlas requests from start-up until Teardown.
 */
#include "app/UIResourceManager.h"

#include "app/bundles/AssetBundleManager.h"
#include "data/config/GameConfigManager.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "foundation/EnumExtensions.h"

#include <optional>

namespace plyfold {

// The other loads here go through this helper, so a standard exception from the bundle manager
// reaches callers as a plain null.
template <class T>
std::shared_ptr<T> UIResourceManager::Load(const std::string& path) {
    try {
        return AssetBundleManager::Instance().LoadAsset<T>(path);
    } catch (const std::exception&) {
        return nullptr;  // a path that names no bundle
    }
}

void UIResourceManager::SingletonInitialize() {
    Singleton::SingletonInitialize();
    // The asset types are registered before the atlas handlers are added, so a request can already
    // be met when it comes in.
    GameAssetSet::RegisterAssetType();
    engine::SpriteAtlas::RegisterAssetType();
    engine::Ref<UIResourceManager> self(this);
    requestToken_ = engine::SpriteAtlasManager::atlasRequested().Add(
        [self](const std::string& tag, const engine::SpriteAtlasManager::AtlasCallback& callback) {
            if (self) self->RequestAtlas(tag, callback);
        },
        "UIResourceManager.RequestAtlas");
    registeredToken_ = engine::SpriteAtlasManager::atlasRegistered().Add(
        [self](const std::shared_ptr<engine::SpriteAtlas>& atlas) {
            if (self) self->AtlasRegistered(atlas);
        },
        "UIResourceManager.AtlasRegistered");
}

void UIResourceManager::Teardown() {
    // Both handlers live in engine-wide lists, so they are taken out by their tokens here.
    engine::SpriteAtlasManager::atlasRequested().Remove(requestToken_);
    engine::SpriteAtlasManager::atlasRegistered().Remove(registeredToken_);
}

std::shared_ptr<GameAssetSet> UIResourceManager::LoadAssetSet(const std::string& assetId, const std::string& folder,
                                                              bool fallBack) {
    // An empty id means no set at all; it does not fall back to the default one.
    if (assetId.empty()) return nullptr;
    // Folder "Habitat" and id "forest" give the key "Habitat/forest" and the path
    // "GameAssetSet/Habitat/forest". With the folder in the key, equal ids in two folders stay
    // apart.
    const std::string cacheKey = folder + "/" + assetId;
    if (auto it = loadedAssetSetDictionary.find(cacheKey); it != loadedAssetSetDictionary.end()) return it->second;
    // Only a set that was found is stored, under its own id. The default set is fetched by a
    // second call with fallBack off, so a folder without one ends in none and not in endless
    // recursion.
    if (auto set = Load<GameAssetSet>("GameAssetSet/" + cacheKey)) {
        loadedAssetSetDictionary[cacheKey] = set;
        return set;
    }
    // Not cached: a later request tries the bundle again before falling back.
    if (fallBack && assetId != "default") return LoadAssetSet("default", folder, false);
    return nullptr;
}

// A missing set falls back to the "default" set of "Common", and the key is then looked up there.
std::shared_ptr<engine::Sprite> UIResourceManager::CommonSprite(const std::string& setId, const std::string& key) {
    auto set = LoadGameAssetSet(setId, "Common");
    return set ? set->Get<engine::Sprite>(key) : nullptr;
}

std::shared_ptr<engine::Sprite> UIResourceManager::LoadIcon(const std::string& assetId) {
    if (assetId.empty()) return nullptr;
    // Asked before the shared set, so an id remembered as missing answers none at once, without
    // another look anywhere.
    if (auto it = loadedSpriteDictionary.find(assetId); it != loadedSpriteDictionary.end()) return it->second;
    // A hit is returned without being stored here, as the set it comes from is cached already.
    if (auto sprite = CommonSprite("ui_icons", assetId)) return sprite;
    auto sprite = LoadSprite("UI/Icon/" + assetId);
    if (!sprite) engine::Log::Warning("LoadSprite null:UI/Icon/" + assetId);
    // Stored even when null, which spares a missing icon a bundle lookup and its warnings on each
    // request.
    loadedSpriteDictionary[assetId] = sprite;
    return sprite;
}

std::shared_ptr<engine::Sprite> UIResourceManager::LoadSprite(const std::string& path) {
    auto sprite = Load<engine::Sprite>(path);
    if (!sprite) engine::Log::Warning("LoadSprite null:" + path);
    return sprite;
}

std::shared_ptr<engine::SpriteAtlas> UIResourceManager::LoadSpriteAtlas(const std::string& tag) {
    const std::string path = "SpriteAtlas/" + tag;
    if (auto it = spriteAtlasDict.find(tag); it != spriteAtlasDict.end()) {
        // An atlas can be unloaded while this map still holds it, so a present entry is not
        // enough. A null or unloaded one is dropped and loaded again below.
        if (it->second && !it->second->IsUnloaded()) return it->second;
        spriteAtlasDict.erase(it);
    }
    auto atlas = Load<engine::SpriteAtlas>(path);
    spriteAtlasDict[tag] = atlas;
    engine::Log::Info(engine::Format("[UIResourceManager] LoadSpriteAtlas {0} : {1}", path, atlas ? "True" : "False"));
    return atlas;
}

std::shared_ptr<engine::Sprite> UIResourceManager::LoadSpriteInSpriteAtlas(const std::string& assetId,
                                                                           const std::string& tag) {
    auto atlas = LoadSpriteAtlas(tag);
    return atlas ? atlas->GetSprite(assetId) : nullptr;
}

// "icon_main/shop/star" gives the tag "icon_main" and the sprite "star"; the middle part is
// ignored. Without a slash the whole string serves as both.
std::shared_ptr<engine::Sprite> UIResourceManager::LoadSpriteInSpriteAtlas(const std::string& path) {
    const auto first = path.find('/');
    const auto last = path.rfind('/');
    const std::string tag = first == std::string::npos ? path : path.substr(0, first);
    const std::string name = last == std::string::npos ? path : path.substr(last + 1);
    return LoadSpriteInSpriteAtlas(name, tag);
}

std::shared_ptr<engine::Sprite> UIResourceManager::GetCurrencyIcon(const std::string& currencyKey) {
    // The shared "currency" set overrides the general icon of the same key.
    if (auto sprite = CommonSprite("currency", currencyKey)) return sprite;
    return LoadIcon(currencyKey);
}

std::shared_ptr<engine::Sprite> UIResourceManager::GetCurrencyIcon(CurrencyKeysEnum currencyKey) {
    // The member's name is the key, so the names in the enum must match the currency keys of the
    // content.
    return GetCurrencyIcon(engine::Enum::GetName(currencyKey));
}

std::shared_ptr<engine::Sprite> UIResourceManager::GetDecoIcon(const std::string& assetId) {
    // Unlike the other getters, this one ends in the set's "default" entry and never reaches
    // LoadIcon.
    if (auto sprite = CommonSprite("decoIcon", assetId)) return sprite;
    return CommonSprite("decoIcon", "default");
}

std::shared_ptr<engine::Sprite> UIResourceManager::GetShopPackageIcon(const std::string& packageId) {
    if (auto sprite = CommonSprite("shopPackage", packageId)) return sprite;
    return LoadIcon(packageId);
}

std::shared_ptr<engine::Sprite> UIResourceManager::GetResearchIcon(const std::string& iconId) {
    return LoadSpriteInSpriteAtlas(iconId, "icon_main");
}

namespace {

// The card currencies: keys that start with the prefix of the currency record "PLYFOLD_CARD";
// the rest of the key is the card's animal configuration id.
std::optional<std::string> CardAnimalId(const std::string& currencyKey) {
    const CurrencyConfig* cards = GameConfigManager::Instance().currencyConfig["PLYFOLD_CARD"];
    // Every string starts with an empty prefix, so without that test all currencies would pass for
    // cards. With a prefix of "CARD_", the key "CARD_fox" gives "fox".
    if (!cards || cards->prefix.empty() || !currencyKey.starts_with(cards->prefix)) return std::nullopt;
    return currencyKey.substr(cards->prefix.size());
}

}  // namespace

std::shared_ptr<engine::Sprite> UIResourceManager::AnimalIcon(const std::string& animalConfigId) {
    // The id names a configuration record, whose asset id then picks the set; an unknown id gives
    // none.
    const PlyfoldAnimalConfig* animal = GameConfigManager::Instance().plyfoldAnimalConfig[animalConfigId];
    if (!animal) return nullptr;
    auto set = LoadPlyfoldAssetSet(animal->assetId());
    return set ? set->icon() : nullptr;
}

std::shared_ptr<engine::Sprite> UIResourceManager::GetVirtualItemIcon(VirtualItemType type, const std::string& metadata) {
    auto& config = GameConfigManager::Instance();
    switch (type) {
        case VirtualItemType::Currency:
            // A key with the card prefix is settled here: if its animal is unknown the answer is
            // none, not the currency icon.
            if (auto animalId = CardAnimalId(metadata)) return AnimalIcon(*animalId);
            return GetCurrencyIcon(metadata);
        case VirtualItemType::Animal: return AnimalIcon(metadata);
        // The two token types show a fixed currency icon and ignore the metadata.
        case VirtualItemType::TimeToken: return GetCurrencyIcon(CurrencyKeysEnum::COIN);
        case VirtualItemType::HeartToken: return GetCurrencyIcon(CurrencyKeysEnum::HEART);
        case VirtualItemType::Deco: {
            // The metadata is a configuration id, and a decoration without a record gets none, not
            // the default icon.
            const DecoConfig* deco = config.decoConfig[metadata];
            return deco ? GetDecoIcon(deco->assetId) : nullptr;
        }
        case VirtualItemType::PaintTool: {
            const PaintToolConfig* tool = config.paintToolConfig[metadata];
            if (!tool) return nullptr;
            // Equipment takes its icon from an asset set, paper and stickers are sprites of their
            // own; all three use the record's id.
            switch (tool->type) {
                case PaintToolType::Equipment: {
                    auto set = LoadEquipmentAssetSet(tool->id);
                    return set ? set->icon() : nullptr;
                }
                // Straight from the bundles, not cached.
                case PaintToolType::Paper: return Load<engine::Sprite>("Textures/PaperPattern/" + tool->id);
                case PaintToolType::Sticker: return Load<engine::Sprite>("Textures/Sticker/" + tool->id);
            }
            break;  // any other kind: as the other item types
        }
        case VirtualItemType::Effect: return LoadIcon(metadata);
        default: break;
    }
    // Reached by the types without a case of their own, and by paint tools of another kind.
    if (auto sprite = CommonSprite("virtualItem", metadata)) return sprite;
    return LoadIcon(metadata);
}

std::shared_ptr<engine::Sprite> UIResourceManager::GetVirtualItemCostTypeIcon(VirtualItemCostType type,
                                                                              const std::string& metadata) {
    // No configuration lookup here, unlike AnimalIcon: the metadata goes straight into the set's
    // path.
    if (type == VirtualItemCostType::Animal) {
        auto set = LoadPlyfoldAssetSet(metadata);
        return set ? set->icon() : nullptr;
    }
    if (type == VirtualItemCostType::Currency) return GetCurrencyIcon(metadata);
    // Named after the cost type; a value that is no single member has no name and no entry.
    if (auto name = EnumExtensions::GetName(type))
        if (auto sprite = CommonSprite("virtualItem", *name)) return sprite;
    return LoadIcon(metadata);
}

std::shared_ptr<engine::Sprite> UIResourceManager::GetPowerupRewardIcon(const std::string& powerupRewardId) {
    // The reward's icon field is an icon id, so it gets the caching and fallback of LoadIcon.
    const PowerupRewardConfig* reward = GameConfigManager::Instance().powerupRewardConfig[powerupRewardId];
    return reward ? LoadIcon(reward->icon) : nullptr;
}

std::shared_ptr<engine::Sprite> UIResourceManager::GetUnlockConditionIcon(const std::string& conditionId) {
    auto& config = GameConfigManager::Instance();
    const UnlockConditionConfig* condition = config.unlockConditionConfig[conditionId];
    if (!condition) return nullptr;
    // These five habitat conditions differ in what they count, but each names its habitat in
    // targetId, so one branch serves them.
    switch (condition->type) {
        case UnlockConditionType::HabitatLevel:
        case UnlockConditionType::HabitatEvoCount:
        case UnlockConditionType::HabitatEvoLevel:
        case UnlockConditionType::HabitatUpgradeCount:
        case UnlockConditionType::HabitatUnlockCount: {
            const HabitatConfig* habitat = config.habitatConfig[condition->targetId];
            if (!habitat) return nullptr;
            auto set = LoadHabitatAssetSet(habitat->assetId());
            return set ? set->icon() : nullptr;
        }
        default: return nullptr;
    }
}

void UIResourceManager::RequestAtlas(const std::string& tag, const engine::SpriteAtlasManager::AtlasCallback& callback) {
    engine::Log::Info(engine::Format("[UIResourceManager] RequestAtlas {0}.", tag));
    auto atlas = LoadSpriteAtlas(tag);
    // Called with null too when the atlas could not be loaded, so the requester gets an answer
    // either way.
    if (callback) callback(atlas);
}

void UIResourceManager::AtlasRegistered(const std::shared_ptr<engine::SpriteAtlas>& atlas) {
    // Only logs; the atlas was put in the cache by LoadSpriteAtlas if it came from here. A null
    // atlas is logged with an empty name.
    engine::Log::Info(engine::Format("[UIResourceManager] Registered {0}.", atlas ? atlas->name() : std::string()));
}

}  // namespace plyfold
