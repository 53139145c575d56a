#pragma once

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec2.hpp>
#include <memory>

namespace plyfold {

// A drag handle: reports where the control would be after each drag step (its world x and y
// plus the pointer's movement since the last step). While a drag lasts the drag area reaches
// 300 units beyond its anchors, so a fast finger does not slip off it.
class DragUIControl : public engine::Component {
public:
    engine::Ref<engine::RectTransform> uiControlTransform;
    engine::Ref<engine::Image> dragAreaImage;
    // Read by the control's users (the sticker control paints at its position).
    engine::Ref<engine::RectTransform> targetTransform;
    bool updateSelfPosition = false;
    engine::Ref<engine::RectTransform> dragAreaTransform;
    bool dragging = false;
    engine::rx::Subject<glm::vec2> onDrag;

    glm::vec2 lastMousePosition() const { return lastMousePosition_; }
    // Once: hooks pointer up, begin drag and drag on the drag area.
    void Initialize();
    void OnPointerUp(engine::PointerEventData& e);
    void OnBeginDrag(engine::PointerEventData& e);
    void OnDrag(engine::PointerEventData& e);

    template <class V>
    void Fields(V& v) {
        v.Field("uiControlTransform", uiControlTransform);
        v.Field("dragAreaImage", dragAreaImage);
        v.Field("targetTransform", targetTransform);
        v.Field("updateSelfPosition", updateSelfPosition);
    }

protected:
    void Teardown() override;

private:
    glm::vec2 lastMousePosition_{0};
    std::unique_ptr<engine::rx::CompositeDisposable> disposable_ = std::make_unique<engine::rx::CompositeDisposable>();
    bool initilialized_ = false;
};

}  // namespace plyfold
