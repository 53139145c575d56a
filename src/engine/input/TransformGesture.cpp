#include "engine/input/TransformGesture.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Below this spread (pixels) two pointers sit on top of each other and give no usable scale.
constexpr float kMinSpread = 0.5f;
}  // namespace

void TransformGesture::OnPointerAdded(const Held& pointer) {
    if (state() == GestureState::Idle) SetState(GestureState::Possible);
    // Measured from where it went down: a finger joining in moves the centre only by its own movement.
    tracks_.push_back({pointer.id, pointer.startPosition});
}

void TransformGesture::OnReset() {
    tracks_.clear();
    pendingDelta_ = glm::vec2{0};
    pendingScale_ = 1;
    pendingSpreadChange_ = 0;
    pendingCount_ = 0;
    pending_ = false;
}

void TransformGesture::Measure() {
    // Over the held pointers: their centre and spread at the last measure (or their press) and now.
    glm::vec2 before{0}, now{0};
    int n = 0;
    for (const auto& h : held()) {
        auto t = std::find_if(tracks_.begin(), tracks_.end(), [&](const Track& x) { return x.id == h.id; });
        if (t == tracks_.end()) continue;
        before += t->last;
        now += h.position;
        ++n;
    }
    if (n > 0) {
        before /= static_cast<float>(n);
        now /= static_cast<float>(n);
        float spreadBefore = 0, spreadNow = 0;
        if (n >= 2) {
            for (const auto& h : held()) {
                auto t = std::find_if(tracks_.begin(), tracks_.end(), [&](const Track& x) { return x.id == h.id; });
                if (t == tracks_.end()) continue;
                spreadBefore += glm::distance(t->last, before);
                spreadNow += glm::distance(h.position, now);
            }
            spreadBefore /= static_cast<float>(n);
            spreadNow /= static_cast<float>(n);
        }
        glm::vec2 delta = now - before;
        float scale = spreadBefore > kMinSpread && spreadNow > kMinSpread ? spreadNow / spreadBefore : 1.0f;
        if (delta != glm::vec2{0} || scale != 1.0f) {
            pendingDelta_ += delta;
            pendingScale_ *= scale;
            // Doubled: for two fingers the mean distance from their centre is half their distance.
            pendingSpreadChange_ += 2 * (spreadNow - spreadBefore);
            pending_ = true;
        }
        pendingCount_ = n;
        pendingPosition_ = now;
    }
    tracks_.clear();
    for (const auto& h : held()) tracks_.push_back({h.id, h.position});

    if (!pending_) return;
    if (state() == GestureState::Possible) {
        float slop = DpToPixels(slopDp);
        if (glm::length(pendingDelta_) <= slop && std::fabs(pendingSpreadChange_) <= slop) return;
        SetState(GestureState::Began);
    } else if (state() == GestureState::Began || state() == GestureState::Changed) {
        SetState(GestureState::Changed);
    } else {
        return;
    }
    Emit();
}

void TransformGesture::Emit() {
    count_ = pendingCount_;
    deltaPosition_ = pendingDelta_;
    deltaScale_ = pendingScale_;
    screenPosition_ = pendingPosition_;
    pendingDelta_ = glm::vec2{0};
    pendingScale_ = 1;
    pendingSpreadChange_ = 0;
    pending_ = false;
    Raise(Transformed, *this);
}

void TransformGesture::OnFlush() {
    // A lift is coming: report the movement that came with it while its pointer still counts.
    if (state() == GestureState::Began || state() == GestureState::Changed) Measure();
}

void TransformGesture::OnFrame() { Measure(); }

void TransformGesture::ApplyScale(glm::vec2 focus, float scale) {
    if (!(scale > 0) || !std::isfinite(scale) || !std::isfinite(focus.x) || !std::isfinite(focus.y)) return;
    // Apart from the pointers' own change, whose pending movement waits for its own event.
    count_ = 2;
    deltaPosition_ = glm::vec2{0};
    deltaScale_ = scale;
    screenPosition_ = focus;
    Raise(Transformed, *this);
}

}  // namespace engine
