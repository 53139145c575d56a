#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "ui/GraphicSwitch.h"

#include <glm/vec2.hpp>
#include <vector>

namespace plyfold {

// The values a layout element reports to its group, per state; optionally also resizes a
// rectangle to them.
class LayoutElementValueSwitch : public GraphicSwitch {
public:
    struct LayoutElementData {
        bool ignoreLayout = false;
        glm::vec2 minValue{-1};
        glm::vec2 preferredValue{-1};
        glm::vec2 flexibleValue{-1};
        int priority = 1;

        template <class V>
        void Fields(V& v) {
            v.Field("ignoreLayout", ignoreLayout);
            v.Field("minValue", minValue);
            v.Field("preferredValue", preferredValue);
            v.Field("flexibleValue", flexibleValue);
            v.Field("priority", priority);
        }
    };

    engine::Ref<engine::LayoutElement> targetLayoutElement;
    std::vector<LayoutElementData> LayoutElementDataList;
    bool setValueToRectTransform = false;
    engine::Ref<engine::RectTransform> targetTransform;

    // The rectangle resized: the authored one, or the own one (then kept).
    engine::RectTransform* TargetTransform();
    int NumOfOptions() override { return static_cast<int>(LayoutElementDataList.size()); }
    using GraphicSwitch::Switch;
    void Switch(int idx) override;
    // Authoring: appends the element's present values.
    void AddDataToList();

    template <class V>
    void Fields(V& v) {
        GraphicSwitch::Fields(v);
        v.Field("targetLayoutElement", targetLayoutElement);
        v.Field("LayoutElementDataList", LayoutElementDataList);
        v.Field("setValueToRectTransform", setValueToRectTransform);
        v.Field("targetTransform", targetTransform);
    }
};

}  // namespace plyfold
