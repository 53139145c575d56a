#include "world/PlyfoldHabitatController.h"

#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "world/PlyfoldIsland.h"

#include <algorithm>

namespace plyfold {

namespace {
using Record = std::shared_ptr<HabitatCurrencyGeneratorData>;

const HabitatConfig* ConfigOf(const Record& record) { return record ? record->config() : nullptr; }
}  // namespace

PlyfoldHabitatController::Habitats& PlyfoldHabitatController::habitatData() {
    return GameSaveManager::Instance().gameSave->habitatData.habitats;
}

void PlyfoldHabitatController::Initialize() {
    disposable.Add(habitatData().ObserveAdd().Subscribe(
        [this](const engine::rx::DictionaryAddEvent<std::string, Record>& added) { OnAddHabitat(added.key, added.value); }));

    LastHabitatIndex = 0;
    for (const auto& entry : habitatData())
        if (const HabitatConfig* config = ConfigOf(entry.second)) LastHabitatIndex = std::max(LastHabitatIndex, config->index);

    SetupUnlockedHabitats();
    UpdateUnlockUI(LastHabitatIndex + 1);
}

void PlyfoldHabitatController::SetupUnlockedHabitats() {
    // One island per group of owned habitats, in the order of each group's first member.
    for (const auto& entry : habitatData()) {
        const HabitatConfig* config = ConfigOf(entry.second);
        const IslandConfig* island = config ? config->island() : nullptr;
        if (!island || islandObjects.contains(island->id)) continue;
        islandObjects.Set(island->id, SpawnNewIsland(*island));
    }
    // The saved levels report at once on subscription; they equal the recorded ones, so nothing
    // is presented again for an owned habitat.
    for (const auto& entry : habitatData()) {
        const Record& record = entry.second;
        if (!record) continue;
        habitatLastLevelDict.Set(entry.first, {record->incomeLevel.Value(), record->incomeMultiplierLevel.Value()});
        FollowLevels(record);
    }
}

PlyfoldIsland* PlyfoldHabitatController::SpawnNewIsland(const IslandConfig& config) {
    engine::GameObject* object = engine::GameObject::Create(config.id);
    auto* island = object->AddComponent<PlyfoldIsland>();
    island->islandConfig = &config;
    return island;
}

void PlyfoldHabitatController::OnAddHabitat(const std::string& id, const Record& record) {
    const HabitatConfig* config = ConfigOf(record);
    if (config) {
        LastHabitatIndex = config->index;
        const IslandConfig* island = config->island();
        if (island && !islandObjects.contains(island->id)) islandObjects.Set(island->id, SpawnNewIsland(*island));
    }
    if (record) {
        habitatLastLevelDict.Set(id, {record->incomeLevel.Value(), record->incomeMultiplierLevel.Value()});
        FollowLevels(record);
    }
    UpdateUnlockUI(LastHabitatIndex + 1);
    onAddHabitat.OnNext(id);
}

void PlyfoldHabitatController::FollowLevels(const Record& record) {
    disposable.Add(record->incomeMultiplierLevel.Subscribe([this, record](int32_t) { OnEvolveHabitat(record); }));
}

void PlyfoldHabitatController::OnEvolveHabitat(const Record& record) {
    std::pair<int32_t, int32_t> presented{record->incomeLevel.Value(), record->incomeMultiplierLevel.Value()};
    if (const auto* last = habitatLastLevelDict.find(record->configId)) {
        if (last->second == presented.second) return;
        presented.first = last->first;
    }
    habitatLastLevelDict.Set(record->configId, presented);
    onEvolveHabitatComplete.OnNext(record);
}

PlyfoldIsland* PlyfoldHabitatController::GetPlyfoldIsland(const std::string& islandId) const {
    if (islandId.empty()) return nullptr;
    const engine::Ref<PlyfoldIsland>* found = islandObjects.find(islandId);
    return found ? found->get() : nullptr;
}

std::vector<PlyfoldIsland*> PlyfoldHabitatController::GetAllIslands() const {
    std::vector<PlyfoldIsland*> islands;
    for (const auto& entry : islandObjects)
        if (PlyfoldIsland* island = entry.second.get()) islands.push_back(island);
    return islands;
}

engine::Transform* PlyfoldHabitatController::GetUnlockMarker(int32_t habitatIndex, const HabitatConfig*& config) {
    config = nullptr;
    for (const HabitatConfig& habitat : GameConfigManager::Instance().habitatConfig) {
        if (habitat.index == habitatIndex) {
            config = &habitat;
            break;
        }
    }
    if (!config || !config->available) return nullptr;
    const std::string islandId = config->islandId();
    if (islandId.empty()) return nullptr;

    // The first habitat of its island (lowest index) shows its marker where the island will stand.
    int32_t firstIndex = config->index;
    for (const HabitatConfig& habitat : GameConfigManager::Instance().habitatConfig)
        if (habitat.islandId() == islandId) firstIndex = std::min(firstIndex, habitat.index);
    if (config->index == firstIndex) {
        const IslandConfig* island = config->island();
        if (!island) {
            engine::Log::Error("Island Box is null " + islandId);
            return nullptr;
        }
        return IslandSlotAnchor(*island);
    }
    PlyfoldIsland* island = GetPlyfoldIsland(islandId);
    return island ? island->GetUIUnlockMarker(*config) : nullptr;
}

engine::Transform* PlyfoldHabitatController::IslandSlotAnchor(const IslandConfig& config) {
    if (const engine::Ref<engine::GameObject>* found = slotAnchors_.find(config.id))
        if (engine::GameObject* anchor = found->get()) return &anchor->transform();
    engine::GameObject* anchor = engine::GameObject::Create(config.id + "_ui_create");
    slotAnchors_.Set(config.id, anchor);
    return &anchor->transform();
}

bool PlyfoldHabitatController::HasNextUnlockMarker() {
    const HabitatConfig* config = nullptr;
    return GetUnlockMarker(LastHabitatIndex + 1, config) != nullptr;
}

void PlyfoldHabitatController::UpdateUnlockUI(int32_t nextIndex) {
    const HabitatConfig* config = nullptr;
    engine::Transform* anchor = GetUnlockMarker(nextIndex, config);
    if (anchor && config && !config->islandId().empty()) return;
    if (!config) {
        engine::Log::Info("config is null");
    } else if (config->islandId().empty()) {
        engine::Log::Error("island id is null for habitat " + config->id);
    } else {
        engine::Log::Error("Marker is null for habitat " + config->id);
    }
}

void PlyfoldHabitatController::UpdateUnlockUI() {
    if (LastHabitatIndex >= 0) UpdateUnlockUI(LastHabitatIndex + 1);
}

std::vector<ModelMarkerData> PlyfoldHabitatController::GetHabitatDecoMarkersAtLevel(const HabitatConfig& config,
                                                                                    int32_t level,
                                                                                    PlyfoldIsland* island) {
    (void)config;
    (void)level;
    (void)island;
    return {};
}

void PlyfoldHabitatController::Teardown() {
    disposable.Dispose();
    Singleton<PlyfoldHabitatController>::Teardown();
}

}  // namespace plyfold
