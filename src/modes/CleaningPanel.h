#pragma once

#include "ui/ViewPanel.h"

#include "engine/core/EnumInfo.h"

#include "engine/input/PressGesture.h"
#include "engine/input/ReleaseGesture.h"
#include "engine/input/TransformGesture.h"

namespace plyfold {

// The cleaning page of the decoration view: the touch area the eraser works on, the progress and
// finish switches, and a switch that shows what the fingers are doing (0 none, 1 wiping, 2 turning,
// 3 zooming). The decoration view acts on the buttons.
class CleaningPanel : public ViewPanel {
public:
    enum class ButtonIndex { Main = 0, Finish = 1, Tools = 2, Tutorial = 3 };

    engine::Ref<engine::PressGesture> PressGesture;
    engine::Ref<engine::ReleaseGesture> ReleaseGesture;
    engine::Ref<engine::TransformGesture> TransformGesture;

    engine::GameObject* TouchPadGO();
    GraphicSwitch* ProgressSwitch() { return GetSwitch(2); }
    GraphicSwitch* FinishSwitch() { return GetSwitch(4); }
    GraphicSwitch* ToolsType() { return GetSwitch(7); }
    GraphicSwitch* HighlightTouchPad() { return GetSwitch(8); }

    void Initialize() override;
    bool OnPanelButtonClick(int index) override;

    // The tool-type index for a gesture with `pointers` fingers; -1 leaves the switch as it is.
    static int ToolTypeFor(int pointers, float deltaScale);

    template <class V>
    void Fields(V& v) {
        ViewPanel::Fields(v);
        v.Field("PressGesture", PressGesture);
        v.Field("ReleaseGesture", ReleaseGesture);
        v.Field("TransformGesture", TransformGesture);
    }

protected:
    void Teardown() override;

private:
    void SetToolType(int index);
    void RemoveGestureHandlers();

    engine::Event<engine::PressGesture&>::Token pressToken_ = 0;
    engine::Event<engine::ReleaseGesture&>::Token releaseToken_ = 0;
    engine::Event<engine::TransformGesture&>::Token transformToken_ = 0;
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::CleaningPanel::ButtonIndex, Main, Finish, Tools, Tutorial)
