#pragma once

#include "engine/core/EnumInfo.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"

#include <glm/vec2.hpp>

namespace engine {

class RectTransform;

// A value between minValue and maxValue picked by pressing or dragging along the control; the
// fill rectangle stretches to the value and the handle stands at it. onValueChanged tells every
// change of the value.
class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    float minValue() const { return min_; }
    void set_minValue(float v);
    float maxValue() const { return max_; }
    void set_maxValue(float v);
    bool wholeNumbers() const { return whole_; }
    void set_wholeNumbers(bool v);
    Direction direction() const { return direction_; }
    void set_direction(Direction d);

    float value() const { return value_; }
    void set_value(float v);
    void SetValueWithoutNotify(float v);
    // 0 to 1 between the limits (0 when they are equal).
    float normalizedValue() const;
    void set_normalizedValue(float v);

    RectTransform* fillRect() const { return fill_.get(); }
    void set_fillRect(RectTransform* r);
    RectTransform* handleRect() const { return handle_.get(); }
    void set_handleRect(RectTransform* r);

    Event<float> onValueChanged;

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;

protected:
    void OnEnabled() override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateFromPointer(glm::vec2 screen);

    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fill_, handle_;
};

}  // namespace engine

ENGINE_DESCRIBE_ENUM(engine::Slider::Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom)
