#pragma once

#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace plyfold {

// Applies the saved graphics quality level to the engine from the end of start-up on, and again
// at every change: fixed step, frame rate, resolution (always scaled from the start-up
// resolution), depth texture and render scale. Sits in the first scene.
class GameQualityLevelListener : public engine::Component {
public:
    // The pipeline's depth-texture flag as it was when start-up finished.
    bool camDepthTextureEnabled = false;

    void AppInitialization_OnAppInitialized();
    void OnQualityLevelChanged(int32_t level);

    template <class V>
    void Fields(V&) {}

protected:
    void OnCreated() override;
    void Teardown() override;

private:
    uint64_t initializedToken_ = 0;
    engine::rx::Disposable levelSubscription_;
    bool listening_ = false;
};

}  // namespace plyfold
