/*
 * Brings the saved animals into the world as pooled entities, keeps them in step with each kind's
 * count, and hands a generator's heart payouts to animals as bubbles. Count changes run through
 * OnCountChanged to adding or trimming, and every spawn passes through AddPlyfoldAnimalEntity,
 * which files the entity in habitatAnimalEntities and offers it to FreeAnimal.
 * heartCollectVisualDatas mirrors the generator's pending list index for index; an animal without
 * a bubble sits in the free list, a bubble without an animal in the waiting queue. Subscriptions
 * and tweens belong to the controller and end in Teardown.
 */
#include "animals/PlyfoldAnimalController.h"

#include "animals/PlyfoldAnimalData.h"
#include "animals/PlyfoldAnimalEntity.h"
#include "animals/PlyfoldAnimalManager.h"
#include "animals/behaviour/PlyfoldBehaviour.h"
#include "animals/behaviour/PlyfoldWanderAction.h"
#include "animals/config/PlyfoldAnimalConfig.h"
#include "animals/movement/IslandNavGraph.h"
#include "app/ObjectPoolManager.h"
#include "app/bundles/AssetBundleManager.h"
#include "camera/CameraControl.h"
#include "data/GameSave.h"
#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/PowerupRewardManager.h"
#include "economy/config/GameFormulaConfig.h"
#include "economy/config/PowerupRewardConfig.h"
#include "engine/anim/Animator.h"
#include "engine/core/EngineRandom.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/rx/FrameStreams.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "foundation/NumberUtil.h"
#include "foundation/RandomUtil.h"
#include "painting/PlyfoldRenderManager.h"
#include "painting/PlyfoldRenderingSetup.h"
#include "ui/TweenObservableExtensions.h"
#include "ui/ViewManager.h"
#include "world/HeartCurrencyGenerator.h"
#include "world/PlyfoldAnimPropsLoader.h"
#include "world/PlyfoldHabitatController.h"
#include "world/PlyfoldIsland.h"
#include "world/PlyfoldVFXManager.h"
#include "world/SimulationController.h"
#include "world/config/BoxConfig.h"
#include "world/config/HabitatConfig.h"
#include "world/config/IslandConfig.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace plyfold {

namespace {
using Data = std::shared_ptr<PlyfoldAnimalData>;

constexpr double kFadeSeconds = 1.0;
constexpr double kLateFadeSeconds = 0.02;
// The short presentation moves the camera to the animal's position plus this offset and then
// follows with the same offset, so both steps aim at the same spot.
const glm::vec3 kFollowOffset(0.0f, -0.5f, 0.0f);

// Returns null both when the table is not there and when the id is unknown; callers take null as
// "leave this kind alone". The table keeps ownership of the result.
const PlyfoldAnimalConfig* KnownConfig(const std::string& id) {
    const auto* table = GameConfigManager::Instance().plyfoldAnimalConfig.GetDict();
    const std::shared_ptr<PlyfoldAnimalConfig>* found = table ? table->find(id) : nullptr;
    return found ? found->get() : nullptr;
}

// Fades every material of the renderer to the alpha over the time (the renderer's own copies, so
// other animals sharing the materials stay as they are).
void FadeRenderer(engine::Renderer& renderer, bool fadeIn, double seconds) {
    for (const std::shared_ptr<engine::Material>& material : renderer.materials())
        if (material) engine::Tweens::Fade(material, fadeIn ? 1.0f : 0.0f, seconds);
}

float CreateZoomOf(const PlyfoldIsland* island) {
    if (!island || !island->islandConfig) return 0.0f;
    const BoxConfig* box = GameConfigManager::Instance().boxConfig[island->islandConfig->boxId];
    return box ? box->plyfoldCreateZoom : 0.0f;
}
// A template object from the loader when one is set, else the object template of the content
// bundle.
engine::GameObject* LoadTemplateObject(const std::function<engine::GameObject*(const std::string&)>& loader,
                                       const std::string& path, bool& fromTemplateObject,
                                       std::shared_ptr<engine::ObjectTemplate>& objectTemplate) {
    // Tells the caller which of the two outputs counts. Once a loader is set its answer is final:
    // a null from it does not fall back to the content bundle.
    fromTemplateObject = static_cast<bool>(loader);
    if (loader) return loader(path);
    if (path.empty()) return nullptr;
    objectTemplate = AssetBundleManager::Instance().LoadAsset<engine::ObjectTemplate>(path);
    return nullptr;
}
}  // namespace

// ---- start-up

void PlyfoldAnimalController::Initialize() {
    // A second run would subscribe to everything twice, and each change would then be handled
    // twice.
    if (initialized_) return;
    initialized_ = true;
    // Runs before the animals are spawned. Bubbles for payouts already pending then go to the
    // waiting queue, and each animal spawned below takes the oldest of them through FreeAnimal.
    StartHeartBubbles();
    // Covers kinds that join the dictionary from here on; those already in it are followed by
    // SetupActivedAnimals.
    disposable_.Add(PlyfoldAnimalManager::animals().ObserveAdd().Subscribe(
        [this](const engine::rx::DictionaryAddEvent<std::string, Data>& e) {
            if (e.value) FollowCount(e.value);
        }));
    SetupActivedAnimals();
    disposable_.Add(PlyfoldHabitatController::Instance()->onAddHabitat.AsObservable().Subscribe(
        [this](const std::string& habitatId) { OnAddHabitat(habitatId); }));
}

void PlyfoldAnimalController::StartHeartBubbles() {
    // Both the timer and the wait for the generator live in the controller's group, so a reload of
    // the main scene never calls into a destroyed controller.
    disposable_.Add(engine::rx::Timer(updateInterval, updateInterval).Subscribe([this](int64_t) {
        // The timer's own interval is passed on as the elapsed time, so bubble times advance in
        // fixed steps and not by measured frame time.
        UpdateTimer(updateInterval);
    }));
    SimulationController* simulation = SimulationController::Instance();
    std::vector<std::shared_ptr<HeartCurrencyGenerator>> existing =
        simulation->GetSimulationEntites<HeartCurrencyGenerator>();
    if (!existing.empty()) {
        UpdateHeartCurrencyGenerator(existing.front());
        return;
    }
    using AddEvent = engine::rx::DictionaryAddEvent<std::string, std::shared_ptr<ISimulationEntity>>;
    // Reached when no generator exists yet. First ends the wait after one match, and the check
    // inside keeps a generator that was set directly in the meantime.
    disposable_.Add(simulation->simulationEntities.ObserveAdd()
                        .Where([](const AddEvent& e) {
                            return std::dynamic_pointer_cast<HeartCurrencyGenerator>(e.value) != nullptr;
                        })
                        .First()
                        .Subscribe([this](const AddEvent& e) {
                            if (!heartCurrencyGenerator)
                                UpdateHeartCurrencyGenerator(std::dynamic_pointer_cast<HeartCurrencyGenerator>(e.value));
                        }));
}

void PlyfoldAnimalController::SetupActivedAnimals() {
    // The keys are copied so that no iterator into the dictionary is held while spawning runs
    // other code. That is also why each key is looked up again and may be gone by then.
    std::vector<std::string> keys;
    for (const auto& entry : PlyfoldAnimalManager::animals()) keys.push_back(entry.first);
    for (const std::string& key : keys) {
        const Data* found = PlyfoldAnimalManager::animals().Find(key);
        if (!found || !*found) continue;
        const Data& data = *found;
        const PlyfoldAnimalConfig* config = KnownConfig(data->configId);
        if (!config) {
            // The save keeps the kind: a later content update may bring it back.
            engine::Log::Warning("Animal kind not in content, not spawned " + data->configId);
            continue;
        }
        if (!config->habitatId.empty()) data->habitatId = config->habitatId;
        // The count decides how many instances there are, and missing ids are made up to it. With
        // a count of 3 and the ids "a" and "", instance 0 keeps "a", instance 1 gets a new id in
        // place, and instance 2 gets one through AddAnimalInstanceData.
        for (int i = 0; i < data->count.Value(); ++i) {
            if (static_cast<size_t>(i) >= data->renderIds.size() || data->renderIds[static_cast<size_t>(i)].empty()) {
                engine::Log::Error("render id not found");
                if (static_cast<size_t>(i) < data->renderIds.size()) {
                    // An empty entry is replaced in place, so entry i stays instance i.
                    std::string id = engine::NewGuidText();
                    data->renderIds[static_cast<size_t>(i)] = id;
                    PlyfoldRenderManager::Instance()->AddNewRenderData(id);
                    PlyfoldAnimalManager::Instance()->AddInstanceData(data->configId, id);
                } else {
                    AddAnimalInstanceData(*data, i);
                }
            }
            const std::string& renderId = data->renderIds[static_cast<size_t>(i)];
            // Animals that were put away keep their id and record but stay out of the world until
            // ActivateAnimal is called for them.
            if (PlyfoldRenderManager::IsActive(renderId)) ActivateAnimal(data, renderId, RandomizePositionType::Island);
        }
        // Followed after the loop, so that a count change meets an id list without gaps below the
        // count.
        FollowCount(data);
    }
}

void PlyfoldAnimalController::FollowCount(const Data& data) {
    // The subscription hangs on the count inside this very record. Capturing the shared pointer
    // would let the record keep itself alive, hence the weak one.
    std::weak_ptr<PlyfoldAnimalData> weak = data;
    disposable_.Add(data->count.AsObservable().Subscribe([this, weak](int32_t) {
        if (Data locked = weak.lock()) OnCountChanged(locked);
    }));
}

// Compares the new count with the ids on record. With 2 ids, a count of 1 trims one, 2 does
// nothing and 4 adds two. Kinds without a config are left untouched, so their saved ids survive.
void PlyfoldAnimalController::OnCountChanged(const Data& data) {
    if (!KnownConfig(data->configId)) return;
    // A negative count is taken as 0; cast directly it would become a huge unsigned number and
    // look like a purchase.
    const size_t count = static_cast<size_t>(std::max(0, data->count.Value()));
    if (count < data->renderIds.size()) {
        TrimSurplus(data);
        return;
    }
    if (count == data->renderIds.size()) return;
    if (!pausePlyfoldCreation.Value()) {
        OnAddAnimal(data);
        return;
    }
    // Waiting runs continue in the order they started once the pause ends.
    std::weak_ptr<PlyfoldAnimalData> weak = data;
    // Each rise during a pause leaves its own wait. If 2 ids meet counts of 3 and then 4, the
    // first wait to run adds both animals, and the second finds as many ids as the count and
    // returns from OnAddAnimal.
    disposable_.Add(pausePlyfoldCreation.AsObservable()
                        .Where([](bool paused) { return !paused; })
                        .First()
                        .Subscribe([this, weak](bool) {
                            if (Data locked = weak.lock()) OnAddAnimal(locked);
                        }));
}

void PlyfoldAnimalController::OnAddAnimal(const Data& data) {
    const int count = data->count.Value();
    const int first = static_cast<int>(data->renderIds.size());
    if (first >= count) return;
    // A level-up may add several animals at once: every one of them comes into the world, the
    // last with the presentation.
    for (int idx = first; idx < count; ++idx) AddAnimalInstanceData(*data, idx);
    // Spawning starts only after the loop above has made all the ids. The list already matches the
    // count by then, so a count check set off by code running during a spawn finds nothing left to
    // add.
    for (int idx = first; idx < count; ++idx) {
        const std::string renderId = data->renderIds[static_cast<size_t>(idx)];
        PlyfoldAnimalEntity* entity = AddPlyfoldAnimalEntity(data, renderId);
        if (!entity) continue;
        // Going from 2 ids to a count of 5, indices 2 and 3 are placed quietly at random spots in
        // the habitat and index 4 gets the presentation. If that last one cannot be spawned, no
        // presentation plays and willAddPlyfoldAnimal stays silent.
        if (idx + 1 < count) {
            HandleAnimalTRS(*entity, RandomizePositionType::Habitat);
            continue;
        }
        // Announces the animal before the presentation starts; onAddPlyfoldAnimal follows once the
        // sequence completes.
        willAddPlyfoldAnimal.OnNext(data->config());
        if (GameSaveManager::Instance().gameSave->commonSettingData.playAddAnimalAnimation)
            PlayAddAnimalAnimation(entity, data);
        else
            PlayShortAddAnimalAnimation(entity, data);
    }
}

void PlyfoldAnimalController::TrimSurplus(const Data& data) {
    const size_t count = static_cast<size_t>(std::max(0, data->count.Value()));
    // Animals given up in a merge leave the world with their records: a later purchase then makes
    // a fresh instance instead of finding a stale id past the count.
    while (data->renderIds.size() > count) {
        // Ids go from the back, so the remaining ones keep their index. The id is copied because
        // pop_back destroys the original while the removals after it still need the text.
        const std::string renderId = data->renderIds.back();
        // The entity leaves first, while its instance and render records still exist.
        RemoveEntity(data, renderId);
        data->renderIds.pop_back();
        PlyfoldAnimalManager::animalInstances().Remove(renderId);
        PlyfoldRenderManager::renderDataCollection().renderData.Remove(renderId);
    }
    GameSaveManager::Instance().Save();
}

// One new id links three places: the kind's id list, the render data and the instance data.
// TrimSurplus removes it from the same three, so a store added here needs its removal there.
std::string PlyfoldAnimalController::AddAnimalInstanceData(PlyfoldAnimalData& data, int idx) {
    std::string id = engine::NewGuidText();
    data.AddRenderId(id, idx);
    PlyfoldRenderManager::Instance()->AddNewRenderData(id);
    PlyfoldAnimalManager::Instance()->AddInstanceData(data.configId, id);
    return id;
}

// A home habitat in the config wins; otherwise one of the saved habitats is drawn at random. An
// empty result means there is no habitat at all, which AddPlyfoldAnimalEntity answers by queueing
// the animal.
std::string PlyfoldAnimalController::GetPlyfoldSpawnHabitatId(const PlyfoldAnimalConfig& config) const {
    if (!config.habitatId.empty()) return config.habitatId;
    const auto& habitats = GameSaveManager::Instance().gameSave->habitatData.habitats;
    if (habitats.Count() == 0) return {};
    // The draw relies on the upper bound being exclusive: with 3 habitats it must give 0, 1 or 2,
    // or the walk below would end without a match.
    const int pick = RandomUtil::GetRandomInt(0, static_cast<int>(habitats.Count()));
    int i = 0;
    for (const auto& entry : habitats)
        if (i++ == pick) return entry.first;
    return {};
}

PlyfoldIsland* PlyfoldAnimalController::IslandOf(const PlyfoldAnimalData& data) const {
    const HabitatConfig* habitat = data.habitatConfig();
    if (!habitat) return nullptr;
    return PlyfoldHabitatController::Instance()->GetPlyfoldIsland(habitat->islandId());
}

// Null covers three cases: an unknown kind, an animal queued for a later habitat, and a template
// that could not be loaded. The entity comes back without a position, so callers follow up with
// HandleAnimalTRS.
PlyfoldAnimalEntity* PlyfoldAnimalController::AddPlyfoldAnimalEntity(const Data& data, const std::string& renderId) {
    const PlyfoldAnimalConfig* config = KnownConfig(data->configId);
    if (!config) return nullptr;
    // The habitat is stored on the record that all instances of the kind share, because IslandOf
    // and HandleAnimalTRS read it from there. A kind without a home is drawn anew at each spawn.
    data->habitatId = GetPlyfoldSpawnHabitatId(*config);
    PlyfoldIsland* island = data->habitatId.empty() ? nullptr : IslandOf(*data);
    if (!island) {
        // No habitat yet, or its island is not spawned: the instance waits for a habitat to be
        // added instead of being placed on nothing.
        pendingSpawnPlyfoldAnimals.emplace_back(data, renderId);
        return nullptr;
    }
    PlyfoldAnimalEntity* entity = LoadPlyfoldAnimal(*config);
    if (!entity) {
        engine::Log::Error("Cannot create animal entity object");
        return nullptr;
    }
    // The animals walk on their island's ground.
    IslandNavGraph::Ensure(*island);
    entity->Initialize(data, renderId);
    habitatAnimalEntities[data->configId][renderId] = entity;
    entity->set_island(island);
    // One setup component per pooled object: a reused animal is pointed at its new record instead
    // of keeping an old component that would repaint it with another instance's look.
    PlyfoldRenderingSetup* setup = entity->GetComponent<PlyfoldRenderingSetup>();
    if (!setup) setup = entity->AddComponent<PlyfoldRenderingSetup>();
    setup->Setup(renderId, entity->rendererGO());
    // Comes last because a waiting bubble may be attached to the animal right here, and whoever
    // reacts to that should find its record, island and appearance in place.
    FreeAnimal(entity);
    return entity;
}

PlyfoldAnimalEntity* PlyfoldAnimalController::LoadPlyfoldAnimal(const PlyfoldAnimalConfig& config) {
    const std::string path = config.templatePath();
    bool fromObject = false;
    std::shared_ptr<engine::ObjectTemplate> objectTemplate;
    engine::GameObject* templateObject = LoadTemplateObject(templateObjectLoader, path, fromObject, objectTemplate);
    engine::GameObject* spawned = nullptr;
    // Spawns from the source that LoadTemplateObject reported. Whichever source was used, a
    // missing template leaves spawned null and ends in the error below.
    if (fromObject && templateObject)
        spawned = ObjectPoolManager::Instance()->SpawnObject(templateObject);
    else if (!fromObject && objectTemplate)
        spawned = ObjectPoolManager::Instance()->SpawnObject(objectTemplate);
    if (!spawned) {
        engine::Log::Error("Template not found: " + path);
        return nullptr;
    }
    PlyfoldAnimalEntity* entity = spawned->GetComponent<PlyfoldAnimalEntity>();
    if (!entity) {
        // A template without the root component cannot be an animal; it goes back at once.
        ObjectPoolManager::Instance()->ReleaseObject(spawned);
        engine::Log::Error("Template not found: " + path);
    }
    return entity;
}

// Borrows an animal from the pool just long enough to copy its model. The copy is neither pooled
// nor listed in habitatAnimalEntities, so nothing in this class removes it later; that falls to
// the caller.
engine::GameObject* PlyfoldAnimalController::LoadPlyfoldModel(const PlyfoldAnimalConfig& config) {
    PlyfoldAnimalEntity* pooled = LoadPlyfoldAnimal(config);
    if (!pooled) return nullptr;
    engine::GameObject* copy = nullptr;
    if (auto* animator = pooled->gameObject()->GetComponentInChildren<engine::Animator>(true)) {
        // The animator's parent is copied, which brings along whatever stands beside the animator;
        // an animator without a parent is copied by itself.
        engine::Transform* parent = animator->transform().parent();
        copy = engine::Instantiate(parent ? parent->gameObject() : animator->gameObject());
    }
    // The borrowed animal goes back even when no animator was found and the result is null.
    ObjectPoolManager::Instance()->ReleaseObject(pooled->gameObject());
    return copy;
}

// Places the animal by its kind's current habitat: anywhere on the island, within the habitat, or
// near the habitat's create point. Without an island the transform stays as it was.
void PlyfoldAnimalController::HandleAnimalTRS(PlyfoldAnimalEntity& entity, RandomizePositionType type) {
    const Data& data = entity.Data();
    PlyfoldIsland* island = data ? IslandOf(*data) : nullptr;
    if (!island) return;
    const HabitatConfig* habitat = data->habitatConfig();
    glm::vec3 position(0.0f);
    glm::quat rotation(1, 0, 0, 0);
    // Turns about the vertical axis only, so the animal stays upright.
    auto randomTurn = [] {
        return glm::angleAxis(glm::radians(RandomUtil::GetRandomFloat(0.0f, 360.0f)), glm::vec3(0, 1, 0));
    };
    switch (type) {
        case RandomizePositionType::Island:
            position = island->GetRandomizedCreateAnimalPositionInIsland();
            rotation = randomTurn();
            break;
        case RandomizePositionType::Habitat:
            position = habitat ? island->GetRandomizedCreateAnimalPositionInHabitat(*habitat) : island->transform().position();
            rotation = randomTurn();
            break;
        default: {
            engine::Transform* point = habitat ? island->GetCreateAnimalPoint(*habitat) : nullptr;
            const glm::vec3 p = point ? point->position() : island->transform().position();
            // Spreads animals that share a create point by less than one unit sideways while
            // keeping the point's height. A point at (10, 2, 4) with a sample of (0.5, -0.3, -0.2)
            // gives (10.5, 2, 3.8).
            const glm::vec3 s = engine::EngineRandom::InsideUnitSphere();
            position = glm::vec3(p.x + s.x, p.y, p.z + s.z);
            rotation = point ? point->rotation() : glm::quat(1, 0, 0, 0);
            break;
        }
    }
    // Added after the switch so that it applies to every kind of placement.
    position.y += entity.attitudeOffset;
    entity.transform().set_position(position);
    entity.transform().set_rotation(rotation);
}

// Counts the entities filed as spawned, not the animals owned: those put away or waiting for a
// habitat are missing from the number.
int PlyfoldAnimalController::PlyfoldAnimalEntityConut(const PlyfoldAnimalConfig& config) const {
    const auto* kind = habitatAnimalEntities.find(config.id);
    return kind ? static_cast<int>(kind->size()) : 0;
}

void PlyfoldAnimalController::OnAddHabitat(const std::string&) {
    if (pendingSpawnPlyfoldAnimals.empty()) return;
    std::vector<std::pair<Data, std::string>> pending;
    // The list is emptied by the swap before the loop, because AddPlyfoldAnimalEntity appends to
    // it; looping over the member itself would invalidate the iteration. Any new habitat retries
    // every waiting animal, whichever id was added.
    pending.swap(pendingSpawnPlyfoldAnimals);
    // Those still without an island go back on the list inside AddPlyfoldAnimalEntity.
    for (const auto& [data, renderId] : pending)
        if (PlyfoldAnimalEntity* entity = AddPlyfoldAnimalEntity(data, renderId))
            HandleAnimalTRS(*entity, RandomizePositionType::None);
}

// ---- showing and hiding

PlyfoldEntity* PlyfoldAnimalController::ActivateAnimal(const Data& data, const std::string& renderId,
                                                       RandomizePositionType type) {
    if (!data) return nullptr;
    // An animal already in the world is returned as it is, neither moved nor spawned twice.
    if (const auto* kind = habitatAnimalEntities.find(data->configId); kind && kind->contains(renderId))
        return kind->find(renderId)->get();
    // Marked active before the spawn is tried. If the animal then has to wait for a habitat the
    // result is null, but the mark stays and the next start-up tries it again.
    if (auto record = PlyfoldRenderManager::GetRenderData(renderId)) record->active.SetValue(true);
    PlyfoldAnimalEntity* entity = AddPlyfoldAnimalEntity(data, renderId);
    if (entity) HandleAnimalTRS(*entity, type);
    return entity;
}

PlyfoldEntity* PlyfoldAnimalController::ActivateAnimal(const Data& data) {
    if (!data) return nullptr;
    // Ids past the count are not considered: with 3 ids and a count of 2, only the first two can
    // be chosen. The first inactive one is shown, and null means there is none.
    const size_t count = std::min(data->renderIds.size(), static_cast<size_t>(std::max(0, data->count.Value())));
    for (size_t i = 0; i < count; ++i)
        if (!PlyfoldRenderManager::IsActive(data->renderIds[i]))
            return ActivateAnimal(data, data->renderIds[i], RandomizePositionType::None);
    return nullptr;
}

void PlyfoldAnimalController::RemoveEntity(const Data& data, const std::string& renderId) {
    auto* kind = habitatAnimalEntities.find(data->configId);
    if (!kind || !kind->contains(renderId)) return;
    PlyfoldAnimalEntity* entity = kind->find(renderId)->get();
    // Dropped from the dictionary even when the entity itself is already gone, so no dead entry
    // stays behind.
    kind->Remove(renderId);
    if (!entity) return;
    // Out of the free list first, and no hand-back when its bubble goes: a put-away animal must
    // never carry a bubble again.
    freeAnimalEntities.erase(std::remove_if(freeAnimalEntities.begin(), freeAnimalEntities.end(),
                                            [entity](const engine::Ref<PlyfoldAnimalEntity>& e) {
                                                return e.get() == entity || !e.get();
                                            }),
                             freeAnimalEntities.end());
    for (size_t i = 0; i < heartCollectVisualDatas.Count(); ++i) {
        if (heartCollectVisualDatas[i]->targetEntity.get() != entity) continue;
        // CollectHeart leads through the generator's removal event to
        // ProcessHeartCurrencyGenerating, which normally frees the carrier. This mark makes it
        // skip that step, or the departing animal would re-enter the free list or receive the next
        // waiting bubble.
        puttingAway_ = entity;
        CollectHeart(static_cast<int>(i));
        puttingAway_ = nullptr;
        // One match is enough, because an animal leaves the free list when it gets a bubble. The
        // collection has also changed the list being searched.
        break;
    }
    ObjectPoolManager::Instance()->ReleaseObject(entity->gameObject());
}

void PlyfoldAnimalController::DeactivateAnimal(const Data& data, std::string renderId) {
    if (!data) return;
    // An empty id asks for a random instance. The parameter is taken by value because it is
    // overwritten with the choice.
    if (renderId.empty()) {
        if (data->renderIds.empty()) return;
        renderId = data->renderIds[static_cast<size_t>(
            RandomUtil::GetRandomInt(0, static_cast<int>(data->renderIds.size())))];
    }
    const auto* kind = habitatAnimalEntities.find(data->configId);
    // The random choice may fall on an animal that is not in the world; the call then ends here,
    // before any flag, reward or save is touched.
    if (!kind || !kind->contains(renderId)) return;
    if (auto record = PlyfoldRenderManager::GetRenderData(renderId)) record->active.SetValue(false);
    RemoveEntity(data, renderId);
    for (const PowerupRewardConfig& reward : GameConfigManager::Instance().powerupRewardConfig) {
        if (reward.powerupType != PowerupType::PhotoMission) continue;
        if (PowerupRewardManager::Instance()->IsPowerupRewardReady(reward.id))
            PowerupRewardManager::Instance()->CollectPowerupReward(reward.id, false, 1.0f);
    }
    GameSaveManager::Instance().Save();
}

std::vector<PlyfoldAnimalEntity*> PlyfoldAnimalController::GetPlyfoldAnimalEntityList() const {
    std::vector<PlyfoldAnimalEntity*> list;
    for (const auto& kind : habitatAnimalEntities)
        for (const auto& entry : kind.second)
            if (PlyfoldAnimalEntity* entity = entry.second.get()) list.push_back(entity);
    return list;
}

PlyfoldAnimalEntity* PlyfoldAnimalController::FindPlyfoldAnimalEntity(const std::string& configId) const {
    const auto* kind = habitatAnimalEntities.find(configId);
    if (!kind) return nullptr;
    for (const auto& entry : *kind)
        if (PlyfoldAnimalEntity* entity = entry.second.get()) return entity;
    return nullptr;
}

// ---- the add presentation

void PlyfoldAnimalController::PlayAddAnimalAnimation(PlyfoldAnimalEntity* entity, const Data& data) {
    CameraControl* camera = CameraControl::Instance();
    // Stays off until the completion callback turns it back on as its last step, so the player
    // cannot move the camera during the presentation.
    camera->enableControl = false;
    // Must precede the choice of target below, which falls back to the animal's own position when
    // the habitat has no create point.
    HandleAnimalTRS(*entity, RandomizePositionType::None);
    PlyfoldIsland* island = IslandOf(*data);
    const std::string islandId = island && island->islandConfig ? island->islandConfig->id : std::string();
    // The animal may be put away while the sequence runs, so the callbacks hold a Ref and check it
    // where a raw pointer could dangle.
    engine::Ref<engine::GameObject> animalObject = entity->gameObject();
    FadeAllPlyfold(islandId, {entity->gameObject()}, true);

    const HabitatConfig* habitat = data->habitatConfig();
    engine::Transform* point = island && habitat ? island->GetCreateAnimalPoint(*habitat) : nullptr;
    const glm::vec3 target = point ? point->position() : entity->transform().position();
    engine::Ref<PlyfoldAnimalEntity> entityRef = entity;

    engine::Sequence sequence = engine::Tweens::CreateSequence();
    // Tags the sequence with the controller so that KillById in Teardown can find it.
    sequence.SetId(engine::TweenId(this));
    sequence.AppendCallback([] { ViewManager::Instance()->HideMainUI(false); });
    sequence.Append(camera->GetMoveTween(target, 1.0, engine::Ease::InOutSine));
    sequence.AppendCallback([entityRef] {
        if (PlyfoldAnimalEntity* e = entityRef.get()) CameraControl::Instance()->FollowTarget(&e->transform(), kFollowOffset);
    });
    sequence.Join(camera->GetZoomTween(CreateZoomOf(island), 1.0, engine::Ease::InOutSine));
    sequence.AppendCallback([] {
        // The state is captured before the handheld effect begins, so what the completion callback
        // restores does not include the effect.
        CameraControl::Instance()->CaptureCameraState();
        CameraControl::Instance()->EnableHandheldEffect(true);
    });
    sequence.Append(entity->GetSpawnTween());

    const PlyfoldAnimalConfig* config = data->config();
    // Held by the controller: destroying it stops the presentation with it.
    disposable_.Add(TweenObservableExtensions::OnCompleteAsObservable(sequence).Subscribe(
        [this, config, islandId, animalObject](const engine::Tween&) {
            CameraControl* rig = CameraControl::Instance();
            rig->EnableHandheldEffect(false);
            rig->RestoreCameraState(false);
            onAddPlyfoldAnimal.OnNext(config);
            std::vector<engine::GameObject*> excludes;
            if (engine::GameObject* go = animalObject.get()) excludes.push_back(go);
            FadeAllPlyfold(islandId, excludes, false);
            rig->enableControl = true;
        }));
}

// Unlike the full presentation, this one leaves the other animals visible and does not touch the
// camera's enableControl.
void PlyfoldAnimalController::PlayShortAddAnimalAnimation(PlyfoldAnimalEntity* entity, const Data& data) {
    HandleAnimalTRS(*entity, RandomizePositionType::None);
    CameraControl* camera = CameraControl::Instance();
    engine::Ref<PlyfoldAnimalEntity> entityRef = entity;
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    sequence.SetId(engine::TweenId(this));
    sequence.AppendCallback([] { ViewManager::Instance()->HideMainUI(false); });
    sequence.Append(camera->GetMoveTween(entity->transform().position() + kFollowOffset, 0.2, engine::Ease::InOutSine));
    sequence.Join(camera->GetZoomTween(CreateZoomOf(IslandOf(*data)), 1.0, engine::Ease::InOutSine));
    sequence.AppendCallback([entityRef] {
        PlyfoldAnimalEntity* e = entityRef.get();
        if (!e) return;
        CameraControl::Instance()->FollowTarget(&e->transform(), kFollowOffset);
        PlyfoldVFXManager* effects = PlyfoldVFXManager::Instance();
        if (!effects->habitatLevelUpEffect.empty())
            effects->AddParticleEffect(effects->habitatLevelUpEffect, e->transform().position(), -1.0f);
    });
    const PlyfoldAnimalConfig* config = data->config();
    disposable_.Add(TweenObservableExtensions::OnCompleteAsObservable(sequence).Subscribe(
        [this, config](const engine::Tween&) { onAddPlyfoldAnimal.OnNext(config); }));
}

void PlyfoldAnimalController::FadeAllPlyfold(const std::string& islandId, const std::vector<engine::GameObject*>& excludes,
                                             bool fadeOut) {
    // Fading back in works from the lists filled by the last fade-out, so islandId and excludes
    // are not read here, and animals that arrived in between are left alone.
    if (!fadeOut) {
        for (const engine::Ref<engine::GameObject>& faded : fadedOutPlyfolds) {
            engine::GameObject* go = faded.get();
            if (!go) continue;
            // The map is keyed by raw object pointer, which is why it is consulted only after the
            // Ref above has proved the object alive.
            for (const engine::Ref<engine::Renderer>& renderer : fadedOutRenderers[go])
                if (engine::Renderer* r = renderer.get()) FadeRenderer(*r, true, kFadeSeconds);
            if (auto* loader = go->GetComponentInChildren<PlyfoldAnimPropsLoader>(true)) {
                for (const engine::Ref<engine::GameObject>& prop : loader->props)
                    if (engine::GameObject* p = prop.get())
                        for (engine::Renderer* r : p->GetComponentsInChildren<engine::Renderer>(true))
                            FadeRenderer(*r, true, kFadeSeconds);
                loader->propsModifier = nullptr;
            }
        }
        fadedOutPlyfolds.clear();
        fadedOutRenderers.clear();
        return;
    }
    for (PlyfoldAnimalEntity* entity : GetPlyfoldAnimalEntityList()) {
        const Data& data = entity->Data();
        const HabitatConfig* habitat = data ? data->habitatConfig() : nullptr;
        if (!habitat || habitat->islandId() != islandId) continue;
        engine::GameObject* go = entity->gameObject();
        if (std::find(excludes.begin(), excludes.end(), go) != excludes.end()) continue;
        fadedOutPlyfolds.emplace_back(go);
        std::vector<engine::Ref<engine::Renderer>>& renderers = fadedOutRenderers[go];
        for (engine::Renderer* r : go->GetComponentsInChildren<engine::Renderer>(true)) {
            renderers.emplace_back(r);
            FadeRenderer(*r, false, kFadeSeconds);
        }
        // Props are looked up afresh in both directions and not stored with the renderers, because
        // props can be made while the animal is hidden.
        if (auto* loader = go->GetComponentInChildren<PlyfoldAnimPropsLoader>(true)) {
            for (const engine::Ref<engine::GameObject>& prop : loader->props)
                if (engine::GameObject* p = prop.get())
                    for (engine::Renderer* r : p->GetComponentsInChildren<engine::Renderer>(true))
                        FadeRenderer(*r, false, kFadeSeconds);
            // Props made while the others are hidden vanish almost at once.
            loader->propsModifier = [](const ModelMarkerData&, engine::GameObject& prop) {
                for (engine::Renderer* r : prop.GetComponentsInChildren<engine::Renderer>(true))
                    FadeRenderer(*r, false, kLateFadeSeconds);
            };
        }
    }
}

// ---- heart bubbles

void PlyfoldAnimalController::UpdateHeartCurrencyGenerator(const std::shared_ptr<HeartCurrencyGenerator>& generator) {
    // Drops the subscriptions to the previous generator first; its events would otherwise keep
    // changing bubbles that now mirror another list.
    generatorDisposable_.Clear();
    // Set before any payout is processed, since ProcessHeartCurrencyGenerating reads the amount to
    // display from this member. Listeners of onSetupHeartGenerator are told of a null generator as
    // well.
    heartCurrencyGenerator = generator;
    onSetupHeartGenerator.OnNext(generator);
    if (!generator) return;
    generatorDisposable_.Add(generator->CurrencyPendingCollectList.ObserveAdd().Subscribe(
        [this](const engine::rx::CollectionAddEvent<engine::BigInteger>& e) {
            ProcessHeartCurrencyGenerating(static_cast<int>(e.index), true);
        }));
    generatorDisposable_.Add(generator->CurrencyPendingCollectList.ObserveRemove().Subscribe(
        [this](const engine::rx::CollectionRemoveEvent<engine::BigInteger>& e) {
            ProcessHeartCurrencyGenerating(static_cast<int>(e.index), false);
        }));
    // Payouts made before the hook-up (saved ones, or made while the controller started) get their
    // bubbles now; without them the lists would never line up again and no bubble would be made.
    for (size_t i = heartCollectVisualDatas.Count(); i < generator->CurrencyPendingCollectList.Count(); ++i)
        ProcessHeartCurrencyGenerating(static_cast<int>(i), true);
}

// Keeps the bubbles aligned with the generator's pending list. With one animal and payouts A and
// B, A is carried and B waits; collecting A removes index 0, B moves down to index 0 and takes
// over the freed animal.
void PlyfoldAnimalController::ProcessHeartCurrencyGenerating(int index, bool add) {
    if (add) {
        // Payouts are accepted only at the end of the list. Any other index means the two lists no
        // longer line up, and adding the bubble would tie it to the wrong payout.
        if (index != static_cast<int>(heartCollectVisualDatas.Count())) {
            engine::Log::Error("ProcessHeartCurrencyGenerating : index != heartCollectVisualDatas.Count");
            return;
        }
        auto record = std::make_shared<HeartCollectVisualData>();
        record->itemIndex = index;
        GameFormulaConfig* formula = GameConfigManager::Instance().gameFormulaConfig();
        record->autoCollectTime = formula ? formula->autoCollectTime : 0.0f;
        if (heartCurrencyGenerator && static_cast<size_t>(index) < heartCurrencyGenerator->CurrencyPendingCollectList.Count())
            record->displayValue =
                NumberUtil::ToFriendlyString(heartCurrencyGenerator->CurrencyPendingCollectList[static_cast<size_t>(index)]);
        engine::Ref<PlyfoldAnimalEntity> carrier = FindFreeAnimal();
        if (PlyfoldAnimalEntity* animal = carrier.get()) {
            // The animal is set before ready changes, so an observer of ready already finds the
            // carrier. FreeAnimal keeps the same order.
            record->targetEntity = animal;
            record->ready.SetValue(true);
        } else {
            AddToHeartCollectWaitingList(record);
        }
        heartCollectVisualDatas.Add(record);
        return;
    }
    if (index < 0 || static_cast<size_t>(index) >= heartCollectVisualDatas.Count()) return;
    std::shared_ptr<HeartCollectVisualData> record = heartCollectVisualDatas[static_cast<size_t>(index)];
    // A collected record that was still waiting must not be handed an animal later.
    heartCollectWaitingQueue.erase(std::remove(heartCollectWaitingQueue.begin(), heartCollectWaitingQueue.end(), record),
                                   heartCollectWaitingQueue.end());
    // Removed before the carrier is freed, because freeing may at once make another waiting bubble
    // ready, and its observers should see the list already up to date.
    heartCollectVisualDatas.RemoveAt(static_cast<size_t>(index));
    PlyfoldEntity* carrier = record->targetEntity.get();
    if (carrier && carrier != puttingAway_)
        if (auto* animal = dynamic_cast<PlyfoldAnimalEntity*>(carrier)) FreeAnimal(animal);
}

// Chooses at random among the free animals still alive and takes the choice off the list, which
// keeps an animal from carrying two bubbles. The result is an empty Ref when none is left.
engine::Ref<PlyfoldAnimalEntity> PlyfoldAnimalController::FindFreeAnimal() {
    freeAnimalEntities.erase(std::remove_if(freeAnimalEntities.begin(), freeAnimalEntities.end(),
                                            [](const engine::Ref<PlyfoldAnimalEntity>& e) { return !e.get(); }),
                             freeAnimalEntities.end());
    if (freeAnimalEntities.empty()) return {};
    const int pick = RandomUtil::GetRandomInt(0, static_cast<int>(freeAnimalEntities.size()));
    engine::Ref<PlyfoldAnimalEntity> chosen = freeAnimalEntities[static_cast<size_t>(pick)];
    freeAnimalEntities.erase(freeAnimalEntities.begin() + pick);
    return chosen;
}

// Serves the longest-waiting bubble first; only when nothing waits does the animal become free for
// a later payout.
void PlyfoldAnimalController::FreeAnimal(PlyfoldAnimalEntity* entity) {
    if (!entity) return;
    if (!heartCollectWaitingQueue.empty()) {
        std::shared_ptr<HeartCollectVisualData> oldest = heartCollectWaitingQueue.front();
        heartCollectWaitingQueue.pop_front();
        oldest->targetEntity = entity;
        oldest->ready.SetValue(true);
        return;
    }
    freeAnimalEntities.emplace_back(entity);
}

void PlyfoldAnimalController::AddToHeartCollectWaitingList(const std::shared_ptr<HeartCollectVisualData>& data) {
    heartCollectWaitingQueue.push_back(data);
}

// Asks the generator to collect and leaves the bubble lists alone; they follow through the removal
// event. An index out of range, or no generator, makes this a no-op.
void PlyfoldAnimalController::CollectHeart(int idx) {
    if (!heartCurrencyGenerator || idx < 0 ||
        static_cast<size_t>(idx) >= heartCurrencyGenerator->CurrencyPendingCollectList.Count())
        return;
    heartCurrencyGenerator->CollectPending(idx);
}

void PlyfoldAnimalController::PauseGenerating(bool pause) {
    // The flag also halts UpdateTimer, so bubbles do not collect themselves during the pause; it
    // takes effect even before a generator exists.
    pauseAutoCollect = pause;
    if (heartCurrencyGenerator) heartCurrencyGenerator->PauseGenerating(pause);
}

void PlyfoldAnimalController::GenerateTutorialHeart() {
    if (heartCurrencyGenerator) heartCurrencyGenerator->GenerateTutorialHeart();
}

void PlyfoldAnimalController::UpdateTimer(float dt) {
    if (pauseAutoCollect) return;
    for (size_t i = heartCollectVisualDatas.Count(); i-- > 0;) {
        // Collected by where the bubble is now: indices fixed at creation go stale as earlier
        // bubbles are removed.
        if (heartCollectVisualDatas[i]->UpdateTimer(dt)) {
            CollectHeart(static_cast<int>(i));
            // Collecting changes the list being walked, so the pass ends after one bubble; those
            // at lower indices get their update on a later tick.
            return;
        }
    }
}

namespace {
// The controller whose hook the wander action holds; see OnCreated.
const PlyfoldAnimalController* islandHookOwner = nullptr;
}  // namespace

void PlyfoldAnimalController::OnCreated() {
    Singleton::OnCreated();
    // The hook below is static and shared, so an instance that is not the registered singleton
    // must not claim it.
    if (!Exists() || Instance() != this) return;
    islandHookOwner = this;
    // Captures nothing, so the hook holds no pointer to the controller. A behaviour without an
    // animal entity, or an animal without an island, yields no position.
    PlyfoldWanderAction::islandPosition = [](PlyfoldBehaviour& behaviour) -> std::optional<glm::vec3> {
        auto* entity = behaviour.gameObject() ? behaviour.gameObject()->GetComponent<PlyfoldAnimalEntity>() : nullptr;
        PlyfoldIsland* island = entity ? entity->island() : nullptr;
        if (!island) return std::nullopt;
        return island->GetRandomizedPositionInIsland();
    };
}

void PlyfoldAnimalController::Teardown() {
    // Only the controller that set the hook clears it. If a newer one has taken it over, tearing
    // down the old one must not remove the newer hook.
    if (islandHookOwner == this) {
        PlyfoldWanderAction::islandPosition = nullptr;
        islandHookOwner = nullptr;
    }
    generatorDisposable_.Dispose();
    disposable_.Dispose();
    // Callbacks of these sequences lead back to this controller, so the tweens must not outlive
    // it.
    engine::Tweens::KillById(engine::TweenId(this));
}

}  // namespace plyfold
