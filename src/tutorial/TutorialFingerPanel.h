#pragma once

#include "engine/core/EnumInfo.h"
#include "foundation/FlagsEnum.h"
#include "ui/CanvasLift.h"
#include "ui/ViewPanel.h"

#include <cstdint>

namespace engine {
class GameObject;
}

namespace plyfold {

// The tutorial's pointing overlay: a finger, an arrow or a message at a target, over a blocking
// layer when asked, with the target lifted above that layer so that it alone takes the tap.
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

    // Lifts the target above the blocking layer (an earlier lift is given back first).
    void SetTargetOnTop(engine::GameObject* target);
    // Gives a lifted target back as it was.
    void ResetToppedTarget() { lift_.Restore(); }
    // Switches tap hit-testing of everything under the lifted target.
    void SetHighlightTargetRaycast(bool raycastTarget) { lift_.SetRaycast(raycastTarget); }
    bool targetLifted() const { return lift_.lifted(); }

protected:
    void Teardown() override;

private:
    CanvasLift lift_;
};

}  // namespace plyfold

PLYFOLD_FLAGS_ENUM(plyfold::TutorialFingerPanel::PointingType)
ENGINE_DESCRIBE_ENUM(plyfold::TutorialFingerPanel::PointingType, Nothing, Finger, Arrow, Msg, Highlight, Drag, Zoom, Pan,
                     Draw, FullScreenButton, FingerHighlight, FingerMsg, ArrowMsg, HighlightMsg, FingerHighlightMsg,
                     ArrowHighlightMsg, FingerDragMsg, FingerZoomMsg, FingerPanMsg, FingerDrawMsg)
