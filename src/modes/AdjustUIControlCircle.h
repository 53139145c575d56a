#pragma once

#include "modes/AdjustUIControlBase.h"

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "ui/GraphicSwitch.h"

#include <glm/vec2.hpp>

namespace plyfold {

// The ring form of the scale-and-rotate control: one handle dragged around the ring. Its angle
// turns the sticker; moving it outwards or inwards scales it, slowly at first so a small wobble
// of the finger does not resize it.
class AdjustUIControlCircle : public AdjustUIControlBase {
public:
    // 0 normal ring, 1 limit reached.
    engine::Ref<GraphicSwitch> sizeImageSwitch;
    engine::Ref<engine::RectTransform> sizeImageTransform;
    engine::Ref<engine::RectTransform> transformButtonArea;
    float scaleSensitivity = 0.001f;

    float lastScaleValue = 1.0f;
    float lastRotateValue = 0.0f;
    bool dragging = false;
    glm::vec2 diffPos{0.0f};
    glm::vec2 origPos{0.0f};
    glm::vec2 origDragAreaSize{0.0f};
    float angle = 0.0f;
    float totalDragValue = 0.0f;
    float dragInverseLerp = 0.0f;
    float startScale = 0.0f;
    float startRotate = 0.0f;
    glm::vec2 origSizeDelta{0.0f};

    // Pointer positions are in the handle's parent space (the ring's centre at its origin).
    void OnBeginDrag(glm::vec2 pointer);
    void OnDrag(glm::vec2 pointer);
    void OnPointerUp();

    // The signed angle in degrees from the up vector to `v`, counter-clockwise positive.
    static float SignedAngleFromUp(glm::vec2 v);

    template <class V>
    void Fields(V& v) {
        AdjustUIControlBase::Fields(v);
        v.Field("sizeImageSwitch", sizeImageSwitch);
        v.Field("sizeImageTransform", sizeImageTransform);
        v.Field("transformButtonArea", transformButtonArea);
        v.Field("scaleSensitivity", scaleSensitivity);
    }

protected:
    void OnCreated() override;

private:
    void SetButtonsVisible(bool visible);
    glm::vec2 HandlePosition() const;
    void SetHandlePosition(glm::vec2 p);
};

}  // namespace plyfold
