#pragma once

#include "engine/anim/AnimationChannel.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

// Values of a channel at a time, without allocating: the key pair is found by binary search,
// times before the first key give the first value and times after the last key the last one.
class KeyframeSampler {
public:
    // Translation or scale.
    static glm::vec3 SampleVector(const AnimationChannel& channel, float time);
    // Rotation, normalised; linear keys are slerped along the shorter arc.
    static glm::quat SampleRotation(const AnimationChannel& channel, float time);

    static glm::quat ToQuat(const glm::vec4& xyzw) { return glm::quat(xyzw.w, xyzw.x, xyzw.y, xyzw.z); }
    static glm::vec4 FromQuat(const glm::quat& q) { return glm::vec4(q.x, q.y, q.z, q.w); }

private:
    // The key k with times[k] <= time < times[k + 1] and the fraction u between them; false when
    // time lies outside the keys (k is then the first or last key).
    static bool Locate(const AnimationChannel& channel, float time, size_t& k, float& u, float& span);
    static glm::vec4 Hermite(const AnimationChannel& channel, size_t k, float u, float span);
};

}  // namespace engine
