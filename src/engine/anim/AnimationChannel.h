#pragma once

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {

// What a channel moves on its target transform.
enum class AnimationPath { Translation, Rotation, Scale };

// How values between two keys are found: hold the earlier key, interpolate in a straight line
// (spherically for rotations), or follow the Hermite spline the keys' tangents describe.
enum class Interpolation { Step, Linear, CubicSpline };

// One animated property of one transform over time. The target is the path of names from the
// animator's object down to the transform ("Armature/Hips/Tail"; empty for the animator's own
// object), so a clip fits every copy of its model. Values are xyz for translation and scale and
// the quaternion's xyzw for rotation; a cubic spline stores three values per key: in-tangent,
// value, out-tangent.
struct AnimationChannel {
    std::string target;
    AnimationPath path = AnimationPath::Translation;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<float> times;
    std::vector<glm::vec4> values;

    size_t keyCount() const { return times.size(); }
    // The value of key k (the middle one of a cubic spline's three).
    const glm::vec4& value(size_t k) const {
        return interpolation == Interpolation::CubicSpline ? values[k * 3 + 1] : values[k];
    }
};

}  // namespace engine
