#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveDictionary.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "foundation/Singleton.h"
#include "world/HabitatCurrencyGeneratorData.h"
#include "world/ModelMarkerData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace plyfold {

class PlyfoldIsland;
struct HabitatConfig;
struct IslandConfig;

// The world side of the owned habitats: the spawned islands by id, the anchor of the next habitat
// unlock, and the events other subsystems wait on when a habitat has been added to the world or
// has finished evolving.
// Stub: the full version adds the map areas, island models and props, the unlock marker page,
// the decoration rewards placed in the world and the camera-led unlock, upgrade and evolution
// sequences (at whose ends the two events are raised).
class PlyfoldHabitatController : public Singleton<PlyfoldHabitatController> {
public:
    using Habitats = engine::rx::ReactiveDictionary<std::string, std::shared_ptr<HabitatCurrencyGeneratorData>>;

    // The habitat id, once the habitat stands in the world.
    engine::rx::Subject<std::string> onAddHabitat;
    // Every spawned island by island id, in spawn order.
    engine::OrderedMap<std::string, engine::Ref<PlyfoldIsland>> islandObjects;
    // -1 before Initialize; then the highest index among the owned habitats (0 when none).
    int32_t LastHabitatIndex = -1;
    // Per habitat: the (income level, evolution level) last presented in the world.
    engine::OrderedMap<std::string, std::pair<int32_t, int32_t>> habitatLastLevelDict;
    // The record of a habitat whose evolution has been presented.
    engine::rx::Subject<std::shared_ptr<HabitatCurrencyGeneratorData>> onEvolveHabitatComplete;

    // The saved habitats by id (the save manager's current record).
    static Habitats& habitatData();

    // World start, after the habitat manager and the simulation: follows habitat additions, puts
    // the islands of the owned habitats up and sets up the next unlock marker.
    void Initialize();

    // The spawned island, or none for an empty id or an island not spawned.
    PlyfoldIsland* GetPlyfoldIsland(const std::string& islandId) const;
    // The spawned islands in spawn order.
    std::vector<PlyfoldIsland*> GetAllIslands() const;

    // The anchor of the unlock marker of the habitat with that index, and its configuration (none
    // when no habitat has the index). None when the habitat is not available or has no island.
    engine::Transform* GetUnlockMarker(int32_t habitatIndex, const HabitatConfig*& config);
    // The world has an anchor for the next habitat to unlock.
    bool HasNextUnlockMarker();
    // Sets up the unlock marker of the habitat with that index.
    void UpdateUnlockUI(int32_t nextIndex);
    // The same for the next habitat, once the controller has started.
    void UpdateUnlockUI();

    // The Deco markers of the habitat's slot whose stage is `level` + 1, read from the island (the
    // island's template when none is given).
    // Stub: the full version reads the create-props events of the island's fold clips and its
    // marker tables; this one knows no markers.
    virtual std::vector<ModelMarkerData> GetHabitatDecoMarkersAtLevel(const HabitatConfig& config, int32_t level,
                                                                      PlyfoldIsland* island);

protected:
    void Teardown() override;

private:
    void SetupUnlockedHabitats();
    PlyfoldIsland* SpawnNewIsland(const IslandConfig& config);
    void OnAddHabitat(const std::string& id, const std::shared_ptr<HabitatCurrencyGeneratorData>& record);
    void FollowLevels(const std::shared_ptr<HabitatCurrencyGeneratorData>& record);
    void OnEvolveHabitat(const std::shared_ptr<HabitatCurrencyGeneratorData>& record);
    // Where the first habitat of an island not yet spawned shows its unlock marker.
    // Stub: the full version takes the landmark's UI marker of the island's slot.
    engine::Transform* IslandSlotAnchor(const IslandConfig& config);

    engine::OrderedMap<std::string, engine::Ref<engine::GameObject>> slotAnchors_;
    engine::rx::CompositeDisposable disposable;
};

}  // namespace plyfold
