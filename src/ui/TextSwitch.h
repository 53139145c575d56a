/*
 * Maps each switch state to a string for one label; the list's length sets how many states there
 * are.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "ui/GraphicSwitch.h"

#include <string>
#include <vector>

namespace plyfold {

// The text of a label per state.
class TextSwitch : public GraphicSwitch {
public:
    engine::Ref<engine::Text> targetText;
    std::vector<std::string> textValues;

    int NumOfOptions() override { return static_cast<int>(textValues.size()); }
    using GraphicSwitch::Switch;
    // Writes no text when disabled, without a label, or when the current index is outside
    // textValues.
    void Switch(int idx) override;

    template <class V>
    void Fields(V& v) {
        GraphicSwitch::Fields(v);
        v.Field("targetText", targetText);
        v.Field("textValues", textValues);
    }
};

}  // namespace plyfold
