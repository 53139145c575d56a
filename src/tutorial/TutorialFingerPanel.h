#pragma once

#include "engine/ui/Color.h"
#include "engine/core/EnumInfo.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "foundation/FlagsEnum.h"
#include "ui/CanvasLift.h"
#include "ui/ViewPanel.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Canvas;
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace engine

namespace plyfold {

class ViewController;

// The tutorial's pointing overlay: a finger, an arrow or a message at a target, over a blocking
// layer when asked, with the target lifted above that layer so that it alone takes the tap. While
// the tutorial view shows, the overlay follows its target every frame and hides its pointer while
// the target cannot be seen.
class TutorialFingerPanel : public ViewPanel {
public:
    // What the overlay shows. The gesture bits take effect only with Finger; of several, the
    // first of Drag, Zoom, Pan, Draw wins.
    enum class PointingType : int32_t {
        Nothing = 0,
        Finger = 1,
        Arrow = 2,
        Msg = 4,
        Highlight = 8,  // blocking layer on and the target lifted above it
        Drag = 16,
        Zoom = 32,
        Pan = 64,
        Draw = 128,
        FullScreenButton = 256,  // blocking layer on, target not lifted
        FingerHighlight = 9,
        FingerMsg = 5,
        ArrowMsg = 6,
        HighlightMsg = 12,
        FingerHighlightMsg = 13,
        ArrowHighlightMsg = 14,
        FingerDragMsg = 29,
        FingerZoomMsg = 45,
        FingerPanMsg = 77,
        FingerDrawMsg = 397,
    };
    static bool Has(PointingType flags, PointingType flag) {
        return (static_cast<int32_t>(flags) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
    }

    // Switch slots of the overlay's content.
    enum SwitchIndex {
        kFingerSwitch = 0,
        kArrowSwitch = 1,
        kMsgSwitch = 2,
        kBlockSwitch = 3,
        kArrowRotateSwitch = 4,
        kMsgTypeSwitch = 5,
        kFingerTypeSwitch = 6,
        kMsgAnchorSwitch = 7,
        kSkipButtonSwitch = 8,
        kFullScreenButtonSwitch = 9,
    };
    // The finger's state after StopShowing: no gesture shown.
    static constexpr int kFingerStopped = 5;

    // ---- authored ----
    // Carries finger, arrow and bubble; follows the target.
    engine::Ref<engine::RectTransform> anchorTransform;
    engine::Ref<engine::RectTransform> msgTransform;
    engine::Ref<engine::RectTransform> fingerTransform;
    // The bubble is placed by where the anchor stands against this rect.
    engine::Ref<engine::RectTransform> directionRefTransform;
    engine::Color DefaultDimColor{0, 0, 0, 0.5f};

    // ---- setup ----
    void Setup(engine::RectTransform* targetRectTransform, PointingType pType, const std::string& msg);
    void Setup(engine::RectTransform* targetRectTransform, PointingType pType, const std::string& msg, glm::vec3 msgOffset,
               glm::vec3 fingerSize, glm::vec3 fingerOffset);
    // Re-aligns to the target; without one the page hides. Only while the page shows.
    void UpdatePosition();
    // Places the anchor at a world position.
    void UpdatePosition(glm::vec3 position);
    // Lowers the target, switches finger, arrow and bubble off.
    void StopShowing();

    // Lifts the target above the blocking layer (an earlier lift is given back first).
    void SetTargetOnTop();
    void SetTargetOnTop(engine::GameObject* target);
    // Gives a lifted target back as it was.
    void ResetToppedTarget() { lift_.Restore(); }
    // Switches tap hit-testing of everything under the lifted target.
    void SetHighlightTargetRaycast(bool raycastTarget) { lift_.SetRaycast(raycastTarget); }
    bool targetLifted() const { return lift_.lifted(); }
    void ResetDimColor();
    // Reads the reference rect's corners again (after a layout change).
    void TestUpdataCorners();

    // ---- the switches, one setter each ----
    void FingerSwitch(bool on) { SetSwitch(on, kFingerSwitch); }
    void ArrowSwitch(bool on) { SetSwitch(on, kArrowSwitch); }
    void MsgSwitch(bool on) { SetSwitch(on, kMsgSwitch); }
    void BlockSwitch(bool on) { SetSwitch(on, kBlockSwitch); }
    void ArrowRotateSwitch(int state) { SetSwitch(state, kArrowRotateSwitch); }
    void MsgTypeSwitch(int state) { SetSwitch(state, kMsgTypeSwitch); }
    void FingerTypeSwitch(int state) { SetSwitch(state, kFingerTypeSwitch); }
    void MsgAnchorSwitch(int state) { SetSwitch(state, kMsgAnchorSwitch); }
    void SkipButtonSwitch(int state) { SetSwitch(state, kSkipButtonSwitch); }
    void FullScreenButtonSwitch(bool on) { SetSwitch(on, kFullScreenButtonSwitch); }

    // ---- state ----
    engine::RectTransform* target() const { return target_.get(); }
    PointingType pointingType() const { return pointingType_; }
    bool targetIsMasked() const { return targetIsMasked_; }
    bool gameViewTarget() const { return gameViewTarget_; }
    // The bubble placement last set (0 to 5); -1 before the first.
    int msgType() const { return msgType_; }

    template <class V>
    void Fields(V& v) {
        ViewPanel::Fields(v);
        v.Field("anchorTransform", anchorTransform);
        v.Field("msgTransform", msgTransform);
        v.Field("fingerTransform", fingerTransform);
        v.Field("directionRefTransform", directionRefTransform);
        v.Field("DefaultDimColor", DefaultDimColor);
    }

protected:
    void AddShowTween(engine::Sequence& sequence) override;
    void AddHideTween(engine::Sequence& sequence) override;
    void Teardown() override;

private:
    void AlignToTarget();
    bool TargetVisible() const;
    void PlaceBubble();

    engine::Ref<engine::RectTransform> target_;
    PointingType pointingType_ = PointingType::Nothing;
    bool targetIsMasked_ = false;
    engine::Ref<engine::RectTransform> maskTransform_;
    // Collected once per setup: the frame test reads only these.
    std::vector<engine::Ref<engine::Canvas>> targetCanvases_;
    std::vector<engine::Ref<engine::CanvasGroup>> targetCanvasGroups_;
    bool gameViewTarget_ = false;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> directionRefWorldCorners_{};
    glm::vec2 lastPos_{0, 0};
    bool placed_ = false;
    int msgType_ = -1;
    CanvasLift lift_;
};

}  // namespace plyfold

PLYFOLD_FLAGS_ENUM(plyfold::TutorialFingerPanel::PointingType)
ENGINE_DESCRIBE_ENUM(plyfold::TutorialFingerPanel::PointingType, Nothing, Finger, Arrow, Msg, Highlight, Drag, Zoom, Pan,
                     Draw, FullScreenButton, FingerHighlight, FingerMsg, ArrowMsg, HighlightMsg, FingerHighlightMsg,
                     ArrowHighlightMsg, FingerDragMsg, FingerZoomMsg, FingerPanMsg, FingerDrawMsg)
