#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveCollection.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "foundation/Singleton.h"
#include "world/HeartCollectVisualData.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Renderer;
}  // namespace engine

namespace plyfold {

class HeartCurrencyGenerator;
class PlyfoldAnimalEntity;
class PlyfoldEntity;
class PlyfoldIsland;
struct PlyfoldAnimalConfig;
struct PlyfoldAnimalData;

// The paper animals standing in the world. It follows the count of every saved kind: a new
// instance gets its render id, instance and appearance records, a pooled model on its habitat's
// island and the add presentation; a count that drops puts the surplus instances away. It shows
// and hides single instances, and runs the heart bubbles over the free animals.
class PlyfoldAnimalController : public Singleton<PlyfoldAnimalController> {
public:
    // Where a spawned or shown animal is placed.
    enum class RandomizePositionType : int { None = 0, Habitat = 1, Island = 2 };

    // Seconds between two heart-bubble updates.
    static constexpr float updateInterval = 0.2f;

    // A new instance's entity exists; its presentation is next.
    engine::rx::Subject<const PlyfoldAnimalConfig*> willAddPlyfoldAnimal;
    // A new instance's presentation (or its short form) has finished.
    engine::rx::Subject<const PlyfoldAnimalConfig*> onAddPlyfoldAnimal;
    engine::rx::Subject<std::shared_ptr<HeartCurrencyGenerator>> onSetupHeartGenerator;

    std::shared_ptr<HeartCurrencyGenerator> heartCurrencyGenerator;
    // One heart bubble per pending heart payout, in payout order.
    engine::rx::ReactiveCollection<std::shared_ptr<HeartCollectVisualData>> heartCollectVisualDatas;
    // Bubbles waiting for a free animal, oldest first.
    std::deque<std::shared_ptr<HeartCollectVisualData>> heartCollectWaitingQueue;
    // Live animals carrying no bubble.
    std::vector<engine::Ref<PlyfoldAnimalEntity>> freeAnimalEntities;
    // Config id to render id to the live entity.
    engine::OrderedMap<std::string, engine::OrderedMap<std::string, engine::Ref<PlyfoldAnimalEntity>>>
        habitatAnimalEntities;
    // Instances waiting for their habitat's island.
    std::vector<std::pair<std::shared_ptr<PlyfoldAnimalData>, std::string>> pendingSpawnPlyfoldAnimals;
    // While set, new instances wait before they are made (a store purchase shows its result first).
    engine::rx::ReactiveProperty<bool> pausePlyfoldCreation{false};
    bool pauseAutoCollect = false;
    std::vector<engine::Ref<engine::GameObject>> fadedOutPlyfolds;
    std::map<const engine::GameObject*, std::vector<engine::Ref<engine::Renderer>>> fadedOutRenderers;

    // Loads the scene object an animal template path names; by default the object template from
    // its content bundle. Content made in memory (tests, benchmarks) sets its own.
    std::function<engine::GameObject*(const std::string& templatePath)> templateObjectLoader;

    // A start-up step of the main scene, after the roster, the habitats and the simulation.
    void Initialize();

    // Shows one put-away instance; answers its entity, none when none results.
    PlyfoldEntity* ActivateAnimal(const std::shared_ptr<PlyfoldAnimalData>& data, const std::string& renderId,
                                  RandomizePositionType type);
    // Shows the first put-away instance of the kind.
    PlyfoldEntity* ActivateAnimal(const std::shared_ptr<PlyfoldAnimalData>& data);
    // Puts one instance away (a random one for an empty id) and saves; the count stays.
    void DeactivateAnimal(const std::shared_ptr<PlyfoldAnimalData>& data, std::string renderId);
    // Makes the render id, instance record and appearance record of instance idx.
    std::string AddAnimalInstanceData(PlyfoldAnimalData& data, int idx);

    std::vector<PlyfoldAnimalEntity*> GetPlyfoldAnimalEntityList() const;
    PlyfoldAnimalEntity* FindPlyfoldAnimalEntity(const std::string& configId) const;
    // A pooled instance of the kind's template.
    PlyfoldAnimalEntity* LoadPlyfoldAnimal(const PlyfoldAnimalConfig& config);
    // A standalone copy of the kind's model for previews; the caller destroys it. None when the
    // template cannot be loaded.
    engine::GameObject* LoadPlyfoldModel(const PlyfoldAnimalConfig& config);

    // The full add presentation and its short form.
    void PlayAddAnimalAnimation(PlyfoldAnimalEntity* entity, const std::shared_ptr<PlyfoldAnimalData>& data);
    void PlayShortAddAnimalAnimation(PlyfoldAnimalEntity* entity, const std::shared_ptr<PlyfoldAnimalData>& data);
    // Fades the island's animals but the excluded ones out, or every faded one back in.
    void FadeAllPlyfold(const std::string& islandId, const std::vector<engine::GameObject*>& excludes, bool fadeOut);

    // Hooks the bubbles to the heart generator; payouts already pending get their bubbles now.
    void UpdateHeartCurrencyGenerator(const std::shared_ptr<HeartCurrencyGenerator>& generator);
    void CollectHeart(int idx);
    void PauseGenerating(bool pause);
    void GenerateTutorialHeart();
    // One heart-bubble update: at most one bubble, the first (from the last) past its time.
    void UpdateTimer(float dt);

    engine::rx::CompositeDisposable& Disposable() { return disposable_; }

protected:
    // Flying animals wander to points of their own island through a hook of the wander action
    // that lives exactly as long as this controller (no hook survives its scene).
    void OnCreated() override;
    void Teardown() override;

private:
    void SetupActivedAnimals();
    void FollowCount(const std::shared_ptr<PlyfoldAnimalData>& data);
    void OnCountChanged(const std::shared_ptr<PlyfoldAnimalData>& data);
    void OnAddAnimal(const std::shared_ptr<PlyfoldAnimalData>& data);
    void TrimSurplus(const std::shared_ptr<PlyfoldAnimalData>& data);
    PlyfoldAnimalEntity* AddPlyfoldAnimalEntity(const std::shared_ptr<PlyfoldAnimalData>& data,
                                                const std::string& renderId);
    std::string GetPlyfoldSpawnHabitatId(const PlyfoldAnimalConfig& config) const;
    PlyfoldIsland* IslandOf(const PlyfoldAnimalData& data) const;
    void HandleAnimalTRS(PlyfoldAnimalEntity& entity, RandomizePositionType type);
    int PlyfoldAnimalEntityConut(const PlyfoldAnimalConfig& config) const;
    void OnAddHabitat(const std::string& habitatId);
    // Takes the entity out of the world: its bubble is collected, it leaves the free list and
    // goes back to the pool.
    void RemoveEntity(const std::shared_ptr<PlyfoldAnimalData>& data, const std::string& renderId);

    void ProcessHeartCurrencyGenerating(int index, bool add);
    engine::Ref<PlyfoldAnimalEntity> FindFreeAnimal();
    void FreeAnimal(PlyfoldAnimalEntity* entity);
    void AddToHeartCollectWaitingList(const std::shared_ptr<HeartCollectVisualData>& data);
    void StartHeartBubbles();

    engine::rx::CompositeDisposable disposable_;
    // The heart generator's streams; remade at every hook-up.
    engine::rx::CompositeDisposable generatorDisposable_;
    // The entity being put away: its bubble's removal must not hand it out again.
    const PlyfoldAnimalEntity* puttingAway_ = nullptr;
    bool initialized_ = false;
};

}  // namespace plyfold
