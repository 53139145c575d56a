#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/GraphicSwitch.h"

#include <string>
#include <vector>

namespace plyfold {

// Carries a component, a property name and one value per state; switching stores and publishes
// the index only. No screen relies on the values being written, so none are.
class ComponentPropertyValueSwitch : public GraphicSwitch {
public:
    engine::Ref<engine::Component> targetComponent;
    std::string propertyName;
    std::vector<std::string> values;

    int NumOfOptions() override { return static_cast<int>(values.size()); }

    template <class V>
    void Fields(V& v) {
        GraphicSwitch::Fields(v);
        v.Field("propertyName", propertyName);
        v.Field("values", values);
    }
};

}  // namespace plyfold
