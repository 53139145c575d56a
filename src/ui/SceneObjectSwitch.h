#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/GraphicSwitch.h"

#include <vector>

namespace plyfold {

// Exactly the scene object at the index is active.
class SceneObjectSwitch : public GraphicSwitch {
public:
    std::vector<engine::Ref<engine::GameObject>> contents;

    int NumOfOptions() override { return static_cast<int>(contents.size()); }
    using GraphicSwitch::Switch;
    // While disabled the index stays and the present state is applied again.
    void Switch(int idx) override;

    template <class V>
    void Fields(V& v) {
        GraphicSwitch::Fields(v);
        v.Field("contents", contents);
    }
};

}  // namespace plyfold
