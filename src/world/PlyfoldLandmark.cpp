/*
 * Sorts the markers of a landmark's tables into lists of transforms and serves them by position.
 * FindMarkers has to run before the getters, which read the lists it fills. A place's number is
 * simply its order in the tables, so reordering markers there changes which island gets which
 * place.
 */
#include "world/PlyfoldLandmark.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "world/ModelMarkerDataHolder.h"

namespace plyfold {
namespace {

bool EndsWith(const std::string& text, const std::string& suffix) {
    // The size test must come first: with a shorter text the unsigned subtraction would wrap round
    // and compare would throw.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

engine::Transform* At(const std::vector<engine::Transform*>& list, int index) {
    // Index 1 gives the first element; 0, negative values and anything past the size give null.
    // The sign is checked before the cast to an unsigned type.
    if (index < 1 || static_cast<size_t>(index) > list.size()) return nullptr;
    return list[static_cast<size_t>(index) - 1];
}

std::vector<engine::Transform*> Parents(const ModelMarkerDataList* markers) {
    std::vector<engine::Transform*> out;
    if (!markers) return out;
    // A marker without a parent takes no place in the list, so those after it move up by one.
    for (const auto& marker : markers->list)
        if (marker->parent) out.push_back(&marker->parent->transform());
    return out;
}

}  // namespace

void PlyfoldLandmark::FindMarkers() {
    // Everything is emptied first, so a repeated call does not append duplicates and a missing
    // holder leaves no old places behind.
    islandModelMarkers.clear();
    islandPropsPositioningMarkers.clear();
    habitatUIMarkers.clear();
    powerupRewardMarkers.reset();
    powerupRewardAreas.reset();
    auto* holder = gameObject()->GetComponentInChildren<ModelMarkerDataHolder>(true);
    if (!holder) {
        engine::Log::Error("[PlyfoldLandmark] " + gameObject()->name() + " has no marker tables");
        return;
    }
    if (const auto* islands = holder->OfType(ModelMarkerType::Island)) {
        for (const auto& marker : islands->list) {
            if (!marker->parent) continue;
            const std::string& name = marker->parent->name();
            // A name ending in "marker2" does not end in "marker", so each goes to one list; names
            // with neither ending are ignored.
            if (EndsWith(name, "marker2"))
                islandPropsPositioningMarkers.push_back(&marker->parent->transform());
            else if (EndsWith(name, "marker"))
                islandModelMarkers.push_back(&marker->parent->transform());
        }
    }
    habitatUIMarkers = Parents(holder->OfType(ModelMarkerType::UICreate));
    // The optional is set once the table exists, even if no marker in it has a parent and the list
    // is empty.
    if (const auto* markers = holder->OfType(ModelMarkerType::BonusMarker)) powerupRewardMarkers = Parents(markers);
    if (const auto* areas = holder->OfType(ModelMarkerType::BonusArea)) {
        powerupRewardAreas = Parents(areas);
        // The area's shape is for authoring only.
        if (!powerupRewardAreas->empty() && (*powerupRewardAreas)[0]->gameObject()->GetComponent<engine::MeshRenderer>())
            (*powerupRewardAreas)[0]->gameObject()->SetActive(false);
    }
}

engine::Transform* PlyfoldLandmark::GetIslandModelMarker(int index) const {
    engine::Transform* found = At(islandModelMarkers, index);
    if (!found) engine::Log::Warning("Island marker not found. island index: " + std::to_string(index));
    return found;
}

engine::Transform* PlyfoldLandmark::GetIslandPropsPositioningMarker(int index) const {
    engine::Transform* found = At(islandPropsPositioningMarkers, index);
    if (!found) engine::Log::Warning("Island marker not found. island index: " + std::to_string(index));
    return found;
}

// Unlike the island getters, this one gives null without logging.
engine::Transform* PlyfoldLandmark::GetUIMarker(int index) const { return At(habitatUIMarkers, index); }

engine::Transform* PlyfoldLandmark::GetPowerupRewardMarker(int index) const {
    return powerupRewardMarkers ? At(*powerupRewardMarkers, index) : nullptr;
}

engine::Transform* PlyfoldLandmark::GetPowerupRewardArea(int index) const {
    return powerupRewardAreas ? At(*powerupRewardAreas, index) : nullptr;
}

}  // namespace plyfold
