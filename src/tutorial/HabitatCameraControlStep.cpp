/*
 * Supplies the target position and zoom for a camera step from the habitat's configuration and the
 * live world. Both getters go through Habitat(), which resolves the authored id or index once and
 * keeps the record. Authored data that leads nowhere throws, with the name of the field to look
 * at, instead of sending the camera to a default point.
 */
#include "tutorial/HabitatCameraControlStep.h"

#include "data/config/GameConfigManager.h"
#include "engine/core/Exception.h"
#include "world/PlyfoldHabitatController.h"
#include "world/PlyfoldIsland.h"

namespace plyfold {
namespace {

[[noreturn]] void Faulty(const std::string& field) {
    throw engine::InvalidOperationException("HabitatCameraControlStep:" + field);
}

}  // namespace

const HabitatConfig* HabitatCameraControlStep::Habitat() {
    // Once found, the record stays: later changes to habitatId or habitatIndex do not alter this
    // step's habitat.
    if (habitat_) return habitat_;
    auto& configs = GameConfigManager::Instance();
    // The id wins over the index; a habitatIndex of 5 is used only when habitatId is empty.
    if (!habitatId.empty()) {
        habitat_ = configs.habitatConfig[habitatId];
    } else if (habitatIndex > 0) {
        for (const HabitatConfig* habitat : configs.habitatConfig.GetValues())
            if (habitat && habitat->index == habitatIndex) {
                habitat_ = habitat;
                break;
            }
    }
    // An empty id with an index of 0 or the default -1 ends here, and the error names habitatId
    // even when the index was at fault.
    if (!habitat_) Faulty("habitatId");
    return habitat_;
}

float HabitatCameraControlStep::GetTargetZoom() {
    if (!useHabitatUnlockZoom) return targetZoom;
    // The zoom is named by the id only, as it always has been.
    if (habitatId.empty()) Faulty("habitatId");
    auto& configs = GameConfigManager::Instance();
    // The zoom is reached in three hops: habitat to island, island to box, box to
    // habitatUnlockZoom.
    const IslandConfig* island = configs.islandConfig[Habitat()->islandId()];
    const BoxConfig* box = island ? configs.boxConfig[island->boxId] : nullptr;
    if (!box) Faulty("useHabitatUnlockZoom");
    // Overwrites the authored targetZoom, so the field holds the box's value from here on.
    targetZoom = box->habitatUnlockZoom;
    return targetZoom;
}

glm::vec3 HabitatCameraControlStep::GetTargetPos() {
    const HabitatConfig& habitat = *Habitat();
    PlyfoldHabitatController* world = PlyfoldHabitatController::Instance();
    // May be null, so the cases that use the island check it themselves; Unlock needs only the
    // habitat's index and works without it.
    PlyfoldIsland* island = world->GetPlyfoldIsland(habitat.islandId());
    switch (markerType) {
        case MarkerType::Unlock: {
            engine::Transform* marker = world->GetUnlockMarker(habitat.index);
            if (!marker) Faulty("habitatId");
            targetPos = marker->position();
            break;
        }
        case MarkerType::UI: {
            engine::Transform* point = island ? island->GetCurrencyCollectPoint(habitat) : nullptr;
            if (!point) Faulty("markerType");
            targetPos = point->position();
            break;
        }
        case MarkerType::FacilityPoint:
            if (!island) Faulty("markerType");
            targetPos = island->GetFacilityPoint(habitat);
            break;
    }
    return targetPos;
}

}  // namespace plyfold
