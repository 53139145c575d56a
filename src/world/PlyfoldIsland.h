#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace plyfold {

struct HabitatConfig;
struct IslandConfig;

// An island standing on a map area's landmark, holding habitats in its slots.
// Stub: the full version adds the island model, its props loader and marker tables, the
// per-habitat points (animal spawn, coin bubble, facility camera) and the unlock tween.
class PlyfoldIsland : public engine::Component {
public:
    // Set by the scene controller when it spawns the island.
    const IslandConfig* islandConfig = nullptr;

    // The anchor of the unlock marker of a habitat on this island; the stub answers the island's
    // own transform, where the full version reads the slot's UICreate marker.
    engine::Transform* GetUIUnlockMarker(const HabitatConfig& config);
};

}  // namespace plyfold
