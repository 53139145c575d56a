#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Color.h"
#include "engine/ui/Text.h"
#include "ui/GraphicSwitch.h"

#include <vector>

namespace plyfold {

// Font size, alignment and colour of a label per state.
class TextPropertySwitch : public GraphicSwitch {
public:
    struct TextPropertyData {
        int fontSize = 14;
        // One of the nine anchors, upper left 0 to lower right 8 in reading order.
        int alignment = 0;
        engine::Color color;

        template <class V>
        void Fields(V& v) {
            v.Field("fontSize", fontSize);
            v.Field("alignment", alignment);
            v.Field("color", color);
        }
    };

    engine::Ref<engine::Text> targetText;
    std::vector<TextPropertyData> textPropertyDataList;

    int NumOfOptions() override { return static_cast<int>(textPropertyDataList.size()); }
    using GraphicSwitch::Switch;
    void Switch(int idx) override;
    // Authoring: appends the text's present size, alignment and colour.
    void AddDataToList();

    template <class V>
    void Fields(V& v) {
        GraphicSwitch::Fields(v);
        v.Field("targetText", targetText);
        v.Field("textPropertyDataList", textPropertyDataList);
    }
};

}  // namespace plyfold
