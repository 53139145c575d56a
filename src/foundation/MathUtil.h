#pragma once

#include <limits>
#include <ranges>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace plyfold {

// Scalar and vector helpers: tolerant comparison, rounding, points on circles and arcs, pivot
// rotation, ground-plane distance, nearest item. Angles are in degrees; world space is y-up.
class MathUtil {
public:
    static constexpr float Deg2Rad = 0.017453292f;
    static constexpr float FullTurn = 6.2831855f;  // radians

    // v divided by its length, or the zero vector when the length is not above 0.00001: the one
    // normalisation of the game, so that a degenerate direction never turns into NaN.
    static glm::vec3 Normalize(const glm::vec3& v);

    template <class T>
    static T AtLeast(T a, T b) {
        return a < b ? b : a;
    }

    // |a - b| < epsilon (strictly).
    static bool AlmostEqual(float a, float b, float epsilon = 0.01f);
    // The same in double precision; the default tolerance is the float 0.01 widened.
    static bool AlmostEqual(double a, double b, double epsilon = static_cast<double>(0.01f));
    // Both the x and the y difference below epsilon.
    static bool AlmostEqual(const glm::vec2& a, const glm::vec2& b, float epsilon = 0.01f);

    // a / toNearest truncated toward zero, times toNearest: 7.9 to the nearest 2 is 6, -7.9 is -6.
    static float RoundToNearest(float a, float toNearest);

    // `count` points on the horizontal circle around `center`, the first on the +x side, running
    // towards +z; the start is not repeated. A negative count throws engine::ArgumentException.
    static std::vector<glm::vec3> GetPointsInCircle(const glm::vec3& center, float radius, int count);
    // `count` points of the horizontal arc from `fromAngle` towards `toAngle` (degrees, measured
    // like the circle); the last point lies one step short of `toAngle`.
    static std::vector<glm::vec3> GetPointsInArc(const glm::vec3& center, float radius, int count, float fromAngle,
                                                 float toAngle);

    // point rotated about pivot by the Euler angles `angle` (degrees; the engine's order: about z,
    // then x, then y).
    static glm::vec3 RotateAroundPivot(const glm::vec3& point, const glm::vec3& pivot, const glm::vec3& angle);

    static glm::vec3 Vector3IgnoreY(const glm::vec3& v) { return {v.x, 0, v.z}; }
    static glm::vec3 Vector3IgnoreY(const glm::vec3& v, const glm::vec3& reference) { return {v.x, reference.y, v.z}; }
    // Distance on the ground plane.
    static float DistanceIgnoreY(const glm::vec3& a, const glm::vec3& b);

    // The position of the item with the smallest diffFunc(target, item); ties keep the earlier
    // item, differences that are NaN or not below the largest float are never chosen; -1 for none.
    template <class T, std::ranges::input_range R, class F>
    static int GetNearest(const T& target, const R& collection, F diffFunc) {
        float best = std::numeric_limits<float>::max();
        int result = -1;
        int i = 0;
        for (const auto& item : collection) {
            const float diff = static_cast<float>(diffFunc(target, item));
            if (diff < best) {
                best = diff;
                result = i;
            }
            ++i;
        }
        return result;
    }

    // Each component rounded to `digits` decimals (0 to 15, else engine::ArgumentException) in
    // double precision, halves going to the even neighbour: (0.125, 0.375) to 2 digits is
    // (0.12, 0.38).
    static glm::vec3 Round(const glm::vec3& v, int digits);
};

}  // namespace plyfold
