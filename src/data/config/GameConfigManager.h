#pragma once

#include "animals/config/InteractableConfig.h"
#include "animals/config/InteractionConfig.h"
#include "animals/config/PlyfoldAnimalConfig.h"
#include "animals/config/PlyfoldAnimalVisualConfig.h"
#include "app/AppConfig.h"
#include "data/GameJsonSerializationSettings.h"
#include "data/config/ConfigAssetReader.h"
#include "data/config/ConfigRecordMap.h"
#include "data/config/DataAsset.h"
#include "data/config/LazyGameConfig.h"
#include "data/config/LazyGameConfigBase.h"
#include "economy/config/AchievementConfig.h"
#include "economy/config/AttributeEffectConfig.h"
#include "economy/config/CurrencyConfig.h"
#include "economy/config/DailyRewardConfig.h"
#include "economy/config/EventMissionConfig.h"
#include "economy/config/GachaAnimalEffectLevelTableConfig.h"
#include "economy/config/GachaConfig.h"
#include "economy/config/GachaPullConfig.h"
#include "economy/config/GameFormulaConfig.h"
#include "economy/config/IAPConfig.h"
#include "economy/config/PowerupRewardConfig.h"
#include "economy/config/QuestConfig.h"
#include "economy/config/RecipeConfig.h"
#include "economy/config/ResearchConfig.h"
#include "economy/config/ResearchSequenceConfig.h"
#include "economy/config/ShopPackageConfig.h"
#include "economy/config/ShopPackageVisualSetupConfig.h"
#include "economy/config/UnlockConditionConfig.h"
#include "economy/config/VirtualItemConfig.h"
#include "foundation/PlainSingleton.h"
#include "modes/config/DecoConfig.h"
#include "modes/config/ScratchTicketConfig.h"
#include "painting/config/AnimalEquipmentConfig.h"
#include "painting/config/PaintToolConfig.h"
#include "world/config/BoxConfig.h"
#include "world/config/CollectableConfig.h"
#include "world/config/ExplorationAnimalLevelTableConfig.h"
#include "world/config/ExplorationAreaConfig.h"
#include "world/config/ExplorationOptionConfig.h"
#include "world/config/HabitatConfig.h"
#include "world/config/HabitatMultiplierConfig.h"
#include "world/config/HabitatVisualConfig.h"
#include "world/config/IslandConfig.h"
#include "world/config/ItemConfig.h"
#include "world/config/ItemTypeConfig.h"
#include "world/config/MaterialBoxConfig.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace plyfold {

// Holder of every configuration table and of the two single records. Tables load on first use
// from the built-in resources at "GameData/" + table name + "/" + record type + "Asset" and are
// then kept; a feature reaches a record through a table field and the record's id:
//
//     const HabitatConfig* habitat = GameConfigManager::Instance().habitatConfig["habitat_1"];
//
// Records are read-only after loading, except the tuning record, which remote configuration
// overwrites at start-up. Main thread only.
class GameConfigManager : public PlainSingleton<GameConfigManager> {
public:
    template <class T>
    using LazyGameConfig = plyfold::LazyGameConfig<T>;

    // The resource folder of all tables.
    static constexpr std::string_view GameDataFolderPath = "GameData/";

    GameConfigManager();
    ~GameConfigManager() override;

    LazyGameConfig<HabitatConfig> habitatConfig;
    LazyGameConfig<HabitatVisualConfig> habitatVisualConfig;
    LazyGameConfig<HabitatMultiplierConfig> habitatMultiplierConfig;
    LazyGameConfig<PlyfoldAnimalConfig> plyfoldAnimalConfig;
    LazyGameConfig<PlyfoldAnimalVisualConfig> plyfoldAnimalVisualConfig;
    LazyGameConfig<AttributeEffectConfig> attributeEffectConfig;
    LazyGameConfig<GachaAnimalEffectLevelTableConfig> gachaAnimalEffectLevelTableConfig;
    LazyGameConfig<UnlockConditionConfig> unlockConditionConfig;
    LazyGameConfig<ResearchConfig> researchConfig;
    LazyGameConfig<ResearchSequenceConfig> researchSequenceConfig;
    LazyGameConfig<GachaConfig> gachaConfig;
    LazyGameConfig<GachaPullConfig> gachaPullConfig;
    LazyGameConfig<CurrencyConfig> currencyConfig;
    LazyGameConfig<PowerupRewardConfig> powerupRewardConfig;
    LazyGameConfig<AchievementConfig> achievementConfig;
    LazyGameConfig<QuestConfig> questConfig;
    LazyGameConfig<ItemConfig> itemConfig;
    LazyGameConfig<ItemTypeConfig> itemTypeConfig;
    LazyGameConfig<RecipeConfig> recipeConfig;
    LazyGameConfig<DecoConfig> decoConfig;
    LazyGameConfig<MaterialBoxConfig> materialBoxConfig;
    LazyGameConfig<ShopPackageConfig> shopPackageConfig;
    LazyGameConfig<IAPConfig> iapConfig;
    LazyGameConfig<ShopPackageVisualSetupConfig> shopPackageVisualSetupConfig;
    LazyGameConfig<VirtualItemConfig> virtualItemConfig;
    LazyGameConfig<InteractableConfig> interactableConfig;
    LazyGameConfig<InteractionConfig> interactionConfig;
    LazyGameConfig<IslandConfig> islandConfig;
    LazyGameConfig<BoxConfig> boxConfig;
    LazyGameConfig<DailyRewardConfig> dailyRewardConfig;
    LazyGameConfig<EventMissionConfig> eventMissionConfig;
    LazyGameConfig<ExplorationAreaConfig> explorationConfig;
    LazyGameConfig<ExplorationOptionConfig> explorationOptionConfig;
    LazyGameConfig<ExplorationAnimalLevelTableConfig> explorationAnimalLevelTableConfig;
    LazyGameConfig<PaintToolConfig> paintToolConfig;
    LazyGameConfig<AnimalEquipmentConfig> animalEquipmentConfig;
    LazyGameConfig<CollectableConfig> collectableConfig;
    LazyGameConfig<ScratchTicketConfig> scratchTicketConfig;

    // The single global tuning record: the first record of the table "GameFormulaConfig", loaded on
    // first read and kept, so that the overwrites of remote configuration reach every reader. A
    // missing or unreadable table throws to the reader; an empty one gives none (read again next time).
    GameFormulaConfig* gameFormulaConfig();
    // The single record of application links, the first of the table "AppConfig"; fails as above.
    const AppConfig* appConfig();

    // Loads the table asset of record type T from the folder `path` and returns its map. Throws when
    // the asset is missing or cannot be read, or when two records share a name.
    template <class T>
    static std::shared_ptr<const ConfigRecordMap<T>> LoadConfigAsset(const std::string& path);

    // The settings for configuration JSON (the remote configuration that fills the tuning record).
    static const engine::json::JsonSettings& gameConfigSerializeSettings() {
        return GameJsonSerializationSettings::GameConfigJsonSerializationSettings();
    }

    // Loads the tables of the preload list now. The list is empty: every table loads at first use.
    void Preload();

private:
    // "GameData/" joined with the table name and the record type's name + "Asset".
    static std::string ResourcePath(const std::string& table, const std::type_info& recordType);
    // Throws engine::IOException when there is no such resource.
    static std::string LoadResourceText(const std::string& resourcePath);

    std::shared_ptr<GameFormulaConfig> _gameFormulaConfig;
    std::shared_ptr<AppConfig> _appConfig;
    std::vector<LazyGameConfigBase*> preloadList_;
};

template <class T>
std::shared_ptr<const ConfigRecordMap<T>> GameConfigManager::LoadConfigAsset(const std::string& path) {
    auto asset = std::make_shared<DataAsset<T>>();
    ConfigAssetReader::Read(LoadResourceText(ResourcePath(path, typeid(T))), *asset);
    asset->Initialize();
    // The map keeps its asset, and with it every record, alive.
    return std::shared_ptr<const ConfigRecordMap<T>>(asset, &asset->dictionary());
}

}  // namespace plyfold
