#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Task.h"
#include "foundation/Singleton.h"
#include "app/audio/PlaySFX.h"
#include "modes/ActiveDecoData.h"
#include "world/HabitatCurrencyGeneratorData.h"
#include "world/ModelMarkerData.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plyfold {

class HabitatCurrencyGenerator;
class PlyfoldIsland;
struct HabitatConfig;
struct IslandConfig;

// The habitats in the world: at start it spawns the needed map areas and rebuilds the islands of
// the owned habitats in their end state; it keeps the islands by id, sets up the unlock marker of
// the next habitat and places the decorations a habitat stage gives. When the saved habitats
// change it plays the scene sequences of unlock, income upgrade and evolution.
class PlyfoldHabitatController : public Singleton<PlyfoldHabitatController> {
public:
    // What the controller asks of the screens and of decoration mode. The two screen hooks left
    // empty go to the game's own pages; the decoration hooks left empty do nothing (the
    // decoration placement then places none).
    struct Hooks {
        std::function<void(const HabitatConfig&, int popupType)> showHabitatDetailPopup;
        std::function<void(const std::vector<std::shared_ptr<HabitatCurrencyGenerator>>&)> updateCoinBubbles;
        std::function<std::optional<ActiveDecoData>(const ModelMarkerData&)> addHabitatDecoData;
        std::function<void(engine::GameObject& prop, const std::string& renderId)> setDecoRenderId;
        std::function<void(engine::GameObject& prop)> addHabitatDecoSceneObject;
    };
    // The layouts of the habitat detail popup.
    static constexpr int PopupUnlockHabitat = 0;
    static constexpr int PopupUnlockComplete = 1;
    static constexpr int PopupEvolveComplete = 2;

    engine::rx::Subject<std::string> onAddHabitat;
    PlaySFX* playSFX = nullptr;
    engine::OrderedMap<std::string, PlyfoldIsland*> islandObjects;
    std::map<const engine::GameObject*, std::string> decoMarkerGuidDict;
    int32_t LastHabitatIndex = -1;
    // Habitat id -> (income level, evolution level) last presented in the world.
    std::map<std::string, std::pair<int32_t, int32_t>> habitatLastLevelDict;
    engine::rx::Subject<std::shared_ptr<HabitatCurrencyGeneratorData>> onEvolveHabitatComplete;
    Hooks hooks;

    // A start-up step of the main scene.
    void Initialize();
    void SpawnNeededBoxes();
    void SetupUnlockedHabitats();
    void PreloadIslands();
    PlyfoldIsland* SpawnNewIsland(const IslandConfig& island);
    PlyfoldIsland* GetPlyfoldIsland(const std::string& islandId) const;
    std::vector<PlyfoldIsland*> GetAllIslands() const;
    void ActiveIslandColliders(bool active);
    engine::Transform* GetUnlockMarker(int32_t habitatIndex, const HabitatConfig** config = nullptr);
    bool HasNextUnlockMarker();
    void UpdateUnlockUI(int32_t nextIndex);
    // Refreshes the unlock marker for the next habitat (once initialised).
    void UpdateUnlockUI();
    // The habitat detail popup in one of the layouts below.
    void ShowHabitatDetailPopup(const HabitatConfig& config, int popupType);
    std::string GetDecoMarkerGuid(const engine::GameObject& marker) const;
    // Gives a decoration prop made at the marker its render id.
    void AssignDecoRenderId(engine::GameObject& prop, const engine::GameObject& marker);
    void HandleHabitatDecoReward(const std::string& habitatId);

    // The Deco markers of the habitat's slot whose stage is `level` + 1, named by the create-props
    // events of the island's fold clips ("fold" too at level 0); read from the island's template
    // when no island is given.
    virtual std::vector<ModelMarkerData> GetHabitatDecoMarkersAtLevel(const HabitatConfig& config, int32_t level,
                                                                      PlyfoldIsland* island = nullptr);
    void SetupIslandPropsModifierForDeco(PlyfoldIsland& island);

    // The scene sequences.
    engine::Task<void> OnAddHabitat(std::string habitatId, std::shared_ptr<HabitatCurrencyGeneratorData> record);
    void OnUpgradeHabitat(const std::shared_ptr<HabitatCurrencyGeneratorData>& record);
    void OnEvolveHabitat(const std::shared_ptr<HabitatCurrencyGeneratorData>& record);

    engine::rx::CompositeDisposable& Disposable() { return disposable_; }

    template <class V>
    void Fields(V& v) {
        v.Field("playSFX", playSFXRef_);
    }

protected:
    void OnCreated() override;
    void Teardown() override;

private:
    void SubscribeLevels(const std::shared_ptr<HabitatCurrencyGeneratorData>& record);

    engine::rx::CompositeDisposable disposable_;
    engine::Ref<PlaySFX> playSFXRef_;
};

}  // namespace plyfold
