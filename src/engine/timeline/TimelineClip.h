#pragma once

#include <string>

namespace engine {

// One stretch of a timeline track: from `start` for `duration` seconds of the timeline's time.
// `clip` names the animator state an animation track plays; the other tracks leave it empty.
struct TimelineClip {
    float start = 0;
    float duration = 0;
    std::string clip;

    float end() const { return start + duration; }

    template <class V>
    void Fields(V& v) {
        v.Field("start", start);
        v.Field("duration", duration);
        v.Field("clip", clip);
    }
};

}  // namespace engine
