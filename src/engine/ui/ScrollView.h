#pragma once

#include "engine/core/EnumInfo.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerHandlers.h"

#include <glm/vec2.hpp>

namespace engine {

class RectTransform;

// A viewport through which a larger content rectangle is dragged horizontally and/or vertically.
// Past its edges the content either stretches back like rubber (Elastic, easing home over about
// `elasticity` seconds), stops dead (Clamped) or runs free (Unrestricted). Let go while moving,
// it glides on and slows by decelerationRate per second (inertia). The position reads and sets as
// 0..1 per axis (0 at the left and the bottom); onValueChanged tells every move. Time is the
// engine's unscaled frame time, so the manual clock drives it in tests.
class ScrollView : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;

    RectTransform* content() const { return content_.get(); }
    void set_content(RectTransform* r);
    // The visible area; its own rectangle when unset.
    RectTransform* viewport() const;
    void set_viewport(RectTransform* r);

    glm::vec2 velocity() const { return velocity_; }
    void set_velocity(glm::vec2 v) { velocity_ = v; }
    bool dragging() const { return dragging_; }

    // 0..1 per axis; an axis along which the content does not exceed the view reads 0 and
    // ignores what is set.
    glm::vec2 normalizedPosition() const;
    void set_normalizedPosition(glm::vec2 v);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void set_horizontalNormalizedPosition(float v);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void set_verticalNormalizedPosition(float v);
    void StopMovement() { velocity_ = glm::vec2(0.0f); }

    Event<glm::vec2> onValueChanged;

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    // One step of gliding and easing home, as every frame runs after the components' Update.
    void Step(float deltaTime);

    template <class V>
    void Fields(V& v) {
        v.Field("horizontal", horizontal);
        v.Field("vertical", vertical);
        v.Field("movementType", movementType);
        v.Field("elasticity", elasticity);
        v.Field("inertia", inertia);
        v.Field("decelerationRate", decelerationRate);
        v.Field("scrollSensitivity", scrollSensitivity);
        // Page templates name the scrolled content and the visible area.
        v.Field("content", content_);
        v.Field("viewport", viewport_);
    }

protected:
    void LateUpdate() override;
    void OnDisabled() override;

private:
    struct Bounds {
        glm::vec2 min{0.0f}, max{0.0f};
        glm::vec2 size() const { return max - min; }
    };
    // Content and view in the view's local units; the content at least as large as the view.
    void Measure(Bounds& view, Bounds& content) const;
    // How far the content must move to sit inside its bounds, after moving it by `delta`.
    glm::vec2 Offset(glm::vec2 delta) const;
    void MoveContent(glm::vec2 delta);
    glm::vec2 LocalPoint(glm::vec2 screen) const;
    void Notify();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    glm::vec2 velocity_{0.0f};
    bool dragging_ = false;
    glm::vec2 pointerStart_{0.0f};
    glm::vec2 contentStart_{0.0f};
    glm::vec2 prevPosition_{0.0f};
    glm::vec2 lastNotified_{-1.0f};
    bool haveLast_ = false;
};

}  // namespace engine

ENGINE_DESCRIBE_ENUM(engine::ScrollView::MovementType, Unrestricted, Elastic, Clamped)
