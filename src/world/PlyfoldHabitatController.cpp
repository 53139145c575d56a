/*
 * Keeps the islands in the world in step with the habitat records of the save: it restores the
 * unlocked ones at start and presents unlocks, level-ups and evolutions as the records change.
 * Initialize spawns boxes before islands, because an island is parented to a marker on its box's
 * landmark. Record changes arrive through subscriptions held in disposable_, and
 * habitatLastLevelDict holds the last levels handled, so a call with an unchanged value presents
 * nothing. Unlock and evolution both register deco rewards and the props modifier before starting
 * a tween sequence that moves the camera and unfolds the island. LastHabitatIndex decides which
 * boxes must stand and which unlock marker is offered next.
 */
#include "world/PlyfoldHabitatController.h"

#include "app/ObjectPoolManager.h"
#include "app/audio/PlaySFX.h"
#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/physics/MeshCollider.h"
#include "engine/core/Log.h"
#include "engine/model/Model.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "screens/GameView.h"
#include "screens/GameViewController.h"
#include "screens/HabitatCoinGeneratorPanel.h"
#include "screens/HabitatUnlockPanel.h"
#include "screens/PopupViewController.h"
#include "tutorial/TutorialManager.h"
#include "ui/ViewManager.h"
#include "world/CreatePropsEventData.h"
#include "world/FoldClips.h"
#include "world/HabitatCurrencyGenerator.h"
#include "world/ModelMarkerDataHolder.h"
#include "world/PlyfoldBox.h"
#include "world/PlyfoldBoxManager.h"
#include "world/PlyfoldHabitatPropsLoader.h"
#include "world/PlyfoldIsland.h"
#include "world/PlyfoldLandmark.h"
#include "world/PlyfoldVFXManager.h"
#include "world/SimulationController.h"
#include "world/WorldCameraMoves.h"
#include "world/WorldContent.h"
#include "world/config/BoxConfig.h"
#include "world/config/HabitatConfig.h"
#include "world/config/IslandConfig.h"

#include <algorithm>

namespace plyfold {
namespace {

constexpr const char* kTag = "[PlyfoldHabitatController] ";

// Null until the save manager and its save both exist. The pointer leads into the current save, so
// callers fetch it again at each use instead of keeping it.
HabitatDataCollection* HabitatSection() {
    if (!GameSaveManager::Exists() || !GameSaveManager::Instance().gameSave) return nullptr;
    return &GameSaveManager::Instance().gameSave->habitatData;
}

// A linear scan by the index field, not by table position; the first of equal indexes wins. Null
// is an ordinary result, for instance for the index after the last habitat.
const HabitatConfig* HabitatByIndex(int32_t index) {
    for (const HabitatConfig& habitat : GameConfigManager::Instance().habitatConfig)
        if (habitat.index == index) return &habitat;
    return nullptr;
}

// The island's template; an island given as its model alone gets the island's parts around it:
// the model carries the landscape, the marker objects and the fold clips, and the island its own
// sound player with the fold it plays as it unfolds.
std::shared_ptr<engine::ObjectTemplate> IslandTemplate(const IslandConfig& island) {
    const std::string& path = island.templatePath;
    // The asset's type decides: anything that does not load as a model is taken to be a complete
    // template.
    if (!std::dynamic_pointer_cast<engine::Model>(WorldContent::LoadAsset(path))) return WorldContent::LoadTemplate(path);
    // The suffix gives the wrapper a name different from the path of the model it contains.
    return WorldContent::Wrap(path + "#island", R"({"objects":[{"name":")" + island.id +
                                                    R"(","components":[{"type":"plyfold.PlaySFX","fields":{"sfxSetups":[
          {"name":"fold","clips":["audio/sfx/fold"],"is3D":false}]}},{"type":"plyfold.PlyfoldIsland"}]},
        {"name":"props","parent":0,"components":[{"type":"engine.ModelInstance","fields":{"model":")" +
                                                    path + R"("}},
          {"type":"plyfold.PlyfoldHabitatPropsLoader"},{"type":"plyfold.ModelMarkerDataHolder"}]}]})");
}

// Searched for at each use, so no stale panel pointer is kept here; callers test the result for
// null.
HabitatUnlockPanel* UnlockPanel() { return engine::FindObjectOfType<HabitatUnlockPanel>(true); }

}  // namespace

// A sound player set by reference wins over one found on this object. Both may be missing, so
// playSFX is tested before use.
void PlyfoldHabitatController::OnCreated() {
    Singleton<PlyfoldHabitatController>::OnCreated();
    if (playSFXRef_) playSFX = playSFXRef_.get();
    if (!playSFX) playSFX = gameObject()->GetComponent<PlaySFX>();
}

// Subscriptions and sequence callbacks capture this as a raw pointer, so both must end before the
// controller goes. Kill finds the sequences through the target that OnAddHabitat and
// OnEvolveHabitat set on them.
void PlyfoldHabitatController::Teardown() {
    disposable_.Dispose();
    engine::Tweens::Kill(engine::TweenTarget(this));
}

// Needs a loaded save; without one it logs and leaves the controller without subscriptions or
// islands. The order of the steps matters: the last index first, then boxes, then islands, then
// the unlock marker that may sit on either.
void PlyfoldHabitatController::Initialize() {
    HabitatDataCollection* section = HabitatSection();
    if (!section) {
        engine::Log::Error(std::string(kTag) + "Initialize before the save is loaded");
        return;
    }
    // Reports additions from now on; the habitats already in the save are handled by
    // SetupUnlockedHabitats. The coroutine is started and not waited for.
    disposable_.Add(section->habitats.ObserveAdd().Subscribe([this](const auto& added) {
        OnAddHabitat(added.key, added.value).Forget();
    }));
    LastHabitatIndex = 0;
    // Takes the greatest index, since the records need not be in index order. Records whose config
    // is gone are passed over, and with no usable record the value stays 0, so habitat 1 is
    // offered next.
    for (const auto& [id, record] : section->habitats) {
        const HabitatConfig* config = GameConfigManager::Instance().habitatConfig[id];
        if (config) LastHabitatIndex = std::max(LastHabitatIndex, config->index);
    }
    SpawnNeededBoxes();
    SetupUnlockedHabitats();
    UpdateUnlockUI(LastHabitatIndex + 1);
    PreloadIslands();
}

// Makes the boxes stand up to one past the box of the last unlocked habitat. If that box has index
// 2, boxes 1 and 2 are spawned with false, box 3 with true, and the loop stops at 4. With no such
// box, current is 0 and just box 1 is spawned, with false because of the exception for index 1.
void PlyfoldHabitatController::SpawnNeededBoxes() {
    int32_t current = 0;
    if (const HabitatConfig* last = HabitatByIndex(LastHabitatIndex))
        if (const IslandConfig* island = last->island())
            if (const BoxConfig* box = GameConfigManager::Instance().boxConfig[island->boxId]) current = box->index;
    // Ascending index, equal indexes in table order.
    std::vector<std::pair<size_t, const BoxConfig*>> boxes;
    for (const BoxConfig& box : GameConfigManager::Instance().boxConfig) boxes.emplace_back(boxes.size(), &box);
    // std::sort does not keep the order of equal elements, so the table position stored beside
    // each box breaks ties.
    std::sort(boxes.begin(), boxes.end(), [](const auto& a, const auto& b) {
        return a.second->index != b.second->index ? a.second->index < b.second->index : a.first < b.first;
    });
    auto* manager = PlyfoldBoxManager::Instance();
    if (!manager) return;
    for (const auto& [order, box] : boxes) {
        if (box->index > current + 1) break;
        // Skipping boxes that already stand lets OnAddHabitat call this again after each new
        // island.
        if (manager->boxDict.Find(box->id)) continue;
        manager->SpawnNewBox(box->id, box->index > current && box->index != 1);
    }
}

// Restores the islands in three passes: group the habitats by island, bring each island to its end
// state, then subscribe to the records. The coin display is told about the generators last, once
// the islands are in place.
void PlyfoldHabitatController::SetupUnlockedHabitats() {
    HabitatDataCollection* section = HabitatSection();
    if (!section) return;
    // Habitats grouped by island, the groups in the order of their first habitat.
    engine::OrderedMap<std::string, PlyfoldIsland::HabitatLevelMap> groups;
    for (const auto& [id, record] : section->habitats) {
        const HabitatConfig* config = GameConfigManager::Instance().habitatConfig[id];
        const IslandConfig* island = config ? config->island() : nullptr;
        // A record without a config or an island is left out of the world but stays in the save.
        if (!island || !record) continue;
        if (!groups.contains(island->id)) groups.Add(island->id, {});
        // The level handed to the island is the evolution level, not the income level; upgrades do
        // not change what is unfolded.
        groups.find(island->id)->Set(id, record->incomeMultiplierLevel.Value());
    }
    for (const auto& [islandId, levels] : groups) {
        const IslandConfig* config = GameConfigManager::Instance().islandConfig[islandId];
        if (!config) continue;
        PlyfoldIsland* island = GetPlyfoldIsland(islandId);
        // An island that already stands is reused, so its entry in islandObjects is not replaced
        // by a second copy.
        if (!island) {
            island = SpawnNewIsland(*config);
            if (!island) continue;
            islandObjects.Set(islandId, island);
        }
        // End states at once and no sound: the restore is no presentation.
        island->GetUnlockTween(true, -1, &levels, FoldClips::kInstant, false, true).Complete();
    }
    for (const auto& [id, record] : section->habitats) {
        if (!record) continue;
        // The entry must be written before subscribing. A notification carrying the restored
        // levels then finds equal numbers and plays no effect or evolution.
        habitatLastLevelDict[id] = {record->incomeLevel.Value(), record->incomeMultiplierLevel.Value()};
        SubscribeLevels(record);
    }
    if (!SimulationController::Exists()) return;
    const auto generators = SimulationController::Instance()->GetSimulationEntites<HabitatCurrencyGenerator>();
    // When set, the hook replaces the panel lookup entirely.
    if (hooks.updateCoinBubbles) {
        hooks.updateCoinBubbles(generators);
        return;
    }
    // Without the coin page, payouts before a habitat's first evolution wait for a tap on a
    // marker that is never there, and a restored game earns nothing.
    if (!ViewManager::Exists()) return;
    GameViewController* game = ViewManager::Instance()->GetGameViewController();
    GameView* view = game ? game->GetView() : nullptr;
    if (HabitatCoinGeneratorPanel* coins = view ? view->GetHabitatCoinGeneratorPanel() : nullptr) coins->UpdateHabitats(generators);
}

// The subscriptions last until Teardown. They hold the record weakly because a strong pointer in a
// callback stored by the record's own property would form a cycle and keep the record alive.
void PlyfoldHabitatController::SubscribeLevels(const std::shared_ptr<HabitatCurrencyGeneratorData>& record) {
    std::weak_ptr<HabitatCurrencyGeneratorData> weak = record;
    disposable_.Add(record->incomeLevel.Subscribe([this, weak](int32_t) {
        if (auto r = weak.lock()) OnUpgradeHabitat(r);
    }));
    disposable_.Add(record->incomeMultiplierLevel.Subscribe([this, weak](int32_t) {
        if (auto r = weak.lock()) OnEvolveHabitat(r);
    }));
}

// The hook, when set, takes over completely. Otherwise popupType is cast straight to the panel's
// enum, so the numbers used in this class must match that enum's values.
void PlyfoldHabitatController::ShowHabitatDetailPopup(const HabitatConfig& config, int popupType) {
    if (hooks.showHabitatDetailPopup) {
        hooks.showHabitatDetailPopup(config, popupType);
        return;
    }
    if (!ViewManager::Exists()) return;
    if (PopupViewController* popups = ViewManager::Instance()->GetPopupViewController())
        popups->ShowHabitatDetailPopup(config, static_cast<HabitatDetailPopupPanel::PopupType>(popupType));
}

// Warms one pooled copy for each island that does not stand yet, so its later unlock need not
// build it from nothing. It runs after the restore, when islandObjects already names the islands
// to skip. A missing template is logged and the rest still load.
void PlyfoldHabitatController::PreloadIslands() {
    auto* pools = ObjectPoolManager::Instance();
    for (const IslandConfig& island : GameConfigManager::Instance().islandConfig) {
        if (islandObjects.contains(island.id)) continue;
        auto islandTemplate = IslandTemplate(island);
        if (!islandTemplate) {
            engine::Log::Error(std::string(kTag) + "Island template not found: " + island.templatePath);
            continue;
        }
        if (pools) pools->WarmPool(islandTemplate, 1);
    }
}

// Takes an island from the pool and places it on its box's landmark. It does not register the
// result: the caller must store it in islandObjects, or GetPlyfoldIsland will not find it. Null
// means the template, the pool or the island component was missing.
PlyfoldIsland* PlyfoldHabitatController::SpawnNewIsland(const IslandConfig& config) {
    auto* boxes = PlyfoldBoxManager::Instance();
    PlyfoldBox* box = boxes ? boxes->GetBoxWithIslandId(config.id) : nullptr;
    PlyfoldLandmark* landmark = box ? box->landmark : nullptr;
    auto islandTemplate = IslandTemplate(config);
    if (!islandTemplate) {
        engine::Log::Error(std::string(kTag) + "Island template not found: " + config.templatePath);
        return nullptr;
    }
    auto* pools = ObjectPoolManager::Instance();
    engine::GameObject* copy = pools ? pools->SpawnObject(islandTemplate) : nullptr;
    auto* island = copy ? copy->GetComponent<PlyfoldIsland>() : nullptr;
    if (!island) {
        engine::Log::Error(std::string(kTag) + "Island template has no island: " + config.templatePath);
        return nullptr;
    }
    // Set before Initialize, so the island knows its config by then.
    island->islandConfig = &config;
    // Without a box, landmark or marker the island is still returned, just not parented to a slot.
    if (engine::Transform* slot = landmark ? landmark->GetIslandModelMarker(config.index) : nullptr) {
        copy->transform().SetParent(slot, false);
        // The local pose is reset explicitly so that the island sits exactly on the marker,
        // whatever pose the copy brought along.
        copy->transform().set_localPosition(glm::vec3(0.0f));
        copy->transform().set_localScale(glm::vec3(1.0f));
        copy->transform().set_localRotation(glm::quat(1, 0, 0, 0));
    }
    island->Initialize();
    return island;
}

PlyfoldIsland* PlyfoldHabitatController::GetPlyfoldIsland(const std::string& islandId) const {
    if (islandId.empty()) return nullptr;
    auto* const* found = islandObjects.find(islandId);
    return found ? *found : nullptr;
}

std::vector<PlyfoldIsland*> PlyfoldHabitatController::GetAllIslands() const {
    std::vector<PlyfoldIsland*> islands;
    for (const auto& [id, island] : islandObjects) islands.push_back(island);
    return islands;
}

// Affects the islands registered at the time of the call; one spawned later keeps the collider
// state it comes with.
void PlyfoldHabitatController::ActiveIslandColliders(bool active) {
    for (const auto& [id, island] : islandObjects)
        if (island && island->islandCollider) island->islandCollider->set_enabled(active);
}

// Finds where the unlock button of a habitat belongs. The first habitat of an island has no island
// to stand on yet, so its marker is on the box's landmark; later ones use the island itself. For
// an island with habitats 4, 5 and 6, index 4 asks the landmark, while 5 and 6 ask the island.
engine::Transform* PlyfoldHabitatController::GetUnlockMarker(int32_t habitatIndex, const HabitatConfig** out) {
    const HabitatConfig* config = HabitatByIndex(habitatIndex);
    // Filled before the checks, so a caller that gets a null marker can still tell a missing
    // config from a missing marker.
    if (out) *out = config;
    if (!config || !config->available) return nullptr;
    std::string islandId = config->islandId();
    if (islandId.empty()) return nullptr;
    // The island's first habitat is found by scanning the whole table, so table order does not
    // matter.
    int32_t smallest = config->index;
    for (const HabitatConfig& other : GameConfigManager::Instance().habitatConfig)
        if (other.islandId() == islandId) smallest = std::min(smallest, other.index);
    if (config->index == smallest) {
        auto* boxes = PlyfoldBoxManager::Instance();
        PlyfoldBox* box = boxes ? boxes->GetBoxWithIslandId(islandId) : nullptr;
        if (!box) {
            engine::Log::Warning("Island Box is null " + islandId);
            return nullptr;
        }
        const IslandConfig* island = config->island();
        return box->landmark && island ? box->landmark->GetUIMarker(island->index) : nullptr;
    }
    PlyfoldIsland* island = GetPlyfoldIsland(islandId);
    return island ? island->GetUIUnlockMarker(*config) : nullptr;
}

// False also when the next habitat exists but is not available, or when the box or island that
// would carry its marker is not there.
bool PlyfoldHabitatController::HasNextUnlockMarker() { return GetUnlockMarker(LastHabitatIndex + 1) != nullptr; }

void PlyfoldHabitatController::UpdateUnlockUI() {
    if (LastHabitatIndex >= 0) UpdateUnlockUI(LastHabitatIndex + 1);
}

// Points the unlock panel at the given habitat. When none can be offered, the panel is still set
// up with the add-animal anchor alone, so that part keeps working.
void PlyfoldHabitatController::UpdateUnlockUI(int32_t nextIndex) {
    const HabitatConfig* config = nullptr;
    engine::Transform* anchor = GetUnlockMarker(nextIndex, &config);
    auto* boxes = PlyfoldBoxManager::Instance();
    PlyfoldBox* defaultBox = boxes ? boxes->GetDefaultBox() : nullptr;
    engine::Transform* addAnimal =
        defaultBox && defaultBox->animalCreatePoint ? &defaultBox->animalCreatePoint->transform() : nullptr;
    HabitatUnlockPanel* panel = UnlockPanel();
    if (!anchor || !config || config->islandId().empty()) {
        // A missing config is normal once the last habitat is unlocked, hence the lower log level.
        // A habitat marked as not available ends in the last branch, because GetUnlockMarker
        // returns null for it.
        if (!config)
            engine::Log::Info("config is null");
        else if (config->islandId().empty())
            engine::Log::Error("island id is null for habitat " + config->id);
        else
            engine::Log::Error("Marker is null for habitat " + config->id);
        if (panel) panel->Setup(addAnimal);
    } else if (panel) {
        panel->Setup(*config, anchor, addAnimal);
    }
    // The panel's content is set in any case, but it is shown only after the introduction tutorial
    // has been completed or passed.
    if (TutorialManager::Exists() && TutorialManager::Instance()->IsTutorialCompletedOrPassed("Introduction") &&
        ViewManager::Exists())
        if (auto* view = ViewManager::Instance()->GetGameViewController()) view->ShowPanel(GameView::HABITAT_UNLOCK, true);
}

// Looks the marker up by its address, so a copy of a marker object does not match. Empty when no
// deco was registered for it.
std::string PlyfoldHabitatController::GetDecoMarkerGuid(const engine::GameObject& marker) const {
    auto it = decoMarkerGuidDict.find(&marker);
    return it == decoMarkerGuidDict.end() ? std::string() : it->second;
}

void PlyfoldHabitatController::AssignDecoRenderId(engine::GameObject& prop, const engine::GameObject& marker) {
    if (hooks.setDecoRenderId) hooks.setDecoRenderId(prop, GetDecoMarkerGuid(marker));
}

// Finds the deco markers that become due at an evolution level by reading the fold clips: their
// prop-creation events name objects, and the marker holder tells what those are. For island index
// 2 at level 0 it reads "fold" and "fold2" and keeps Deco markers of index 2 and level 1. Without
// an animator or a holder the list is empty.
std::vector<ModelMarkerData> PlyfoldHabitatController::GetHabitatDecoMarkersAtLevel(const HabitatConfig& config,
                                                                                    int32_t level, PlyfoldIsland* island) {
    std::vector<ModelMarkerData> kept;
    engine::GameObject* temporary = nullptr;
    if (!island) {
        // The template's own tables: a copy made for the reading only.
        const IslandConfig* islandConfig = config.island();
        auto islandTemplate = islandConfig ? IslandTemplate(*islandConfig) : nullptr;
        if (!islandTemplate) return kept;
        // This copy is destroyed before returning, so a caller that needs the pose of a marker's
        // parent passes the standing island, as HandleHabitatDecoReward does.
        temporary = engine::Instantiate(*islandTemplate);
        island = temporary ? temporary->GetComponent<PlyfoldIsland>() : nullptr;
    }
    PlyfoldHabitatPropsLoader* loader = island ? island->propsLoader : nullptr;
    ModelMarkerDataHolder* holder = island ? island->markerDataHolder : nullptr;
    engine::Animator* animator = loader ? FoldClips::AnimatorOf(*loader->gameObject()) : nullptr;
    if (animator && holder) {
        std::vector<engine::AnimationEvent> events;
        auto collect = [&](const std::string& clipName) {
            if (auto clip = animator->GetClip(clipName)) events.insert(events.end(), clip->events().begin(), clip->events().end());
        };
        // The island's own fold clip counts only at level 0; at higher levels only the habitat's
        // numbered clip is read.
        if (level == 0) collect("fold");
        collect("fold" + std::to_string(config.islandIndex()));
        for (const auto& event : events) {
            // Clips can carry events for other functions; those, and events whose parameter is
            // empty or does not parse, are skipped.
            if (event.functionName != CreatePropsEventData::EventFunction || event.stringParameter.empty()) continue;
            auto data = CreatePropsEventData::Parse(event.stringParameter);
            if (!data) continue;
            auto marker = holder->Find(data->objectName);
            if (marker && marker->type == ModelMarkerType::Deco && marker->index == config.islandIndex() &&
                marker->level == level + 1)
                kept.push_back(*marker);
        }
    }
    // No return lies between the instantiation and this line, so the copy does not stay in the
    // scene.
    if (temporary) engine::DestroyImmediate(temporary);
    return kept;
}

// Registers the decos earned at the habitat's current evolution level. It needs the standing
// island, and must run before the unfold tween creates the props, because the props modifier looks
// up the ids stored here.
void PlyfoldHabitatController::HandleHabitatDecoReward(const std::string& habitatId) {
    const HabitatConfig* config = GameConfigManager::Instance().habitatConfig[habitatId];
    HabitatDataCollection* section = HabitatSection();
    const auto* record = section ? section->habitats.Find(habitatId) : nullptr;
    if (!config || !record || !*record) return;
    PlyfoldIsland* island = GetPlyfoldIsland(config->islandId());
    if (!island) return;
    for (const ModelMarkerData& marker : GetHabitatDecoMarkersAtLevel(*config, (*record)->incomeMultiplierLevel.Value(), island)) {
        // The marker's target name is the key into the deco table; an unknown one is logged and
        // the remaining markers are still handled.
        if (!GameConfigManager::Instance().decoConfig[marker.targetName]) {
            engine::Log::Error("Deco data not found " + marker.targetName);
            continue;
        }
        if (!hooks.addHabitatDecoData) continue;
        std::optional<ActiveDecoData> placed = hooks.addHabitatDecoData(marker);
        if (!placed || !marker.parent) continue;
        placed->position = marker.parent->transform().position();
        placed->rotation = marker.parent->transform().rotation();
        placed->scale = marker.parent->transform().localScale();
        // Remembers the id by marker object, so the prop later created at that marker can be given
        // the same id.
        decoMarkerGuidDict[marker.parent.get()] = placed->renderId;
    }
}

// Installs a callback that links created deco props to the ids from HandleHabitatDecoReward. The
// dictionary is read when the callback runs, so decos registered after this call are found too.
// Props of other marker types are left alone.
void PlyfoldHabitatController::SetupIslandPropsModifierForDeco(PlyfoldIsland& island) {
    if (!island.propsLoader) return;
    island.propsLoader->SetPropsModifier([this](const ModelMarkerData& marker, engine::GameObject& prop) {
        if (marker.type != ModelMarkerType::Deco) return;
        auto it = marker.parent ? decoMarkerGuidDict.find(marker.parent.get()) : decoMarkerGuidDict.end();
        if (it != decoMarkerGuidDict.end()) {
            if (hooks.setDecoRenderId) hooks.setDecoRenderId(prop, it->second);
        } else {
            engine::Log::Error("");
        }
        if (hooks.addHabitatDecoSceneObject) hooks.addHabitatDecoSceneObject(prop);
    });
}

// Presents a newly unlocked habitat: opens its box if locked, spawns the island if this is its
// first habitat, then moves the camera and unfolds. The arguments are taken by value because the
// coroutine outlives the notification that started it.
engine::Task<void> PlyfoldHabitatController::OnAddHabitat(std::string habitatId,
                                                         std::shared_ptr<HabitatCurrencyGeneratorData> record) {
    const HabitatConfig* config = GameConfigManager::Instance().habitatConfig[habitatId];
    if (!config || !record) co_return;
    // The controller may be destroyed while the coroutine waits; this reference tells, once the
    // waits are over, whether members may still be touched.
    engine::Ref<PlyfoldHabitatController> self(this);
    // The player must not move the camera during the presentation. Control returns in the
    // completion callback, or at the exits for a missing island.
    WorldCameraMoves::SetControlEnabled(false);
    SubscribeLevels(record);
    LastHabitatIndex = config->index;

    const IslandConfig* islandConfig = config->island();
    if (!islandConfig) {
        engine::Log::Error(std::string(kTag) + "No island for habitat " + habitatId);
        WorldCameraMoves::SetControlEnabled(true);
        co_return;
    }
    // Read before the island is registered below; afterwards it would always be false and the
    // island's own unfolding would not be requested.
    bool isNew = !islandObjects.contains(islandConfig->id);
    auto* boxes = PlyfoldBoxManager::Instance();
    PlyfoldBox* box = boxes ? boxes->GetBox(islandConfig->boxId) : nullptr;
    engine::Transform* slot = box && box->landmark ? box->landmark->GetIslandModelMarker(islandConfig->index) : nullptr;
    const BoxConfig* boxConfig = box ? box->boxConfig : nullptr;

    // Opens a locked box step by step: move to the slot, zoom to the box, drop it, zoom to the
    // island. The box is held by a checked reference because it may disappear during the waits,
    // and it is marked unlocked only after its animation. The camera mode in force before is put
    // back at the end.
    if (box && box->locked) {
        engine::Ref<PlyfoldBox> openingBox(box);
        CameraControl::CameraMode mode = WorldCameraMoves::cameraMode();
        WorldCameraMoves::set_cameraMode(CameraControl::CameraMode::PlayingZoomTween);
        if (slot) co_await WorldCameraMoves::GetMoveTween(slot->position(), 0.2f).AwaitCompletion();
        if (boxConfig) co_await WorldCameraMoves::GetZoomTween(boxConfig->boxUnlockZoom, 1.0f).AwaitCompletion();
        if (openingBox) co_await openingBox->PlayBoxAnim(PlyfoldBox::BoxAnimType::Drop, 1.0f);
        if (boxConfig) co_await WorldCameraMoves::GetZoomTween(boxConfig->islandUnlockZoom, 2.0f).AwaitCompletion();
        if (!self) co_return;
        WorldCameraMoves::set_cameraMode(mode);
        if (openingBox) openingBox->SetLocked(false);
    }

    PlyfoldIsland* island = GetPlyfoldIsland(islandConfig->id);
    if (!island) {
        island = SpawnNewIsland(*islandConfig);
        if (!island) {
            WorldCameraMoves::SetControlEnabled(true);
            co_return;
        }
        islandObjects.Set(islandConfig->id, island);
        // LastHabitatIndex has already advanced, so an island in a new box brings up the box after
        // it: the first habitat in box 2 makes box 3 appear.
        SpawnNeededBoxes();
    }
    HandleHabitatDecoReward(habitatId);
    SetupIslandPropsModifierForDeco(*island);
    // Clears the panel for the length of the presentation; UpdateUnlockUI fills it again on
    // completion.
    if (auto* panel = UnlockPanel()) panel->Reset();

    engine::Sequence sequence = engine::Tweens::CreateSequence();
    sequence.SetTarget(engine::TweenTarget(this));
    // The island's first habitat is framed with the whole island, at the island zoom; a later one
    // is framed at its own facility point, at the habitat zoom.
    if (config->islandIndex() == 1) {
        sequence.Append(WorldCameraMoves::GetMoveTween(island->transform().position(), 1.0f));
        sequence.Join(WorldCameraMoves::GetZoomTween(boxConfig ? boxConfig->islandUnlockZoom : 0, 1.0f));
    } else {
        sequence.Append(WorldCameraMoves::GetMoveTween(island->GetFacilityPoint(*config), 1.0f));
        sequence.Join(WorldCameraMoves::GetZoomTween(boxConfig ? boxConfig->habitatUnlockZoom : 0, 1.0f));
    }
    PlyfoldIsland::HabitatLevelMap levels;
    // A new habitat unfolds at evolution level 0.
    levels.Set(habitatId, 0);
    sequence.Append(island->GetUnlockTween(isNew, config->index, &levels, 1.0f, true, false));
    std::string id = habitatId;
    const HabitatConfig* habitat = config;
    // The id and config pointer are copied because the coroutine has ended by the time this runs.
    // The unlock marker and camera control are restored before the popup opens and listeners hear
    // of the new habitat.
    sequence.OnComplete([this, id, habitat] {
        UpdateUnlockUI(LastHabitatIndex + 1);
        WorldCameraMoves::SetControlEnabled(true);
        ShowHabitatDetailPopup(*habitat, PopupUnlockComplete);
        onAddHabitat.OnNext(id);
    });
}

// Plays the level-up effect and sound when the income level differs from the last one handled. The
// new level is stored even when no island stands, so it is not presented later.
void PlyfoldHabitatController::OnUpgradeHabitat(const std::shared_ptr<HabitatCurrencyGeneratorData>& record) {
    engine::Log::Info("OnUpgradeHabitat:" + std::to_string(record->incomeLevel.Value()));
    auto entry = habitatLastLevelDict.find(record->configId);
    if (entry != habitatLastLevelDict.end() && entry->second.first == record->incomeLevel.Value()) return;
    const HabitatConfig* config = record->config();
    PlyfoldIsland* island = config ? GetPlyfoldIsland(config->islandId()) : nullptr;
    // The old evolution level is kept, not refreshed. With entry {3, 1} and a record now at 4 and
    // 2, this stores {4, 1}, so OnEvolveHabitat still sees 1 against 2 and presents the evolution.
    int32_t evolution = entry != habitatLastLevelDict.end() ? entry->second.second : record->incomeMultiplierLevel.Value();
    habitatLastLevelDict[record->configId] = {record->incomeLevel.Value(), evolution};
    if (!island || !config) return;
    if (auto* effects = PlyfoldVFXManager::Instance())
        effects->AddParticleEffect(effects->habitatLevelUpEffect, island->GetFacilityPoint(*config), -1);
    if (playSFX) playSFX->Play("levelup", true);
}

// Unfolds a habitat's next stage when its evolution level differs from the last one handled, then
// raises onEvolveHabitatComplete. The level is stored before the island is looked up, so a
// repeated notification does not present it twice.
void PlyfoldHabitatController::OnEvolveHabitat(const std::shared_ptr<HabitatCurrencyGeneratorData>& record) {
    int32_t level = record->incomeMultiplierLevel.Value();
    engine::Log::Info("OnEvolveHabitat:" + std::to_string(level));
    auto entry = habitatLastLevelDict.find(record->configId);
    if (entry == habitatLastLevelDict.end()) {
        // Every habitat has its entry by now; one that has not is recorded and not presented.
        habitatLastLevelDict[record->configId] = {record->incomeLevel.Value(), level};
        return;
    }
    if (entry->second.second == level) return;
    entry->second.second = level;
    const HabitatConfig* config = record->config();
    PlyfoldIsland* island = config ? GetPlyfoldIsland(config->islandId()) : nullptr;
    if (!config || !island) return;
    // Both calls must come before the tween, which creates the props that need the deco ids.
    HandleHabitatDecoReward(record->configId);
    SetupIslandPropsModifierForDeco(*island);

    auto* boxes = PlyfoldBoxManager::Instance();
    PlyfoldBox* box = boxes ? boxes->GetBoxWithIslandId(config->islandId()) : nullptr;
    float zoom = box && box->boxConfig ? box->boxConfig->habitatEvolveZoom : 0;
    glm::vec3 facility = island->GetFacilityPoint(*config);
    PlyfoldIsland::HabitatLevelMap levels;
    levels.Set(record->configId, level);
    // Without a loaded save the setting cannot be read, and the full animation is played.
    bool presented = !GameSaveManager::Exists() || !GameSaveManager::Instance().gameSave ||
                     GameSaveManager::Instance().gameSave->commonSettingData.playEvolveHabitatAnimation;

    engine::Sequence sequence = engine::Tweens::CreateSequence();
    sequence.SetTarget(engine::TweenTarget(this));
    std::string effect = PlyfoldVFXManager::Instance() ? PlyfoldVFXManager::Instance()->habitatEvolveUpEffect : std::string();
    // Runs later from the sequence, so it copies the effect name and position and looks the
    // effects manager up again.
    auto playEffect = [effect, facility] {
        if (auto* effects = PlyfoldVFXManager::Instance()) effects->AddParticleEffect(effect, facility, -1);
    };
    // The full version waits for the camera, then plays the effect, unfolds inside the sequence
    // and holds for half a second, so completion is reported after the unfolding.
    if (presented) {
        sequence.Append(WorldCameraMoves::GetMoveTween(facility, 1.0f));
        sequence.Join(WorldCameraMoves::GetZoomTween(zoom, 1.0f));
        sequence.AppendCallback(playEffect);
        sequence.Append(island->GetUnlockTween(false, config->index, &levels, 1.0f, true, false));
        sequence.AppendInterval(0.5);
    } else {
        // The short version contains just a 0.2 second camera move and a callback, so completion
        // is reported without waiting for the unfolding.
        if (ViewManager::Exists()) ViewManager::Instance()->HideMainUI(false);
        sequence.Append(WorldCameraMoves::GetMoveTween(facility, 0.2f));
        // The callback runs after the camera move, when the island may be gone, so it holds a
        // checked reference instead of a raw pointer.
        engine::Ref<PlyfoldIsland> standing(island);
        int32_t index = config->index;
        sequence.AppendCallback([playEffect, standing, index, levels] {
            playEffect();
            // Runs on by itself after the sequence has ended.
            if (standing) standing->GetUnlockTween(false, index, &levels, 1.0f, true, false);
        });
    }
    // If the record has been dropped by the end of the sequence, no completion is reported.
    std::weak_ptr<HabitatCurrencyGeneratorData> weak = record;
    sequence.OnComplete([this, weak] {
        if (auto r = weak.lock()) onEvolveHabitatComplete.OnNext(r);
    });
}

}  // namespace plyfold
