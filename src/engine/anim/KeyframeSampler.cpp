#include "engine/anim/KeyframeSampler.h"

#include <algorithm>

namespace engine {

bool KeyframeSampler::Locate(const AnimationChannel& channel, float time, size_t& k, float& u, float& span) {
    const auto& times = channel.times;
    size_t n = times.size();
    u = 0;
    span = 0;
    if (n == 0 || !(time > times.front())) {  // also catches NaN
        k = 0;
        return false;
    }
    if (time >= times.back()) {
        k = n - 1;
        return false;
    }
    auto it = std::upper_bound(times.begin(), times.end(), time);
    k = static_cast<size_t>(it - times.begin()) - 1;
    span = times[k + 1] - times[k];
    u = span > 0 ? (time - times[k]) / span : 0.0f;
    return true;
}

glm::vec4 KeyframeSampler::Hermite(const AnimationChannel& channel, size_t k, float u, float span) {
    const glm::vec4& p0 = channel.values[k * 3 + 1];
    const glm::vec4 m0 = channel.values[k * 3 + 2] * span;
    const glm::vec4& p1 = channel.values[(k + 1) * 3 + 1];
    const glm::vec4 m1 = channel.values[(k + 1) * 3] * span;
    float u2 = u * u;
    float u3 = u2 * u;
    return (2 * u3 - 3 * u2 + 1) * p0 + (u3 - 2 * u2 + u) * m0 + (-2 * u3 + 3 * u2) * p1 + (u3 - u2) * m1;
}

glm::vec3 KeyframeSampler::SampleVector(const AnimationChannel& channel, float time) {
    if (channel.times.empty()) return glm::vec3(0.0f);
    size_t k;
    float u, span;
    if (!Locate(channel, time, k, u, span)) return glm::vec3(channel.value(k));
    switch (channel.interpolation) {
        case Interpolation::Step: return glm::vec3(channel.value(k));
        case Interpolation::Linear: return glm::vec3(glm::mix(channel.value(k), channel.value(k + 1), u));
        case Interpolation::CubicSpline: return glm::vec3(Hermite(channel, k, u, span));
    }
    return glm::vec3(channel.value(k));
}

glm::quat KeyframeSampler::SampleRotation(const AnimationChannel& channel, float time) {
    if (channel.times.empty()) return glm::quat(1, 0, 0, 0);
    size_t k;
    float u, span;
    glm::quat q;
    if (!Locate(channel, time, k, u, span)) {
        q = ToQuat(channel.value(k));
    } else {
        switch (channel.interpolation) {
            case Interpolation::Step: q = ToQuat(channel.value(k)); break;
            case Interpolation::Linear: q = glm::slerp(ToQuat(channel.value(k)), ToQuat(channel.value(k + 1)), u); break;
            case Interpolation::CubicSpline: q = ToQuat(Hermite(channel, k, u, span)); break;
        }
    }
    float len = glm::length(q);
    return len > 1e-12f ? q / len : glm::quat(1, 0, 0, 0);
}

}  // namespace engine
