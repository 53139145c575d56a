#pragma once

#include "engine/core/EnumInfo.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/DragUIControl.h"
#include "ui/ViewPanel.h"

#include <glm/vec2.hpp>

namespace plyfold {

// The move, turn and scale control of the decoration being placed: a drag handle that follows
// the decoration on the screen and one slider that turns or scales it, remembering where each
// mode left the slider.
class DecoControlPanel : public ViewPanel {
public:
    enum class ButtonIndex : int { Cancel = 0, Confirm = 1, Retain = 2, RotateScale = 3, Paint = 4 };

    // Degrees; scale factors.
    engine::rx::Subject<float> onRotate;
    engine::rx::Subject<float> onScale;
    engine::Ref<engine::Slider> valueSlider;
    engine::Ref<engine::Text> valueText;
    engine::Ref<DragUIControl> dragUIControl;
    engine::Ref<engine::RectTransform> uiControlTransform;
    bool dragging = false;
    // False: the slider turns; true: it scales.
    bool scaleMode = false;
    float lastScaleValue = 0.5f;
    float lastRotateValue = 0.5f;
    // The scale range of the slider, taken from the game's UI settings at first use.
    float scaleMinValue = 0.8f;
    float scaleMaxValue = 1.2f;

    void Initialize() override;
    void Reset() override;
    // The slider's values for a decoration of that scale and heading; the put-away button only
    // for a copy that stands in the world already.
    void Setup(bool isNew, float scale, float heading);
    void SetConfirmActive(bool valid);
    void UpdatePosition(const glm::vec2& screenPosition);
    void ToggleRotateScale();
    void OnSliderValueChanged(float value);

    engine::rx::Observable<glm::vec2> OnDragAsObservable();
    engine::rx::Observable<float> OnRotateAsObservable() { return onRotate.AsObservable(); }
    engine::rx::Observable<float> OnScaleAsObservable() { return onScale.AsObservable(); }

    bool OnPanelButtonClick(int btnIdx) override;

    template <class V>
    void Fields(V& v) {
        ViewPanel::Fields(v);
        v.Field("valueSlider", valueSlider);
        v.Field("valueText", valueText);
        v.Field("dragUIControl", dragUIControl);
        v.Field("uiControlTransform", uiControlTransform);
    }

private:
    void SetButtonInteractable(ButtonIndex index, bool interactable);
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::DecoControlPanel::ButtonIndex, Cancel, Confirm, Retain, RotateScale, Paint)
