#pragma once

#include "engine/core/EnumInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/timeline/TimelineClip.h"

#include <vector>

namespace engine {

// What a track does to its target object during its clips:
// - Activation: the target is active within its clips and inactive outside them, also once the
//   play has ended: what an effect shows goes with it.
// - Animation: entering a clip plays the clip's state on the target's animator (on the target or
//   below it) from the time already spent inside the clip.
// - Particles: entering a clip plays the target's particle system with its children, leaving it
//   stops their emission (live particles finish their life).
struct TimelineTrack {
    enum class Kind { Activation, Animation, Particles };

    Kind type = Kind::Activation;
    Ref<GameObject> target;
    std::vector<TimelineClip> clips;

    template <class V>
    void Fields(V& v) {
        v.Field("type", type);
        v.Field("target", target);
        v.Field("clips", clips);
    }
};

}  // namespace engine

ENGINE_DESCRIBE_ENUM(engine::TimelineTrack::Kind, Activation, Animation, Particles)
