#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/GraphicSwitch.h"

#include <string>
#include <vector>

namespace plyfold {

// Activates the objects of the current group and deactivates the rest; an object in several
// groups stays active whenever one of them is current.
class SceneObjectGroupSwitch : public GraphicSwitch {
public:
    struct SceneObjectGroupData {
        std::string name;  // a label for authoring
        std::vector<engine::Ref<engine::GameObject>> contents;

        template <class V>
        void Fields(V& v) {
            v.Field("name", name);
            v.Field("contents", contents);
        }
    };

    std::vector<SceneObjectGroupData> groupDataList;

    int NumOfOptions() override { return static_cast<int>(groupDataList.size()); }
    using GraphicSwitch::Switch;
    // While disabled the index stays and the present state is applied again.
    void Switch(int idx) override;

    template <class V>
    void Fields(V& v) {
        GraphicSwitch::Fields(v);
        v.Field("groupDataList", groupDataList);
    }
};

}  // namespace plyfold
