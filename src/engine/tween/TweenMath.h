/*
 * Supplies the arithmetic for tweened values behind one static interface, chosen at compile time
 * by specialising TweenMath. Sub turns an end and a start into a change, Blend applies a fraction
 * of that change to the start, and Repeat multiplies it by a loop count. Each specialisation has
 * to keep Add(start, Sub(end, start)) equal to the end, apart from rounding.
 */
#pragma once

#include "engine/ui/Color.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace engine::detail {

// The arithmetic each kind of tweened value blends with: add, difference, blend by an eased
// fraction, a change repeated for incremental loops, and rounding for snapping.
template <class T>
struct TweenMath;

template <>
struct TweenMath<float> {
    static float Add(float a, float b) { return a + b; }
    static float Sub(float a, float b) { return a - b; }
    // The fraction is not clamped, so an easing may overshoot: from 10 with a change of 4, e =
    // 1.25 gives 15.
    static float Blend(float a, float change, float e) { return a + change * e; }
    static float Repeat(float change, int times) { return change * static_cast<float>(times); }
    static float Snap(float v) { return std::round(v); }
};

template <int N>
struct VectorMath {
    using V = glm::vec<N, float>;
    static V Add(const V& a, const V& b) { return a + b; }
    static V Sub(const V& a, const V& b) { return a - b; }
    static V Blend(const V& a, const V& change, float e) { return a + change * e; }
    static V Repeat(const V& change, int times) { return change * static_cast<float>(times); }
    static V Snap(const V& v) { return glm::round(v); }
};
template <>
struct TweenMath<glm::vec2> : VectorMath<2> {};
template <>
struct TweenMath<glm::vec3> : VectorMath<3> {};
template <>
struct TweenMath<glm::vec4> : VectorMath<4> {};

template <>
struct TweenMath<Color> {
    static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Sub(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static Color Blend(const Color& a, const Color& c, float e) {
        return {a.r + c.r * e, a.g + c.g * e, a.b + c.b * e, a.a + c.a * e};
    }
    static Color Repeat(const Color& c, int times) {
        float k = static_cast<float>(times);
        return {c.r * k, c.g * k, c.b * k, c.a * k};
    }
    static Color Snap(const Color& v) { return v; }
};

// Rotations compose instead of adding: the "change" is the rotation from start to end.
template <>
struct TweenMath<glm::quat> {
    static glm::quat Add(const glm::quat& a, const glm::quat& b) { return glm::normalize(a * b); }
    // The change stands to the right of the start, so Add gives start * inverse(start) * end =
    // end. Add, Blend and Repeat rely on the same order.
    static glm::quat Sub(const glm::quat& end, const glm::quat& start) { return glm::inverse(start) * end; }
    static glm::quat Blend(const glm::quat& a, const glm::quat& change, float e) {
        // slerp takes the shorter arc, so a change of 270 degrees is travelled as 90 degrees the
        // other way.
        return glm::normalize(glm::slerp(a, a * change, e));
    }
    static glm::quat Repeat(const glm::quat& change, int times) {
        // Starts from the identity, which is also the result for zero or fewer times.
        glm::quat r(1, 0, 0, 0);
        for (int i = 0; i < times; ++i) r = r * change;
        return r;
    }
    static glm::quat Snap(const glm::quat& v) { return v; }
};

}  // namespace engine::detail
