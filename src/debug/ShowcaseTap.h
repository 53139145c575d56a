#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class TapGesture;
}

namespace plyfold {

// Logs what a tap on the showcase hits ("plyfold.ShowcaseTap", beside a TapGesture and a
// Camera): the ray from the camera through the tap, cast into the physics world, gives the
// object, the point and the texture coordinates there.
//   "[Showcase] Tap hit PaperFox at (0.10, 0.52, 1.20) uv (0.250, 0.750)"
//   "[Showcase] Tap hit nothing"
class ShowcaseTap final : public engine::Component {
protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnTapped(engine::TapGesture& tap);

    engine::TapGesture* tap_ = nullptr;
    engine::Event<engine::TapGesture&>::Token token_ = 0;
};

}  // namespace plyfold
