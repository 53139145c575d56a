#pragma once

#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>

namespace engine {

// The 2D layout of a UI object inside its parent's rectangle: anchors (fractions of the parent
// rectangle), pivot, anchored position and size delta, with the derived offsets of the
// rectangle's corners from its anchors. Units are those of the canvas. A rectangle without a
// RectTransform parent lays out in a zero-sized parent (a canvas root holds its size in sizeDelta).
//
// The object's Transform holds where the pivot stands: every change here writes the local
// position (x, y) from the anchors, and moves the children whose anchors follow this rectangle.
// Code that moves the Transform itself (a world position) is read back into the anchored
// position the next time it is asked for or laid out, so the rectangle keeps that place across
// its parent's resizes and its own re-enables.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    glm::vec2 anchorMin() const { return anchorMin_; }
    void set_anchorMin(glm::vec2 v);
    glm::vec2 anchorMax() const { return anchorMax_; }
    void set_anchorMax(glm::vec2 v);
    glm::vec2 pivot() const { return pivot_; }
    void set_pivot(glm::vec2 v);
    glm::vec2 anchoredPosition() const;
    void set_anchoredPosition(glm::vec2 v);
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    void set_sizeDelta(glm::vec2 v);

    // The lower-left and upper-right corners relative to their anchors. Setting one moves that
    // corner alone.
    glm::vec2 offsetMin() const;
    void set_offsetMin(glm::vec2 v);
    glm::vec2 offsetMax() const;
    void set_offsetMax(glm::vec2 v);

    // The rectangle in local units, relative to the pivot.
    Rect rect() const;
    // The rectangle transform of the parent object; nullptr when it has none.
    RectTransform* parentRect() const;

    // Makes the rectangle `size` wide (or high) with the anchors it has now.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Corners in world space: lower left, upper left, upper right, lower right.
    void GetWorldCorners(std::array<glm::vec3, 4>& corners) const;
    void GetLocalCorners(std::array<glm::vec3, 4>& corners) const;
    // The rectangle's corners projected to the plane z = 0 of world space, as a Rect (what
    // screen-space canvases use for hit tests and clipping).
    Rect worldRect() const;
    // Whether a world point (x, y) lies in the rectangle.
    bool ContainsWorldPoint(glm::vec2 world) const;

    // Told after the rectangle's size (or pivot) has changed, also when a parent's change resized it.
    Event<> onDimensionsChanged;

    // Writes the local position from the anchors now and refreshes the children; for code that
    // moved rectangles between parents.
    void Refresh();

    // Stored with scene objects and copied with them, so that a copied list cell keeps its size.
    template <class V>
    void Fields(V& v) {
        SyncFromTransform();
        v.Field("anchorMinX", anchorMin_.x);
        v.Field("anchorMinY", anchorMin_.y);
        v.Field("anchorMaxX", anchorMax_.x);
        v.Field("anchorMaxY", anchorMax_.y);
        v.Field("pivotX", pivot_.x);
        v.Field("pivotY", pivot_.y);
        v.Field("anchoredPositionX", anchoredPosition_.x);
        v.Field("anchoredPositionY", anchoredPosition_.y);
        v.Field("sizeDeltaX", sizeDelta_.x);
        v.Field("sizeDeltaY", sizeDelta_.y);
    }

protected:
    void OnEnabled() override { Refresh(); }

private:
    // The parent-space point the anchored position counts from.
    glm::vec2 AnchorReference() const;
    void Changed();
    void SyncFromTransform() const;

    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    mutable glm::vec2 anchoredPosition_{0.0f, 0.0f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};
    // The local position last written, to see moves made through the Transform.
    mutable glm::vec2 written_{0.0f, 0.0f};
    mutable bool hasWritten_ = false;
    Rect lastRect_{};
};

}  // namespace engine
