#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"

namespace engine {

glm::vec2 RectTransform::offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }

glm::vec2 RectTransform::offsetMax() const { return anchoredPosition_ + sizeDelta_ * (glm::vec2(1.0f) - pivot_); }

void RectTransform::set_offsetMin(glm::vec2 v) {
    glm::vec2 delta = v - offsetMin();
    sizeDelta_ -= delta;
    anchoredPosition_ += delta * (glm::vec2(1.0f) - pivot_);
}

void RectTransform::set_offsetMax(glm::vec2 v) {
    glm::vec2 delta = v - offsetMax();
    sizeDelta_ += delta;
    anchoredPosition_ += delta * pivot_;
}

RectTransform* RectTransform::parentRect() const {
    if (!gameObject()) return nullptr;
    Transform* parent = gameObject()->transform().parent();
    return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const {
    glm::vec2 parentSize(0.0f);
    if (RectTransform* parent = parentRect()) parentSize = parent->rect().size();
    glm::vec2 size = parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

}  // namespace engine
