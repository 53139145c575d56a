#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/GraphicSwitch.h"

#include <vector>

namespace plyfold {

// Activates all its scene objects in the states whose status is set (exclusive-or `invarse`);
// a status table shorter than two entries is taken as [false, true].
class SceneObjectOnOffSwitch : public GraphicSwitch {
public:
    std::vector<engine::Ref<engine::GameObject>> sceneObjects;
    std::vector<bool> status;

    int NumOfOptions() override;
    using GraphicSwitch::Switch;
    // While disabled the index stays and the present state is applied again.
    void Switch(int idx) override;

    template <class V>
    void Fields(V& v) {
        GraphicSwitch::Fields(v);
        v.Field("sceneObjects", sceneObjects);
        v.Field("status", status);
    }
};

}  // namespace plyfold
