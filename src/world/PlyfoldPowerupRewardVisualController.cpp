/*
 * Turns completed power-up timers and waiting offline earnings into pickup objects, and taps on
 * those pickups into rewards. Creation picks a place, takes an object from the pool, stamps it
 * with a fresh spawn token and then publishes a record of it. Collection suspends twice, for the
 * step before the reward and for the presentation after it, and the object may be released or
 * reused in between. Later steps therefore compare a captured token with the entity's current one.
 * A dirt pickup can also end unpaid, when its animal is disabled.
 */
#include "world/PlyfoldPowerupRewardVisualController.h"

#include "animals/PlyfoldAnimalController.h"
#include "animals/PlyfoldAnimalData.h"
#include "animals/PlyfoldAnimalEntity.h"
#include "animals/PlyfoldModelBoneCache.h"
#include "app/ObjectPoolManager.h"
#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/PowerupRewardManager.h"
#include "economy/Timer.h"
#include "economy/TimerExtensions.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentObservables.h"
#include "foundation/ActionExtensions.h"
#include "foundation/RandomUtil.h"
#include "foundation/ReactiveHelpers.h"
#include "modes/PlyfoldCleaningMode.h"
#include "world/PlyfoldBox.h"
#include "world/PlyfoldBoxManager.h"
#include "world/PlyfoldLandmark.h"
#include "world/WorldContent.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/MeshUtil.h"

#include <algorithm>

namespace plyfold {

// Gives null both for an unknown id and when the table has no dictionary, so callers test the
// result. The pointer does not own the record; the table's shared pointer does.
const PowerupRewardConfig* PlyfoldPowerupRewardVisualController::FindConfig(const std::string& id) {
    const auto* dict = GameConfigManager::Instance().powerupRewardConfig.GetDict();
    const std::shared_ptr<PowerupRewardConfig>* found = dict ? dict->find(id) : nullptr;
    return found ? found->get() : nullptr;
}

void PlyfoldPowerupRewardVisualController::Initialize() {
    engine::Ref<PlyfoldPowerupRewardVisualController> self(this);
    disposables_.Add(ReactiveHelpers::SubscribeToEveryValue(
        PowerupRewardManager::timers(),
        [self](const std::string&, const std::shared_ptr<Timer>& timer) {
            if (!self || !timer) return;
            // Indexing makes an empty entry for a timer seen for the first time. For one delivered
            // again it ends the older subscription, so that one completion does not reach
            // OnTimerCompleted twice.
            self->timerSubscriptions_[timer.get()].Dispose();
            self->timerSubscriptions_[timer.get()] = TimerExtensions::AsObservable(timer).Subscribe(
                [self](const std::shared_ptr<Timer>& completed) {
                    if (self) self->OnTimerCompleted(completed);
                });
        },
        [self](const std::string&, const std::shared_ptr<Timer>& timer) {
            if (!self || !timer) return;
            // Uses find instead of indexing, so that the removal of an unknown timer does not
            // leave an empty entry behind.
            auto found = self->timerSubscriptions_.find(timer.get());
            if (found == self->timerSubscriptions_.end()) return;
            found->second.Dispose();
            self->timerSubscriptions_.erase(found);
        }));

    // The ready ids are gathered first and the pickups made afterwards, so that no creation runs
    // while the config table is being iterated.
    std::vector<std::string> ready;
    for (const PowerupRewardConfig& config : GameConfigManager::Instance().powerupRewardConfig)
        if (config.visual && PowerupRewardManager::Instance()->IsPowerupRewardReady(config.id)) ready.push_back(config.id);
    for (const std::string& id : ready) CreatePowerupReward(id);

    // The current value first: earnings that waited through the last run get their pickup now.
    auto& offline = GameSaveManager::Instance().gameSave->offlineRewardData.offlineTime;
    disposables_.Add(offline.Subscribe([self](int64_t seconds) {
        if (!self || seconds <= 0) return;
        // Dead references are dropped before the emptiness test, otherwise a destroyed pickup
        // would block a new one. With 0 seconds nothing happens; a change to 600 creates a pickup,
        // and a further change to 900 while it is live adds none.
        auto& live = self->powerupObjectDict[PowerupRewardManager::PowerupRewardKeys::offline];
        std::erase_if(live, [](const engine::Ref<engine::GameObject>& object) { return !object; });
        if (live.empty()) self->CreatePowerupReward(PowerupRewardManager::PowerupRewardKeys::offline);
    }));
}

void PlyfoldPowerupRewardVisualController::Teardown() {
    // Ended before the map is walked, because the timer callbacks registered in Initialize add and
    // erase entries of timerSubscriptions_.
    disposables_.Dispose();
    for (auto& entry : timerSubscriptions_) entry.second.Dispose();
    timerSubscriptions_.clear();
    Singleton<PlyfoldPowerupRewardVisualController>::Teardown();
}

void PlyfoldPowerupRewardVisualController::OnTimerCompleted(const std::shared_ptr<Timer>& timer) {
    if (!timer) return;
    const PowerupRewardConfig* config = FindConfig(timer->id);
    // A timer without a config record, or with one that has no visual, is ignored here and is not
    // restarted either.
    if (!config || !config->visual) return;
    // Copied before the creation runs, so the restart does not have to read the config pointer
    // again afterwards.
    const std::string id = config->id;
    // Without a pickup the slot tries again after a full interval.
    if (!CreatePowerupReward(*config)) PowerupRewardManager::Instance()->RestartTimer(id);
}

PlyfoldPowerupRewardEntity* PlyfoldPowerupRewardVisualController::CreatePowerupReward(const std::string& powerupRewardId) {
    const PowerupRewardConfig* config = FindConfig(powerupRewardId);
    return config ? CreatePowerupReward(*config) : nullptr;
}

// Photo missions go onto an animal, all other types onto the map. The record and the list entry
// are made only after the entity exists, so a failed creation returns null and leaves nothing to
// undo.
PlyfoldPowerupRewardEntity* PlyfoldPowerupRewardVisualController::CreatePowerupReward(const PowerupRewardConfig& config) {
    PlyfoldPowerupRewardEntity* entity = config.powerupType == PowerupType::PhotoMission
                                             ? CreateDirtCleaningPowerup(config)
                                             : CreateDefaultPowerup(config);
    if (!entity) return nullptr;
    auto data = std::make_shared<PowerupRewardVisualData>();
    data->targetEntity = engine::Ref<PlyfoldEntity>(entity);
    data->rewardId = config.id;
    InGameItemVisualDatas.Add(data);

    if (engine::Animator* animator = entity->animator.get()) {
        // Ready once the intro, the state labelled "start", has been left.
        auto once = std::make_shared<engine::rx::Disposable>();
        // The handler has to end its own subscription, whose handle exists only once Subscribe has
        // returned; the shared holder bridges that gap. The record is held weakly, so a
        // subscription still waiting for the intro does not keep a collected pickup's record
        // alive.
        std::weak_ptr<PowerupRewardVisualData> weak = data;
        *once = animator->OnStateExit().Subscribe([weak, once, animator](const engine::AnimatorStateEvent& exit) {
            // Exits of other states are skipped and the subscription stays, until the "start"
            // state is left or the pickup is released.
            if (exit.animator != animator || exit.stateInfo.label != "start") return;
            if (auto record = weak.lock()) record->ready.SetValue(true);
            once->Dispose();
        });
        // Ties the wait to this spawn: a pickup released during its intro ends the subscription,
        // so the object's next life cannot trigger it.
        entity->lifeDisposables.Add(engine::rx::Disposable([once] { once->Dispose(); }));
    } else {
        // Without an animator there is no intro to wait for, so the record is ready at once.
        data->ready.SetValue(true);
    }
    powerupObjectDict[config.id].emplace_back(entity->gameObject());
    return entity;
}

PlyfoldPowerupRewardEntity* PlyfoldPowerupRewardVisualController::CreateDefaultPowerup(const PowerupRewardConfig& config) {
    PlyfoldBox* box = PlyfoldBoxManager::Exists() ? PlyfoldBoxManager::Instance()->GetDefaultBox() : nullptr;
    engine::Transform* parent = nullptr;
    // The sea object becomes the parent only when the config asks for it and the box has one;
    // otherwise the box itself does. Without a box the parent stays null, and with no landmark the
    // marker and area steps below are skipped as well.
    if (box) parent = config.sea && box->sea ? &box->sea->transform() : &box->transform();
    PlyfoldPowerupRewardEntity* entity = CreatePowerupEntity(config, parent);
    if (!entity) return nullptr;
    engine::Transform& placed = entity->transform();
    PlyfoldLandmark* landmark = box ? box->landmark : nullptr;
    // A marker takes precedence over an area, and a negative id means that kind is not used. The
    // landmark is asked with one added: markerId 0 fetches marker 1, and areaId 2 fetches area 3.
    if (config.markerId >= 0) {
        if (engine::Transform* marker = landmark ? landmark->GetPowerupRewardMarker(config.markerId + 1) : nullptr) {
            placed.set_position(placed.position() + marker->position());
            placed.set_rotation(marker->rotation());
        }
    } else if (config.areaId >= 0) {
        engine::Transform* area = landmark ? landmark->GetPowerupRewardArea(config.areaId + 1) : nullptr;
        if (area) {
            // Only the first mesh filter under the area counts. If there is none, or it has no
            // mesh, the pickup stays at its parent's origin and is still returned.
            std::vector<engine::MeshFilter*> filters;
            area->gameObject()->GetComponentsInChildren(filters, true);
            if (!filters.empty() && filters.front()->mesh())
                placed.set_position(placed.position() +
                                    MeshUtil::GetRandomPointInMesh(filters.front()->gameObject(), filters.front()->mesh().get()));
        }
    }
    return entity;
}

PlyfoldPowerupRewardEntity* PlyfoldPowerupRewardVisualController::CreateDirtCleaningPowerup(const PowerupRewardConfig& config) {
    std::vector<PlyfoldAnimalEntity*> animals;
    if (PlyfoldAnimalController::Exists())
        for (const auto& [kind, entities] : PlyfoldAnimalController::Instance()->habitatAnimalEntities)
            for (const auto& [renderId, animal] : entities) {
                if (!animal) continue;
                // With a debug target set, an animal without data is left out too, since its kind
                // cannot be compared. An empty target lets every animal through.
                if (!debugCleaningTarget.empty() && (!animal->Data() || animal->Data()->configId != debugCleaningTarget)) continue;
                animals.push_back(animal.get());
            }
    PlyfoldAnimalEntity* animal = RandomUtil::GetRandomElement(animals);
    auto* skin = animal ? animal->gameObject()->GetComponentInChildren<engine::SkinnedMeshRenderer>(true) : nullptr;
    // Covers both no eligible animal and an animal without a skinned mesh. It comes before
    // anything is taken from the pool, so there is no object to give back; OnTimerCompleted
    // answers the null by restarting the timer.
    if (!skin) {
        engine::Log::Error("CreateDirtCleaningPowerup parent == null");
        return nullptr;
    }
    // The dirt rides on the skeleton's root bone, so it moves with the animal's body.
    engine::Transform* attachPoint = &animal->transform();
    // The bone is looked up from the skin's parent. When the parent or the bone is missing, the
    // animal's own transform remains the attach point.
    if (engine::Transform* holder = skin->transform().parent())
        if (engine::Transform* bone = holder->Find(PlyfoldModelBoneCache::SkeletonRootName)) attachPoint = bone;
    PlyfoldPowerupRewardEntity* entity = CreatePowerupEntity(config, attachPoint);
    if (!entity) return nullptr;
    // Has to follow CreatePowerupEntity, which clears the entity's parent and issues the token
    // that the watch captures. The stored parent is the animal's object, even when the transform
    // hangs on a bone.
    AttachToTarget(entity, animal->gameObject());
    // Started without waiting for it, so the pickup is returned whether or not the dirt is in
    // place yet.
    if (PlyfoldCleaningMode::Exists()) PlyfoldCleaningMode::Instance()->ApplyDirt(animal->gameObject()).Forget();
    return entity;
}

PlyfoldPowerupRewardEntity* PlyfoldPowerupRewardVisualController::CreatePowerupEntity(const PowerupRewardConfig& config,
                                                                                   engine::Transform* parent) {
    std::shared_ptr<engine::ObjectTemplate> pickupTemplate = LoadOrGetTemplate(config);
    if (!pickupTemplate) return nullptr;
    engine::GameObject* object = ObjectPoolManager::Instance()->SpawnObject(pickupTemplate);
    if (!object) return nullptr;
    object->transform().SetParent(parent, false);
    // A reused object still carries the pose of its previous pickup, so the local position and
    // rotation are reset under the new parent.
    object->transform().set_localPosition(glm::vec3(0));
    object->transform().set_localRotation(glm::quat(1, 0, 0, 0));
    auto* entity = object->GetComponent<PlyfoldPowerupRewardEntity>();
    // Added only when the object has no such component yet. A reused object keeps its component,
    // so state that belongs to one pickup must be set again below; a new per-pickup field needs
    // its reset here too.
    if (!entity) entity = object->AddComponent<PlyfoldPowerupRewardEntity>();
    entity->config = config;
    // Incremented before use, so the first token is 1 and 0 stays reserved for objects waiting in
    // the pool. One counter serves all pickups, so a token also tells different objects apart.
    entity->spawnToken = ++nextSpawnToken_;
    entity->collecting = false;
    entity->parent = engine::Ref<engine::GameObject>();
    return entity;
}

// Cached by reward id, not by path. A failed load is not stored, so the next creation tries it
// again; an empty path counts as a failure without a load attempt.
std::shared_ptr<engine::ObjectTemplate> PlyfoldPowerupRewardVisualController::LoadOrGetTemplate(
    const PowerupRewardConfig& config) {
    auto cached = templateLookup.find(config.id);
    if (cached != templateLookup.end()) return cached->second;
    std::shared_ptr<engine::ObjectTemplate> loaded =
        config.templatePath.empty() ? nullptr : WorldContent::LoadTemplate(config.templatePath);
    if (!loaded) {
        engine::Log::Error("[Powerup] No pickup template at \"" + config.templatePath + "\" for " + config.id);
        return nullptr;
    }
    templateLookup[config.id] = loaded;
    return loaded;
}

// The index is turned into a record before anything suspends. From then on the record is what
// counts, since removing another pickup would shift the indices.
engine::Task<bool> PlyfoldPowerupRewardVisualController::OnClickPowerup(int idx, std::function<void()> onCollectAction,
                                                                      bool adBoosted) {
    if (idx < 0 || static_cast<size_t>(idx) >= InGameItemVisualDatas.Count()) {
        engine::Log::Error("[Powerup] No pickup at index " + std::to_string(idx));
        co_return false;
    }
    co_return co_await CollectPowerupEntity(InGameItemVisualDatas[static_cast<size_t>(idx)], std::move(onCollectAction),
                                            adBoosted);
}

engine::Task<bool> PlyfoldPowerupRewardVisualController::CollectCleaningPowerup(std::function<void()> onCollectAction,
                                                                              bool adBoosted) {
    // Takes the earliest created photo mission and hands it over by index; without one the answer
    // is false and the callback is not called.
    for (size_t i = 0; i < InGameItemVisualDatas.Count(); ++i) {
        const auto& data = InGameItemVisualDatas[i];
        const PowerupRewardConfig* config = data ? FindConfig(data->rewardId) : nullptr;
        if (config && config->powerupType == PowerupType::PhotoMission)
            co_return co_await OnClickPowerup(static_cast<int>(i), std::move(onCollectAction), adBoosted);
    }
    co_return false;
}

engine::Task<bool> PlyfoldPowerupRewardVisualController::CollectPowerupEntity(std::shared_ptr<PowerupRewardVisualData> data,
                                                                            std::function<void()> onCollectAction,
                                                                            bool adBoosted) {
    auto* entity = data ? dynamic_cast<PlyfoldPowerupRewardEntity*>(data->targetEntity.get()) : nullptr;
    // A second tap while the first collection runs (the cleaning of a dirt pickup takes a while)
    // would pay twice and release the object twice.
    if (!entity || entity->collecting || entity->spawnToken == 0 || !InGameItemVisualDatas.Contains(data))
        co_return false;
    // Set before the first suspension, since a second tap can only arrive while this coroutine
    // waits.
    entity->collecting = true;
    const uint64_t token = entity->spawnToken;
    engine::Ref<PlyfoldPowerupRewardEntity> alive(entity);
    engine::Ref<PlyfoldPowerupRewardVisualController> self(this);

    const bool done = co_await entity->PreCollect();
    // Not done: the pickup went while its cleaning ran, and pays nothing.
    if (!done || !alive || !self || alive->spawnToken != token) co_return false;
    // A cleaned animal pays by how much of its dirt came off.
    float progress = done ? 1.0f : 0.0f;
    // Done is true by this point, so progress starts at 1. A cleaning that stands at 0.6 passes
    // 0.6 to Collect; other pickups pass 1.
    if (alive->config.powerupType == PowerupType::PhotoMission && PlyfoldCleaningMode::Exists())
        progress = PlyfoldCleaningMode::Instance()->progress.Value();
    const bool result = alive->Collect(adBoosted, progress);
    ActionExtensions::SafeInvoke(onCollectAction);

    // The record goes before the presentation is awaited, so the HUD can no longer offer this
    // pickup while its effect plays. The indices of later records drop by one.
    InGameItemVisualDatas.Remove(data);
    auto list = powerupObjectDict.find(alive->config.id);
    if (list != powerupObjectDict.end())
        std::erase_if(list->second, [&](const engine::Ref<engine::GameObject>& object) {
            return !object || object.get() == alive->gameObject();
        });

    co_await alive->PostCollect();
    // The animal may be disabled during the presentation and release the object first. The
    // captured token then no longer matches, and this call does nothing.
    if (alive && self) self->DestroyPowerupEntity(alive.get(), token);
    co_return result;
}

// An index out of range, an empty record and an unknown reward id all give an empty string.
std::string PlyfoldPowerupRewardVisualController::GetPowerupCurrency(int idx) const {
    if (idx < 0 || static_cast<size_t>(idx) >= InGameItemVisualDatas.Count()) return {};
    const auto& data = InGameItemVisualDatas[static_cast<size_t>(idx)];
    const PowerupRewardConfig* config = data ? FindConfig(data->rewardId) : nullptr;
    return config ? config->currencyType : std::string();
}

void PlyfoldPowerupRewardVisualController::DestroyPowerupEntity(PlyfoldPowerupRewardEntity* entity, uint64_t spawnToken) {
    if (!entity || spawnToken == 0 || entity->spawnToken != spawnToken) return;
    // From here the object serves no pickup: a later release of this spawn, or its animal's
    // watch, finds the token changed.
    entity->spawnToken = 0;
    entity->collecting = false;
    // Ends the animal watch and the intro wait. Clear, unlike Dispose, leaves the container usable
    // for the object's next spawn.
    entity->lifeDisposables.Clear();
    entity->parent = engine::Ref<engine::GameObject>();
    entity->gameObject()->SetActive(false);
    // A dirt pickup's animal may go while the scene closes, after the pool.
    if (ObjectPoolManager* pools = ObjectPoolManager::Instance()) pools->ReleaseObject(entity->gameObject());
}

void PlyfoldPowerupRewardVisualController::RemoveRecordOf(PlyfoldPowerupRewardEntity* entity) {
    for (size_t i = 0; i < InGameItemVisualDatas.Count(); ++i)
        if (InGameItemVisualDatas[i] && InGameItemVisualDatas[i]->targetEntity.get() == entity) {
            // Removal shifts the later records, so the loop stops here instead of going on with a
            // stale index.
            InGameItemVisualDatas.RemoveAt(i);
            return;
        }
}

void PlyfoldPowerupRewardVisualController::HandlePowerupRewardTargetDestroyed(PlyfoldPowerupRewardEntity* entity,
                                                                            uint64_t spawnToken) {
    if (!entity || spawnToken == 0 || entity->spawnToken != spawnToken) return;
    // Copied while the entity still serves this spawn, since the id is needed after the object has
    // gone back to the pool.
    const std::string id = entity->config.id;
    RemoveRecordOf(entity);
    auto list = powerupObjectDict.find(id);
    if (list != powerupObjectDict.end())
        std::erase_if(list->second, [&](const engine::Ref<engine::GameObject>& object) {
            return !object || object.get() == entity->gameObject();
        });
    // Read before the release, because DestroyPowerupEntity clears the entity's parent and the
    // animal could not be found afterwards.
    engine::GameObject* carrier = entity->parent.get();
    DestroyPowerupEntity(entity, spawnToken);
    PowerupRewardManager::Instance()->RestartTimer(id);
    if (carrier && PlyfoldCleaningMode::Exists())
        PlyfoldCleaningMode::Instance()->RemoveDirt(carrier->GetComponent<PlyfoldAnimalEntity>());
}

void PlyfoldPowerupRewardVisualController::AttachToTarget(PlyfoldPowerupRewardEntity* entity, engine::GameObject* target) {
    if (!entity || !target) return;
    entity->parent = engine::Ref<engine::GameObject>(target);
    // The entity reference alone is not enough: it stays valid when the pooled object starts
    // another life. Only the token shows that the disabled animal belonged to this spawn.
    const uint64_t token = entity->spawnToken;
    engine::Ref<PlyfoldPowerupRewardEntity> alive(entity);
    engine::Ref<PlyfoldPowerupRewardVisualController> self(this);
    // The watch needs a component of the animal's object; the transform is always there.
    auto* watched = target->GetComponent<engine::Component>();
    if (!watched) return;
    entity->lifeDisposables.Add(engine::OnDisableAsObservable(watched).Subscribe([alive, self, token](const engine::rx::Unit&) {
        if (alive && self) self->HandlePowerupRewardTargetDestroyed(alive.get(), token);
    }));
}

// This and the next four pass fixed timer ids, so they depend on the timers using exactly these
// spellings.
void PlyfoldPowerupRewardVisualController::WoodenBox() { PowerupRewardManager::Instance()->DebugInstantCompleteTimer("woodenBox"); }
void PlyfoldPowerupRewardVisualController::GiftBox() { PowerupRewardManager::Instance()->DebugInstantCompleteTimer("giftBox"); }
void PlyfoldPowerupRewardVisualController::TreasureShip() { PowerupRewardManager::Instance()->DebugInstantCompleteTimer("treasureShip"); }
void PlyfoldPowerupRewardVisualController::PhotoMission() { PowerupRewardManager::Instance()->DebugInstantCompleteTimer("photoMission"); }
void PlyfoldPowerupRewardVisualController::CameraMission() { PowerupRewardManager::Instance()->DebugInstantCompleteTimer("cameraMission"); }

void PlyfoldPowerupRewardVisualController::LuckyCat() {
    const auto* dict = GameConfigManager::Instance().powerupRewardConfig.GetDict();
    if (!dict) return;
    // Searched by type, so it does not depend on a fixed id. It stops after one match and does
    // nothing when the table has none.
    for (const auto& [id, config] : *dict) {
        if (config && config->powerupType == PowerupType::LuckyCat) {
            PowerupRewardManager::Instance()->DebugInstantCompleteTimer(id);
            return;
        }
    }
}

}  // namespace plyfold
