#pragma once

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"

#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

namespace engine {
class Material;
class MeshCollider;
class Model;
class Transform;
}  // namespace engine

namespace plyfold {

class ModelMarkerDataHolder;
class PlaySFX;
class PlyfoldHabitatPropsLoader;
struct HabitatConfig;
struct IslandConfig;
struct ModelMarkerData;

// An island on a landmark's island slot: it holds the habitats of its slots, answers where their
// animals appear, where their coin bubble and unlock marker hang and where the camera looks, and
// builds the unlock tween that unfolds its landscape and the props of a habitat stage.
class PlyfoldIsland : public engine::Component {
public:
    // Habitat id -> evolution level, in map order.
    using HabitatLevelMap = engine::OrderedMap<std::string, int32_t>;

    // The landscape, a model or an object template by content path; `modelTemplate` or
    // `modelAsset` set in code win over the path.
    std::string modelTemplatePath;
    std::shared_ptr<engine::ObjectTemplate> modelTemplate;
    std::shared_ptr<engine::Model> modelAsset;
    // Name pattern (a search, not anchored) -> material content path; restyles the island's
    // Props, a later matching entry overriding an earlier one.
    engine::OrderedMap<std::string, std::string> propsMaterialMapping;
    engine::Ref<engine::GameObject> model;
    PlyfoldHabitatPropsLoader* propsLoader = nullptr;
    ModelMarkerDataHolder* markerDataHolder = nullptr;
    const IslandConfig* islandConfig = nullptr;
    engine::MeshCollider* islandCollider = nullptr;
    float radius = 0;
    PlaySFX* playSFX = nullptr;

    // Moves the marker tables to the landmark's props positioning point of the island's slot.
    void Initialize();
    void InstantiateModel();

    glm::vec3 GetFacilityPoint(const HabitatConfig& habitat);
    engine::Transform* GetCreateAnimalPoint(const HabitatConfig& habitat);
    glm::vec3 GetRandomizedCreateAnimalPositionInHabitat(const HabitatConfig& habitat);
    glm::vec3 GetRandomizedCreateAnimalPositionInIsland();
    glm::vec3 GetRandomizedPositionInIsland();
    engine::Transform* GetCurrencyCollectPoint(const HabitatConfig& habitat);
    engine::Transform* GetUIUnlockMarker(const HabitatConfig& habitat);

    // The timed unfolding of the landscape (when newly created) and of the props the load
    // predicate takes; `habitatIndex` is the HabitatConfig index of the stage shown (-1 when
    // restoring). Speed FoldClips::kInstant shows end states at once; without animation events
    // the props are made at once by replaying the events.
    engine::Sequence GetUnlockTween(bool isNewlyCreated, int32_t habitatIndex, const HabitatLevelMap* habitatLevels,
                                    float speed, bool handleAnimationEvents, bool isRestoreFromSave);
    // Whether the unlock tween would make the marker's prop.
    static bool LoadPredicate(const ModelMarkerData& marker, bool isNewlyCreated, const HabitatLevelMap* habitatLevels,
                              bool isRestoreFromSave);

    template <class V>
    void Fields(V& v) {
        v.Field("modelTemplate", modelTemplatePath);
        v.Field("propsMaterialMapping", propsMaterialMapping);
    }

protected:
    void OnCreated() override;
    void Teardown() override;

private:
    void RestyleProps(const ModelMarkerData& marker, engine::GameObject& prop);
    engine::Transform* FirstMarker(int type, const HabitatConfig& habitat);
};

}  // namespace plyfold
