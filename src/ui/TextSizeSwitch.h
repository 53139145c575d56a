#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "ui/GraphicSwitch.h"

#include <vector>

namespace plyfold {

// The font size of a label per state (also its best-fit maximum when it resizes for best fit).
class TextSizeSwitch : public GraphicSwitch {
public:
    engine::Ref<engine::Text> targetText;
    std::vector<int> sizes;

    int NumOfOptions() override { return static_cast<int>(sizes.size()); }
    using GraphicSwitch::Switch;
    void Switch(int idx) override;

    template <class V>
    void Fields(V& v) {
        GraphicSwitch::Fields(v);
        v.Field("targetText", targetText);
        v.Field("sizes", sizes);
    }
};

}  // namespace plyfold
