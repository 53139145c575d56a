#pragma once

#include "engine/core/Rect.h"
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

namespace engine {

// The 2D layout of a UI object inside its parent's rectangle: anchors (fractions of the parent
// rectangle), pivot, anchored position and size delta, with the derived offsets of the
// rectangle's corners from its anchors. Units are those of the canvas. A rectangle without a
// RectTransform parent lays out in a zero-sized parent (a canvas root holds its size in sizeDelta).
class RectTransform : public Component {
public:
    glm::vec2 anchorMin() const { return anchorMin_; }
    void set_anchorMin(glm::vec2 v) { anchorMin_ = v; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    void set_anchorMax(glm::vec2 v) { anchorMax_ = v; }
    glm::vec2 pivot() const { return pivot_; }
    void set_pivot(glm::vec2 v) { pivot_ = v; }
    glm::vec2 anchoredPosition() const { return anchoredPosition_; }
    void set_anchoredPosition(glm::vec2 v) { anchoredPosition_ = v; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    void set_sizeDelta(glm::vec2 v) { sizeDelta_ = v; }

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

private:
    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    glm::vec2 anchoredPosition_{0.0f, 0.0f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
