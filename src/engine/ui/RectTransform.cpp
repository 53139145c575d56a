/*
 * Each setter first takes in or discards a move made through the Transform, changes its field and
 * ends in Refresh. That writes the pivot's place and, if the rectangle itself changed, refreshes
 * the child rectangles and then raises the event. Sizes are not stored: rect() works them out from
 * the parents at each call. written_ and hasWritten_ are the state by which an outside move is
 * told from this code's own write.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

void RectTransform::set_anchorMin(glm::vec2 v) {
    SyncFromTransform();
    anchorMin_ = v;
    Changed();
}
void RectTransform::set_anchorMax(glm::vec2 v) {
    SyncFromTransform();
    anchorMax_ = v;
    Changed();
}
void RectTransform::set_pivot(glm::vec2 v) {
    SyncFromTransform();
    pivot_ = v;
    Changed();
}
glm::vec2 RectTransform::anchoredPosition() const {
    SyncFromTransform();
    return anchoredPosition_;
}
// The new value replaces any move still pending on the Transform. Clearing hasWritten_ drops the
// baseline, so that Refresh does not add that move on top.
void RectTransform::set_anchoredPosition(glm::vec2 v) {
    anchoredPosition_ = v;
    hasWritten_ = false;
    Changed();
}
void RectTransform::set_sizeDelta(glm::vec2 v) {
    SyncFromTransform();
    sizeDelta_ = v;
    Changed();
}

glm::vec2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }

glm::vec2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (glm::vec2(1.0f) - pivot_); }

// The pivot shifts by the share of delta that keeps the upper-right corner still. With size delta
// 100, pivot 0.5 and position 0 the offsets are -50 and 50; setting -30 gives delta 20, size delta
// 80 and position 10, so the offsets become -30 and 50.
void RectTransform::set_offsetMin(glm::vec2 v) {
    glm::vec2 delta = v - offsetMin();
    sizeDelta_ -= delta;
    anchoredPosition_ += delta * (glm::vec2(1.0f) - pivot_);
    hasWritten_ = false;
    Changed();
}

void RectTransform::set_offsetMax(glm::vec2 v) {
    glm::vec2 delta = v - offsetMax();
    sizeDelta_ += delta;
    anchoredPosition_ += delta * pivot_;
    hasWritten_ = false;
    Changed();
}

RectTransform* RectTransform::parentRect() const {
    if (!gameObject()) return nullptr;
    Transform* parent = gameObject()->transform().parent();
    return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

// Anchors that are apart stretch with the parent: parent width 400, anchors 0 and 1 and a size
// delta of -20 give 380. With pivot 0.5 the rectangle then starts at x = -190.
Rect RectTransform::rect() const {
    glm::vec2 parentSize(0.0f);
    if (RectTransform* parent = parentRect()) parentSize = parent->rect().size();
    glm::vec2 size = parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// Solves the size formula of rect() for the size delta: 300 wide in a 400 wide parent with anchors
// 0 and 1 stores -100.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    SyncFromTransform();
    int i = static_cast<int>(axis);
    glm::vec2 parentSize(0.0f);
    if (RectTransform* parent = parentRect()) parentSize = parent->rect().size();
    sizeDelta_[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
    Changed();
}

void RectTransform::GetLocalCorners(std::array<glm::vec3, 4>& c) const {
    Rect r = rect();
    c[0] = {r.x, r.y, 0};
    c[1] = {r.x, r.yMax(), 0};
    c[2] = {r.xMax(), r.yMax(), 0};
    c[3] = {r.xMax(), r.y, 0};
}

void RectTransform::GetWorldCorners(std::array<glm::vec3, 4>& c) const {
    SyncFromTransform();
    GetLocalCorners(c);
    if (!gameObject()) return;
    const glm::mat4& m = gameObject()->transform().localToWorldMatrix();
    for (auto& p : c) p = glm::vec3(m * glm::vec4(p, 1.0f));
}

// An axis-aligned box around the corners, so it is larger than the rectangle itself when that is
// rotated.
Rect RectTransform::worldRect() const {
    std::array<glm::vec3, 4> c;
    GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

// Tested in local space, so a rotated rectangle is hit by its true shape and not by its worldRect.
// Points on the edges count as inside.
bool RectTransform::ContainsWorldPoint(glm::vec2 world) const {
    if (!gameObject()) return false;
    glm::vec3 local = gameObject()->transform().InverseTransformPoint(glm::vec3(world, 0.0f));
    Rect r = rect();
    return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

// Between split anchors the pivot picks the point. The result counts from the parent's pivot, as
// local positions do: in a 400 wide parent with pivot 0.5, an anchor of 0 lies at -200.
glm::vec2 RectTransform::AnchorReference() const {
    RectTransform* parent = parentRect();
    if (!parent) return glm::vec2(0.0f);
    Rect pr = parent->rect();
    glm::vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return pr.position() + pr.size() * anchor;
}

void RectTransform::SyncFromTransform() const {
    if (!hasWritten_ || !gameObject()) return;
    glm::vec2 local(gameObject()->transform().localPosition());
    if (local == written_) return;
    // Counted from the last written place rather than from today's anchors: when the parent
    // resized since, the move still lands on top of where the anchors now put the rectangle.
    anchoredPosition_ += local - written_;
    // Moves the baseline along, so that the same move is not counted twice.
    written_ = local;
}

void RectTransform::Changed() { Refresh(); }

void RectTransform::Refresh() {
    if (!gameObject()) return;
    // Only rectangles with a rectangle parent are placed by their anchors; a canvas root is
    // placed by its canvas.
    if (parentRect()) {
        // A move made through the Transform since the last write is the new anchored position;
        // without this a parent's resize or a re-enable would put the rectangle back.
        SyncFromTransform();
        Transform& t = gameObject()->transform();
        glm::vec2 local = AnchorReference() + anchoredPosition_;
        glm::vec3 p = t.localPosition();
        if (p.x != local.x || p.y != local.y) t.set_localPosition({local.x, local.y, p.z});
        written_ = local;
        hasWritten_ = true;
    }
    // A change of place alone stops here: children are placed relative to this pivot and move
    // along with the Transform.
    Rect now = rect();
    if (now == lastRect_) return;
    lastRect_ = now;
    for (Transform* child : gameObject()->transform().children())
        if (auto* rt = child->gameObject()->GetComponent<RectTransform>()) rt->Refresh();
    onDimensionsChanged.Raise();
}

}  // namespace engine
