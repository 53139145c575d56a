#pragma once

#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Color.h"
#include "engine/ui/Graphic.h"
#include "ui/GraphicSwitch.h"

#include <vector>

namespace plyfold {

// Sets the colour of a graphic per state, directly or (with `playTween`) by a colour tween from
// the previous state's colour.
class GraphicColorSwitch : public GraphicSwitch {
public:
    engine::Ref<engine::Graphic> targetGraphic;
    std::vector<engine::Color> colors;
    // Keep the graphic's present alpha and change only red, green and blue.
    bool ignoreAlpha = false;
    bool playTween = false;
    float tweenDuration = 1.0f;
    // True from the start of a colour tween until its end step has run.
    bool tweening = false;
    engine::Sequence tweenSequence;

    engine::Graphic* Graphic() const { return targetGraphic.get(); }
    int NumOfOptions() override { return static_cast<int>(colors.size()); }
    using GraphicSwitch::Switch;
    void Switch(int idx) override;
    // Overwrites the colour of state `idx` (shown from the next switch); nothing outside the table.
    void SetColor(const engine::Color& color, int idx);
    // Authoring: appends the graphic's present colour; reverses the table.
    void AddColorToList();
    void ReverseList();

    template <class V>
    void Fields(V& v) {
        GraphicSwitch::Fields(v);
        v.Field("targetGraphic", targetGraphic);
        v.Field("colors", colors);
        v.Field("ignoreAlpha", ignoreAlpha);
        v.Field("playTween", playTween);
        v.Field("tweenDuration", tweenDuration);
    }

protected:
    // Takes the own graphic when unset; a missing table becomes transparent black, then white.
    void OnSwitchCreated() override;

private:
    engine::Color ColorOf(int idx) const;
    void PlayColorTween(int idx);
};

}  // namespace plyfold
