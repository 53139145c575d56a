#pragma once

#include "engine/scene/Ref.h"
#include "ui/GraphicSwitch.h"

#include <vector>

namespace plyfold {

// Setting switch slots by index: a value outside a switch's states hides its scene object, so
// a negative value is the way to hide a slot.
class GraphicSwitchUtils {
public:
    static void SetValue(const std::vector<engine::Ref<GraphicSwitch>>& switches, int value, int idx);
    // For every index both arrays have; switches past the end of the values are left alone.
    static void SetValues(const std::vector<engine::Ref<GraphicSwitch>>& switches, const std::vector<int>& values);
};

}  // namespace plyfold
