/*
 * Binds each configuration table to a loader keyed by its record type's name, and turns table and
 * type names into resource paths and text. Two configurations stand apart from those tables: their
 * accessors load on first use and keep just the first record.
 */
#include "data/config/GameConfigManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Exception.h"
#include "engine/scene/Object.h"

#include <filesystem>

namespace plyfold {

// Every table is loaded by its record type's name, which is also the name its log lines give.
#define PLYFOLD_CONFIG_TABLE(field, Type) field(#Type, [] { return LoadConfigAsset<Type>(#Type); })

// Each entry passes its field a name and a loader, so itemConfig gets "ItemConfig" and a call to
// LoadConfigAsset<ItemConfig>("ItemConfig"). The name follows the type, not the field:
// explorationConfig loads "ExplorationAreaConfig". Renaming a record type therefore also changes
// the name its table is loaded by.
GameConfigManager::GameConfigManager()
    : PLYFOLD_CONFIG_TABLE(habitatConfig, HabitatConfig),
      PLYFOLD_CONFIG_TABLE(habitatVisualConfig, HabitatVisualConfig),
      PLYFOLD_CONFIG_TABLE(habitatMultiplierConfig, HabitatMultiplierConfig),
      PLYFOLD_CONFIG_TABLE(plyfoldAnimalConfig, PlyfoldAnimalConfig),
      PLYFOLD_CONFIG_TABLE(plyfoldAnimalVisualConfig, PlyfoldAnimalVisualConfig),
      PLYFOLD_CONFIG_TABLE(attributeEffectConfig, AttributeEffectConfig),
      PLYFOLD_CONFIG_TABLE(gachaAnimalEffectLevelTableConfig, GachaAnimalEffectLevelTableConfig),
      PLYFOLD_CONFIG_TABLE(unlockConditionConfig, UnlockConditionConfig),
      PLYFOLD_CONFIG_TABLE(researchConfig, ResearchConfig),
      PLYFOLD_CONFIG_TABLE(researchSequenceConfig, ResearchSequenceConfig),
      PLYFOLD_CONFIG_TABLE(gachaConfig, GachaConfig),
      PLYFOLD_CONFIG_TABLE(gachaPullConfig, GachaPullConfig),
      PLYFOLD_CONFIG_TABLE(currencyConfig, CurrencyConfig),
      PLYFOLD_CONFIG_TABLE(powerupRewardConfig, PowerupRewardConfig),
      PLYFOLD_CONFIG_TABLE(achievementConfig, AchievementConfig),
      PLYFOLD_CONFIG_TABLE(questConfig, QuestConfig),
      PLYFOLD_CONFIG_TABLE(itemConfig, ItemConfig),
      PLYFOLD_CONFIG_TABLE(itemTypeConfig, ItemTypeConfig),
      PLYFOLD_CONFIG_TABLE(recipeConfig, RecipeConfig),
      PLYFOLD_CONFIG_TABLE(decoConfig, DecoConfig),
      PLYFOLD_CONFIG_TABLE(materialBoxConfig, MaterialBoxConfig),
      PLYFOLD_CONFIG_TABLE(shopPackageConfig, ShopPackageConfig),
      PLYFOLD_CONFIG_TABLE(iapConfig, IAPConfig),
      PLYFOLD_CONFIG_TABLE(shopPackageVisualSetupConfig, ShopPackageVisualSetupConfig),
      PLYFOLD_CONFIG_TABLE(virtualItemConfig, VirtualItemConfig),
      PLYFOLD_CONFIG_TABLE(interactableConfig, InteractableConfig),
      PLYFOLD_CONFIG_TABLE(interactionConfig, InteractionConfig),
      PLYFOLD_CONFIG_TABLE(islandConfig, IslandConfig),
      PLYFOLD_CONFIG_TABLE(boxConfig, BoxConfig),
      PLYFOLD_CONFIG_TABLE(dailyRewardConfig, DailyRewardConfig),
      PLYFOLD_CONFIG_TABLE(eventMissionConfig, EventMissionConfig),
      PLYFOLD_CONFIG_TABLE(explorationConfig, ExplorationAreaConfig),
      PLYFOLD_CONFIG_TABLE(explorationOptionConfig, ExplorationOptionConfig),
      PLYFOLD_CONFIG_TABLE(explorationAnimalLevelTableConfig, ExplorationAnimalLevelTableConfig),
      PLYFOLD_CONFIG_TABLE(paintToolConfig, PaintToolConfig),
      PLYFOLD_CONFIG_TABLE(animalEquipmentConfig, AnimalEquipmentConfig),
      PLYFOLD_CONFIG_TABLE(collectableConfig, CollectableConfig),
      PLYFOLD_CONFIG_TABLE(scratchTicketConfig, ScratchTicketConfig) {}

#undef PLYFOLD_CONFIG_TABLE

GameConfigManager::~GameConfigManager() = default;

namespace {

// The first record in stored order, or null when the table is empty. The result shares ownership,
// so the record outlives the map it came from. The map pointer itself must not be null.
template <class T>
std::shared_ptr<T> FirstRecord(const std::shared_ptr<const ConfigRecordMap<T>>& map) {
    return map->empty() ? nullptr : map->at_index(0).second;
}

}  // namespace

// The manager keeps ownership; callers get a plain pointer, which is null when the table has no
// records. A null result is not remembered, so the next call loads the table again.
GameFormulaConfig* GameConfigManager::gameFormulaConfig() {
    if (!_gameFormulaConfig)
        _gameFormulaConfig = FirstRecord(LoadConfigAsset<GameFormulaConfig>("GameFormulaConfig"));
    return _gameFormulaConfig.get();
}

const AppConfig* GameConfigManager::appConfig() {
    // Caches like gameFormulaConfig, including the repeated load while the table is empty.
    if (!_appConfig) _appConfig = FirstRecord(LoadConfigAsset<AppConfig>("AppConfig"));
    return _appConfig.get();
}

void GameConfigManager::Preload() {
    // Goes in list order, and an exception from one table keeps the later ones from being
    // preloaded. The two single-record configurations are not lazy tables and still wait for their
    // first use.
    for (LazyGameConfigBase* table : preloadList_) table->Preload();
}

std::string GameConfigManager::ResourcePath(const std::string& table, const std::type_info& recordType) {
    std::string typeName = engine::DemangledTypeName(recordType.name());
    // Drops everything up to the last dot, so "plyfold.ItemConfig" would become "ItemConfig"; a
    // name without a dot stays whole.
    if (size_t dot = typeName.rfind('.'); dot != std::string::npos) typeName.erase(0, dot + 1);
    // The suffix is added after the path is joined, so it extends the last part instead of adding
    // another: table "ItemConfig" with type ItemConfig ends in "ItemConfig/ItemConfigAsset".
    // generic_string gives forward slashes on every platform.
    return (std::filesystem::path(GameDataFolderPath) / table / typeName).generic_string() + "Asset";
}

std::string GameConfigManager::LoadResourceText(const std::string& resourcePath) {
    std::optional<std::string> text = engine::Resources::LoadText(resourcePath);
    // Tests only whether the asset was found: one that exists but is empty passes, and its empty
    // text goes to the caller.
    if (!text) throw engine::IOException("Configuration asset not found: " + resourcePath);
    return std::move(*text);
}

}  // namespace plyfold
