/*
 * Scrolls by changing the content's anchored position, from three sides: drags, the wheel and the
 * per-frame Step. Each of them measures view and content in the view's local units, asks Offset
 * how far the content would be out of bounds, corrects the move according to movementType and
 * hands it to MoveContent. Step also turns the drag's motion into velocity_, which it uses up
 * after release for the glide. Each path ends in Notify, which raises the event only when the
 * normalized position differs from the last one told.
 */
#include "engine/ui/ScrollView.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// How far a drag past the edge shows: less and less the further it goes.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // Approaches the view's size without reaching it: in a 100 unit view a stretch of 100 shows as
    // about 35.5.
    return (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target`, reaching it in about `smoothTime`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below from hitting zero when elasticity is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // Having reached or passed the target, it stops there instead of swinging back.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0.0f;
    }
    return out;
}

}  // namespace

void ScrollView::set_content(RectTransform* r) { content_ = r; }
void ScrollView::set_viewport(RectTransform* r) { viewport_ = r; }

RectTransform* ScrollView::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return GetComponent<RectTransform>();
}

// Writes nothing when the view or the content is missing; callers pass zeroed bounds, which then
// read as nothing to scroll and nothing out of place.
void ScrollView::Measure(Bounds& view, Bounds& content) const {
    RectTransform* vp = viewport();
    RectTransform* c = content_.get();
    if (!vp || !c) return;
    Rect vr = vp->rect();
    view.min = vr.position();
    view.max = {vr.xMax(), vr.yMax()};
    std::array<glm::vec3, 4> corners;
    // Goes through world space, so that the content's own scale and rotation count. The box around
    // the converted corners is what scrolls.
    c->GetWorldCorners(corners);
    Transform& vt = vp->gameObject()->transform();
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (auto& w : corners) {
        glm::vec2 p(vt.InverseTransformPoint(w));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    content.min = lo;
    content.max = hi;
    // Content smaller than the view sits where its pivot puts it, padded to the view's size.
    glm::vec2 pivot = c->pivot();
    // With a view of 100, content of 60 and a vertical pivot of 1, all 40 units of padding go
    // below, so a short list stays at the top.
    for (int a = 0; a < 2; ++a) {
        float excess = view.size()[a] - content.size()[a];
        if (excess > 0) {
            content.min[a] -= excess * pivot[a];
            content.max[a] += excess * (1.0f - pivot[a]);
        }
    }
}

// With a view of 0..100 and content of -50..150, a delta of 70 puts the content at 20..220 and the
// result is -20. Since Measure pads small content, a gap can open at only one end of an axis, so
// one test per axis is enough.
glm::vec2 ScrollView::Offset(glm::vec2 delta) const {
    Bounds view, content;
    Measure(view, content);
    glm::vec2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) return offset;
    content.min += delta;
    content.max += delta;
    for (int a = 0; a < 2; ++a) {
        if (a == 0 && !horizontal) continue;
        if (a == 1 && !vertical) continue;
        if (content.min[a] > view.min[a]) offset[a] = view.min[a] - content.min[a];
        else if (content.max[a] < view.max[a]) offset[a] = view.max[a] - content.max[a];
    }
    return offset;
}

void ScrollView::MoveContent(glm::vec2 delta) {
    RectTransform* c = content_.get();
    if (!c || (delta.x == 0 && delta.y == 0)) return;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    // The content moves in the view's units; its anchored position counts in its parent's.
    c->set_anchoredPosition(c->anchoredPosition() + delta);
}

// Takes the screen position as a world point at z = 0.
glm::vec2 ScrollView::LocalPoint(glm::vec2 screen) const {
    RectTransform* vp = viewport();
    if (!vp) return screen;
    return glm::vec2(vp->gameObject()->transform().InverseTransformPoint(glm::vec3(screen, 0.0f)));
}

glm::vec2 ScrollView::normalizedPosition() const {
    Bounds view, content;
    Measure(view, content);
    glm::vec2 n(0.0f);
    for (int a = 0; a < 2; ++a) {
        float scrollable = content.size()[a] - view.size()[a];
        // Nothing to scroll: 0 instead of a division by zero.
        if (scrollable <= 0.001f) continue;
        // For a view of 0..100 and content of -50..150 this is 50 / 100 = 0.5.
        n[a] = (view.min[a] - content.min[a]) / scrollable;
    }
    return n;
}

// The reverse of normalizedPosition: 0.25 with a view of 0..100 and content 200 long puts the
// content's lower edge at -25. Values outside 0..1 are not clamped here, and an axis given NaN or
// infinity stays where it is.
void ScrollView::set_normalizedPosition(glm::vec2 v) {
    Bounds view, content;
    Measure(view, content);
    glm::vec2 delta(0.0f);
    for (int a = 0; a < 2; ++a) {
        float scrollable = content.size()[a] - view.size()[a];
        if (scrollable <= 0.001f || !std::isfinite(v[a])) continue;
        float wantedMin = view.min[a] - v[a] * scrollable;
        delta[a] = wantedMin - content.min[a];
    }
    MoveContent(delta);
    // Otherwise a glide under way would carry the content off the place just set.
    velocity_ = glm::vec2(0.0f);
    Notify();
}

// Writes the other axis back with the value it has now, which leaves it in place.
void ScrollView::set_horizontalNormalizedPosition(float v) { set_normalizedPosition({v, normalizedPosition().y}); }
void ScrollView::set_verticalNormalizedPosition(float v) { set_normalizedPosition({normalizedPosition().x, v}); }

void ScrollView::OnInitializePotentialDrag(PointerEventData&) { velocity_ = glm::vec2(0.0f); }

void ScrollView::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content_.get()) return;
    dragging_ = true;
    pointerStart_ = LocalPoint(e.position);
    contentStart_ = content_->anchoredPosition();
    // The point from which Step measures the drag's speed in its next frame.
    prevPosition_ = contentStart_;
}

void ScrollView::OnDrag(PointerEventData& e) {
    RectTransform* c = content_.get();
    if (!dragging_ || !c) return;
    // Counted from where the drag began and not from the last event, so the rubber's shortening
    // does not pile up and the content returns with the pointer.
    glm::vec2 wanted = contentStart_ + (LocalPoint(e.position) - pointerStart_);
    if (!horizontal) wanted.x = c->anchoredPosition().x;
    if (!vertical) wanted.y = c->anchoredPosition().y;
    glm::vec2 delta = wanted - c->anchoredPosition();
    glm::vec2 offset = Offset(delta);
    if (movementType == MovementType::Elastic) {
        Bounds view, content;
        Measure(view, content);
        // Takes out the whole overstretch and puts back its damped part. An offset of -100 in a
        // 100 unit view changes delta by about -64.5, leaving 35.5 showing past the edge.
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0) delta[a] += offset[a] - RubberDelta(offset[a], view.size()[a]);
    } else if (movementType == MovementType::Clamped) {
        delta += offset;
    }
    MoveContent(delta);
    Notify();
}

void ScrollView::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollView::OnScroll(PointerEventData& e) {
    glm::vec2 d = e.scrollDelta * scrollSensitivity;
    // A wheel on a view that only scrolls sideways moves it sideways.
    if (!vertical && horizontal && d.x == 0) d = {d.y, 0};
    // Turning the wheel up shows what is above: the content moves down.
    d.y = -d.y;
    glm::vec2 offset = Offset(d);
    // Only Clamped is held at the edge here; an Elastic view may overshoot, and Step eases it
    // home.
    if (movementType == MovementType::Clamped) d += offset;
    MoveContent(d);
    Notify();
}

void ScrollView::Step(float dt) {
    RectTransform* c = content_.get();
    if (!c || dt <= 0 || !std::isfinite(dt)) return;
    glm::vec2 offset = Offset(glm::vec2(0.0f));
    // While dragging, the pointer alone places the content, so neither spring nor glide may move
    // it.
    if (!dragging_ && (offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0)) {
        glm::vec2 pos = c->anchoredPosition();
        glm::vec2 next = pos;
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && offset[a] != 0) {
                float v = velocity_[a];
                next[a] = SmoothDamp(pos[a], pos[a] + offset[a], v, elasticity, dt);
                // Speeds below one unit per second are dropped, so that the motion comes to an
                // end.
                if (std::abs(v) < 1) v = 0;
                velocity_[a] = v;
            } else if (inertia) {
                // The power of dt makes the slowing independent of the frame rate: at 0.135 a
                // speed of 200 is down to 27 after one second, however many frames that took.
                velocity_[a] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[a]) < 1) velocity_[a] = 0;
                next[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0;
            }
        }
        if (!horizontal) next.x = pos.x, velocity_.x = 0;
        if (!vertical) next.y = pos.y, velocity_.y = 0;
        MoveContent(next - pos);
        if (movementType == MovementType::Clamped) {
            // Measured again after the move: what went past an edge is taken back, and the speed
            // on that axis ends.
            glm::vec2 back = Offset(glm::vec2(0.0f));
            for (int a = 0; a < 2; ++a)
                if (back[a] != 0) velocity_[a] = 0;
            MoveContent(back);
        }
    }
    if (dragging_ && inertia) {
        glm::vec2 now = c->anchoredPosition();
        glm::vec2 v = (now - prevPosition_) / dt;
        // Blends towards the latest speed, by 20% in a 0.02 s frame and fully from 0.1 s on. One
        // jerky frame thus does not set the glide, and holding still before letting go lets it die
        // down.
        velocity_ = velocity_ + (v - velocity_) * std::min(dt * 10.0f, 1.0f);
        prevPosition_ = now;
    }
    Notify();
}

void ScrollView::LateUpdate() {
    // Without an engine the time is 0 and Step does nothing.
    float dt = Engine::CurrentOrNull() ? static_cast<float>(Engine::Current().UnscaledDeltaTime()) : 0.0f;
    Step(dt);
}

void ScrollView::OnDisabled() {
    // Drag events that still arrive are ignored until a new drag begins.
    dragging_ = false;
    velocity_ = glm::vec2(0.0f);
}

void ScrollView::Notify() {
    glm::vec2 n = normalizedPosition();
    if (haveLast_ && n == lastNotified_) return;
    // Stored before raising, so that a handler which moves the content is compared with the value
    // it was just told. The first call raises whatever the position is.
    haveLast_ = true;
    lastNotified_ = n;
    onValueChanged.Raise(n);
}

}  // namespace engine
