#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Color.h"
#include "painting/PlyfoldSpecialPaintMode.h"
#include "painting/daubwork/DaubPaintSphere.h"

namespace plyfold {

// The companion of a special paint tool: its sphere paints the slot number (plus one) into the
// red channel of the special-paint maps, and choosing the tool writes the slot's animation into
// every special-paint target.
class PlyfoldPaintSpecial : public engine::Component {
public:
    // The slot it paints, 0 to 254.
    int id = 0;
    PlyfoldSpecialPaintMode mode = PlyfoldSpecialPaintMode::TransitionSimple;
    engine::Color from{1, 1, 1, 1};
    engine::Color to{1, 1, 1, 1};
    engine::Ref<DaubPaintSphere> paintSphere;

    static constexpr float kFrequency = 0.5f;

    // The sphere colour that writes slot `slot`: red (slot + 1) / 255, so 0 stays "no special paint".
    static engine::Color SlotColor(int slot);

protected:
    void OnCreated() override;
    void OnEnabled() override;
};

}  // namespace plyfold
