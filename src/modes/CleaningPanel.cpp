/*
 * Shows through one switch what the fingers on the touch area are doing. Press and transform
 * events pass their pointer count and scale change through ToolTypeFor to the switch, and a
 * release puts it back to 0. The handlers are registered after the base panel's initialisation and
 * removed by token before its teardown.
 */
#include "modes/CleaningPanel.h"

#include "modes/ModePanelUtils.h"

#include <cmath>

namespace plyfold {

engine::GameObject* CleaningPanel::TouchPadGO() {
    engine::Image* image = GetImage(2);
    return image ? image->gameObject() : nullptr;
}

int CleaningPanel::ToolTypeFor(int pointers, float deltaScale) {
    if (pointers == 1) return 1;
    // Two fingers show 3 for a positive scale change and 2 otherwise, so a press without a
    // transform gesture to ask, which counts as 0, shows 2.
    if (pointers == 2) return deltaScale > 0.0f ? 3 : 2;
    return -1;
}

void CleaningPanel::SetToolType(int index) {
    if (index < 0) return;
    if (GraphicSwitch* sw = ToolsType()) sw->Switch(index);
}

void CleaningPanel::Initialize() {
    ViewPanel::Initialize();
    engine::Ref<CleaningPanel> self(this);
    if (engine::PressGesture* press = PressGesture.get()) {
        pressToken_ = press->Pressed.Add([self](engine::PressGesture& g) {
            if (!self) return;
            const float scale = self->TransformGesture ? self->TransformGesture->DeltaScale() : 0.0f;
            self->SetToolType(ToolTypeFor(g.PointerCount(), scale));
        });
    }
    if (engine::TransformGesture* transform = TransformGesture.get()) {
        transformToken_ = transform->Transformed.Add([self](engine::TransformGesture& g) {
            if (!self) return;
            const glm::vec2 d = g.DeltaPosition();
            // An event whose movement is not a number leaves the switch as it was.
            if (std::isnan(d.x) || std::isnan(d.y)) return;
            self->SetToolType(ToolTypeFor(g.PointerCount(), g.DeltaScale()));
        });
    }
    if (engine::ReleaseGesture* release = ReleaseGesture.get()) {
        releaseToken_ = release->Released.Add([self](engine::ReleaseGesture&) {
            if (self) self->SetToolType(0);
        });
    }
}

bool CleaningPanel::OnPanelButtonClick(int index) {
    // A click the base panel refuses is neither logged nor reported as handled.
    if (!ViewPanel::OnPanelButtonClick(index)) return false;
    LogUIButtonEvent(LowerName(engine::Enum::GetName(static_cast<ButtonIndex>(index))));
    return true;
}

void CleaningPanel::RemoveGestureHandlers() {
    if (PressGesture && pressToken_) PressGesture->Pressed.Remove(pressToken_);
    if (TransformGesture && transformToken_) TransformGesture->Transformed.Remove(transformToken_);
    if (ReleaseGesture && releaseToken_) ReleaseGesture->Released.Remove(releaseToken_);
    // Zero stands for no handler, so a repeated call removes nothing.
    pressToken_ = releaseToken_ = transformToken_ = 0;
}

void CleaningPanel::Teardown() {
    RemoveGestureHandlers();
    ViewPanel::Teardown();
}

}  // namespace plyfold
