#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/GraphicSwitch.h"

#include <vector>

namespace plyfold {

// Enables exactly the component at the index (the others: disabled; the other way round with
// `invarse`).
class ComponentSwitch : public GraphicSwitch {
public:
    std::vector<engine::Ref<engine::Component>> targetComponents;

    int NumOfOptions() override { return static_cast<int>(targetComponents.size()); }
    using GraphicSwitch::Switch;
    void Switch(int idx) override;

    template <class V>
    void Fields(V& v) {
        GraphicSwitch::Fields(v);
        v.Field("targetComponents", targetComponents);
    }
};

}  // namespace plyfold
