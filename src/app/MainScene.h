#pragma once

#include "engine/scene/Ref.h"
#include "foundation/Singleton.h"

namespace plyfold {

// The main scene's anchor: hands out the scene's directional light (the minimap switches it off
// while it is shown).
class MainScene : public Singleton<MainScene> {
public:
    // The light component, set when the scene is built.
    engine::Ref<engine::Component> directionLight;
};

}  // namespace plyfold
