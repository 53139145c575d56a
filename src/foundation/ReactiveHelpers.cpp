/*
 * Drives values from frame ticks: an interpolation adds each frame's delta to its elapsed time,
 * turns that into a fraction of the duration and hands the setter a blended value. The time lives
 * in shared state because the callbacks run after the call that made them has returned. Floats,
 * colours and vectors go through one template; rotations are taken apart into Euler angles,
 * blended and put together again.
 */
#include "foundation/ReactiveHelpers.h"

#include "engine/rx/FrameSource.h"
#include "engine/rx/FrameStreams.h"

#include <glm/gtc/constants.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <cmath>
#include <memory>

namespace plyfold {

using engine::rx::Disposable;
using engine::rx::Observable;
using engine::rx::ObserverPtr;
using engine::rx::Unit;

namespace {

// Without a current frame source the delta is 0, so elapsed times stand still.
float FrameDelta() {
    auto* source = engine::rx::FrameSource::Current();
    return source ? static_cast<float>(source->DeltaTime()) : 0.0f;
}

float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }

// Only the curve's result is clamped: 1.5 s of 2 s gives the curve 0.75, and an answer of 1.2 is
// cut to 1, so an overshooting easing stops at the end value. The duration must be above 0.
float Shape(float t, float duration, const ReactiveHelpers::Curve& curve) {
    float x = t / duration;
    if (curve) x = curve(x);
    return Clamp01(x);
}

// The float, colour and vector interpolations share one shape: the tick that reaches the duration
// ends the subscription and runs `finish` before the setter gets the end value.
template <class V, class Setter>
Disposable LerpValue(const V& from, const V& to, float duration, Setter setter, std::function<void()> finish,
                     Observable<Unit> takeUntilDisable, ReactiveHelpers::Curve curve) {
    if (setter) setter(from);
    if (!(duration > 0.0f)) {
        // Nothing to interpolate over (and t / duration would divide by zero): finish on `to` now.
        if (finish) finish();
        if (setter) setter(to);
        return Disposable();
    }
    struct State {
        float t = 0.0f;
        Disposable subscription;
    };
    auto state = std::make_shared<State>();
    auto frames = engine::rx::EveryUpdate();
    if (takeUntilDisable) frames = frames.TakeUntil(takeUntilDisable);
    state->subscription = frames.Subscribe([state, from, to, duration, setter = std::move(setter),
                                            finish = std::move(finish), curve = std::move(curve)](std::int64_t) {
        state->t += FrameDelta();
        if (state->t >= duration) {
            // Pinned so that a long last frame hands the curve exactly 1: at 0.9 of 1 s, a delta
            // of 0.3 would give 1.2.
            state->t = duration;
            state->subscription.Dispose();
            if (finish) finish();
        }
        float x = Shape(state->t, duration, curve);
        if (setter) setter(from + (to - from) * x);
    });
    return Disposable([state] { state->subscription.Dispose(); });
}

// Maps into [0, 360): -10 becomes 350. Adding 360 to a tiny negative such as -0.000001 rounds to
// 360 itself, which the last test turns into 0.
float NormalizeDegrees(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f) a += 360.0f;
    return a >= 360.0f ? 0.0f : a;
}

}  // namespace

Disposable ReactiveHelpers::Lerp(float from, float to, float duration, std::function<void(float)> setter,
                                 std::function<void()> finish, Observable<Unit> takeUntilDisable, Curve curve) {
    return LerpValue(from, to, duration, std::move(setter), std::move(finish), std::move(takeUntilDisable),
                     std::move(curve));
}

Disposable ReactiveHelpers::Lerp(const glm::vec4& from, const glm::vec4& to, float duration,
                                 std::function<void(const glm::vec4&)> setter, Curve curve) {
    return LerpValue(from, to, duration, std::move(setter), {}, {}, std::move(curve));
}

Disposable ReactiveHelpers::Lerp(const glm::vec3& from, const glm::vec3& to, float duration,
                                 std::function<void(const glm::vec3&)> setter, Curve curve) {
    return LerpValue(from, to, duration, std::move(setter), {}, {}, std::move(curve));
}

Disposable ReactiveHelpers::Lerp(const glm::quat& from, const glm::quat& to, float duration,
                                 std::function<void(const glm::quat&)> setter, Curve curve) {
    glm::vec3 a = ToEulerAngles(from);
    glm::vec3 b = ToEulerAngles(to);
    for (int i = 0; i < 3; ++i) {
        // The larger angle loses a full turn, leaving less than 180 degrees to cover: 350 to 10
        // runs from -10 to 10, and 10 to 350 from 10 to -10.
        if (std::abs(a[i] - b[i]) > 180.0f) {
            if (a[i] > b[i]) {
                a[i] -= 360.0f;
            } else {
                b[i] -= 360.0f;
            }
        }
    }
    // This is the caller's own quaternion; the per-frame values are rebuilt from angles and may
    // carry the opposite sign for the same rotation.
    if (setter) setter(from);
    if (!(duration > 0.0f)) {
        if (setter) setter(to);
        return Disposable();
    }
    auto t = std::make_shared<float>(0.0f);
    // The test sees the time before this frame's delta. With duration 1 and deltas of 0.5 the
    // setter runs at 0.5, 1 and 1.5 (clamped to the end), and the fourth frame ends the stream.
    return engine::rx::EveryUpdate()
        .TakeWhile([t, duration](std::int64_t) { return *t <= duration; })
        .Subscribe([t, a, b, duration, setter = std::move(setter), curve = std::move(curve)](std::int64_t) {
            *t += FrameDelta();
            float x = Shape(*t, duration, curve);
            if (setter) setter(FromEulerAngles(a + (b - a) * x));
        });
}

Observable<std::int64_t> ReactiveHelpers::TimerUpdateInterval(float duration) {
    return engine::rx::Create<std::int64_t>([duration](ObserverPtr<std::int64_t> observer) {
        // Per subscription: two callers of one countdown stream must not share their elapsed time.
        auto t = std::make_shared<float>(0.0f);
        // TakeWhile has to stand before Do: with duration 1 and deltas of 0.5 two ticks pass and
        // the third frame completes. Adding the delta first would lose the second tick.
        return engine::rx::EveryUpdate()
            .TakeWhile([t, duration](std::int64_t) { return *t < duration; })
            .Do([t](std::int64_t) { *t += FrameDelta(); })
            .Subscribe(std::move(observer));
    });
}

glm::vec3 ReactiveHelpers::ToEulerAngles(const glm::quat& rotation) {
    // The rotation matrix is Ry * Rx * Rz; glm stores it by columns (m[column][row]).
    glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // In this rotation order m[2][1] is -sin(x). Rounding can carry it just past 1, where asin
    // gives NaN.
    float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    // Both arguments of each atan2 below are scaled by cos(x), so close to 90 degrees they vanish
    // and the angles would be noise.
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: y and z turn about the same axis; all of it goes to y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {NormalizeDegrees(glm::degrees(x)), NormalizeDegrees(glm::degrees(y)), NormalizeDegrees(glm::degrees(z))};
}

glm::quat ReactiveHelpers::FromEulerAngles(const glm::vec3& degrees) {
    glm::quat qx = glm::angleAxis(glm::radians(degrees.x), glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(glm::radians(degrees.y), glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(glm::radians(degrees.z), glm::vec3(0, 0, 1));
    // The rightmost factor turns first. The order must match the matrix that ToEulerAngles takes
    // apart, or angles would not convert back to the same rotation.
    return qy * qx * qz;
}

Disposable ReactiveHelpers::Both(Disposable a, Disposable b) {
    return Disposable([a = std::move(a), b = std::move(b)]() mutable {
        a.Dispose();
        b.Dispose();
    });
}

}  // namespace plyfold
