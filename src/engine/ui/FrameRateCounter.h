#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Shows the frames drawn per second in the Text on its own object ("engine.FrameRateCounter"),
// for whoever measures what a change costs on a device. It counts frames over `interval`
// seconds of unscaled time, so a paused or slowed game still reads true, and writes the text
// only when a count ends ("60 FPS"). It measures while active: a scene keeps it on an inactive
// object until someone turns it on.
class FrameRateCounter final : public Component {
public:
    template <class V>
    void Fields(V& v) {
        v.Field("interval", interval_);
    }

    // The last finished count; 0 before the first.
    float framesPerSecond() const { return fps_; }

protected:
    void OnEnabled() override;
    void Update() override;

private:
    float interval_ = 0.5f;
    float fps_ = 0.0f;
    int frames_ = 0;
    double elapsed_ = 0;
};

}  // namespace engine
