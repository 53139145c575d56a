/*
 * Keeps a small population of pooled doodads alive around the islands. Start waits for full
 * initialization progress, then for the tutorial checkpoint, and only then does the interval
 * stream begin to tick. Each tick may spawn one doodad, which is listed in activeList and watched
 * until its first deactivation; that drops it from the list and returns it to the pool. The
 * subscriptions are collected in one composite that Teardown disposes, and callbacks hold the
 * spawner through a Ref that they test before use.
 */
#include "world/DoodadSpawner.h"

#include "app/GameInitialization.h"
#include "app/ObjectPoolManager.h"
#include "engine/core/EngineRandom.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rx/FrameStreams.h"
#include "engine/scene/ComponentObservables.h"
#include "foundation/RandomUtil.h"
#include "tutorial/TutorialManager.h"
#include "world/IDoodadComponent.h"
#include "world/PlyfoldBox.h"
#include "world/PlyfoldBoxManager.h"
#include "world/PlyfoldHabitatController.h"
#include "world/PlyfoldIsland.h"
#include "world/config/IslandConfig.h"

#include <algorithm>
#include <memory>

namespace plyfold {

namespace {
constexpr const char* kTutorialCheckpoint = "EvolveHabitat01";
}  // namespace

void DoodadSpawner::Start() {
    if (templates.empty()) return;
    engine::Ref<DoodadSpawner> self(this);
    // The progress property answers its current value at once, so a scene that is already up
    // moves on in this call.
    auto waiting = std::make_shared<engine::rx::Disposable>();
    // The callback can run inside Subscribe, before `waiting` has been assigned, so its own
    // Dispose would then have nothing to end. The flag records that case, and the check after
    // Subscribe disposes the real subscription.
    auto done = std::make_shared<bool>(false);
    *waiting = GameInitialization::Instance()->progress.Subscribe([self, waiting, done](float progress) {
        if (*done || progress < 1.0f || !self) return;
        *done = true;
        waiting->Dispose();
        self->WaitForTutorial();
    });
    if (*done) waiting->Dispose();
    subscriptions_.Add(engine::rx::Disposable([waiting] { waiting->Dispose(); }));
}

void DoodadSpawner::WaitForTutorial() {
    // A checkpoint that is already behind the player sends no further signal to wait for, so
    // ticking starts here directly.
    if (TutorialManager::Instance()->IsTutorialCompletedOrPassed(kTutorialCheckpoint)) {
        StartTicking();
        return;
    }
    engine::Ref<DoodadSpawner> self(this);
    auto waiting = std::make_shared<engine::rx::Disposable>();
    *waiting = TutorialManager::Instance()->OnAddTutorialFinishedDataAsObservable().Subscribe(
        [self, waiting](const std::string& name) {
            // Other tutorials finish on the same stream; the subscription stays until the
            // checkpoint's own name arrives.
            if (name != kTutorialCheckpoint || !self) return;
            waiting->Dispose();
            self->StartTicking();
        });
    subscriptions_.Add(engine::rx::Disposable([waiting] { waiting->Dispose(); }));
}

void DoodadSpawner::StartTicking() {
    // ticking_ is never cleared, so a repeated call cannot add a second interval stream and double
    // the spawn rate.
    if (ticking_) return;
    ticking_ = true;
    engine::Ref<DoodadSpawner> self(this);
    subscriptions_.Add(engine::rx::Interval(interval).Subscribe([self](std::int64_t) {
        if (self) self->Tick();
    }));
}

void DoodadSpawner::Tick() {
    // At most one doodad per tick: with max 3 and one live, two more ticks are needed to fill up.
    // The limit is applied here only, so direct calls to Spawn can exceed it.
    if (static_cast<int>(activeList.size()) < max) Spawn();
}

engine::GameObject* DoodadSpawner::Spawn() {
    if (templates.empty()) return nullptr;
    // The place is settled before anything is taken from the pool, so a failed attempt leaves no
    // copy to give back.
    const std::optional<glm::vec3> position = GetSpawnPosition();
    if (!position) return nullptr;
    auto picked = RandomUtil::GetRandomElement(templates);
    if (!picked || !picked->asset) return nullptr;
    engine::GameObject* doodad =
        ObjectPoolManager::Instance()->SpawnObject(picked->asset, *position, glm::quat(1, 0, 0, 0));
    if (!doodad) return nullptr;
    if (!doodad->activeSelf()) doodad->SetActive(true);
    activeList.emplace_back(doodad);

    // The watch ends at the first deactivation: the pooled copy may serve a later spawn, whose own
    // watch must be the only one that drops it.
    if (auto* watched = doodad->GetComponent<engine::Component>()) {
        engine::Ref<DoodadSpawner> self(this);
        engine::Ref<engine::GameObject> copy(doodad);
        auto watch = std::make_shared<engine::rx::Disposable>();
        // Shared by the copies of the callback, the flag keeps a second deactivation from dropping
        // and releasing the doodad again, and covers a callback that runs before `watch` is
        // assigned.
        auto fired = std::make_shared<bool>(false);
        *watch = engine::OnDisableAsObservable(watched).Subscribe([self, copy, watch, fired](const engine::rx::Unit&) {
            if (*fired) return;
            *fired = true;
            watch->Dispose();
            if (self) self->Drop(copy.get());
            // A doodad leaves by being deactivated; giving it back lets the next spawn reuse it
            // instead of growing the pool by one copy per tap. Once per spawn, as a second
            // release would destroy a free copy.
            if (copy && ObjectPoolManager::Exists()) ObjectPoolManager::Instance()->ReleaseObject(copy.get());
        });
        if (*fired) watch->Dispose();
        subscriptions_.Add(engine::rx::Disposable([watch] { watch->Dispose(); }));
    }

    std::vector<IDoodadComponent*> parts;
    doodad->GetComponents(parts);
    // Runs on every spawn, for new and reused copies alike, once the object is active and listed;
    // DoodadAnimatorRebind counts on this to tell the first use from later ones.
    for (IDoodadComponent* part : parts) part->Setup();
    return doodad;
}

void DoodadSpawner::Drop(engine::GameObject* doodad) {
    // Matches by object identity; a doodad that is not in the list changes nothing.
    auto found = std::find_if(activeList.begin(), activeList.end(),
                              [doodad](const engine::Ref<engine::GameObject>& live) { return live.get() == doodad; });
    if (found != activeList.end()) activeList.erase(found);
}

std::optional<glm::vec3> DoodadSpawner::GetSpawnPosition() const {
    const glm::vec3 own = transform().position();
    // A stored spawn type other than the two named values places the doodad at the spawner itself,
    // with no island needed.
    if (spawnType != DoodadSpawnType::Air && spawnType != DoodadSpawnType::Ground) return own;
    if (!PlyfoldHabitatController::Exists()) return std::nullopt;
    const std::vector<PlyfoldIsland*> islands = PlyfoldHabitatController::Instance()->GetAllIslands();
    PlyfoldIsland* island = RandomUtil::GetRandomElement(islands);
    if (!island) return std::nullopt;
    if (spawnType == DoodadSpawnType::Ground) return island->GetRandomizedCreateAnimalPositionInIsland();

    // An air position needs the box of the chosen island and that box's area collider; if either
    // is missing, this attempt gives no place and a later tick tries again.
    const PlyfoldBox* box = nullptr;
    if (PlyfoldBoxManager::Exists() && island->islandConfig)
        box = PlyfoldBoxManager::Instance()->GetBoxWithIslandId(island->islandConfig->id);
    if (!box || !box->areaCollider) return std::nullopt;
    const engine::SphereCollider& area = *box->areaCollider;
    const glm::vec3 centre = area.transform().TransformPoint(area.center());
    const glm::vec3 u = engine::EngineRandom::InsideUnitSphere();
    // The configured radius, not the scaled one, keeps the spread the same in every area.
    const float r = area.radius();
    // Only x and z are random; the height is the spawner's own. With radius 4, centre (10, 2, -3),
    // u.x 0.5, u.z -0.25 and the spawner at height 6, the result is (12, 6, -4).
    return glm::vec3(u.x * r + centre.x, own.y, u.z * r + centre.z);
}

void DoodadSpawner::Teardown() {
    // The streams end before the base teardown, so no tick or watch calls into a spawner that is
    // being taken down.
    subscriptions_.Dispose();
    Component::Teardown();
}

}  // namespace plyfold
