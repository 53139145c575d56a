#pragma once

#include "engine/core/EnumInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <string>

namespace plyfold {

// One fixed tool of the painter (brush, fill, eraser, eye-dropper, stickers, accessories), set in
// content. The painter keeps the list in content order.
struct PaintToolData {
    // The tool-box tab that shows a tool.
    enum class ToolTab : int32_t {
        tab_fill = 0,
        tab_draw = 1,
        tab_stickers = 2,
        tab_accessory = 3,
        none = 4,
    };
    // What the tool box applies when the tool is chosen.
    enum class ToolOption : int32_t {
        none = 0,
        color_picker = 1,
        select_menu = 2,
    };

    // The name modes look the tool up by ("tool_erase", "tool_dirt").
    std::string name;
    ToolTab page = ToolTab::tab_fill;
    // Carries the tool's hit screen and brushes; enabled while the tool is current.
    engine::Ref<engine::GameObject> toolObject;
    // Shown and hidden together with the tool.
    engine::Ref<engine::GameObject> relatedObject;
    bool isReadColor = false;
    // Starting a stroke with the tool collapses the tool box.
    bool collapseUI = true;
    // Choosing the tool switches the target's special-paint maps on.
    bool isSpecialPaint = false;
    bool pattern = false;
    ToolOption option = ToolOption::none;

    template <class V>
    void Fields(V& v) {
        v.Field("name", name);
        v.Field("page", page);
        v.Field("toolObject", toolObject);
        v.Field("relatedObject", relatedObject);
        v.Field("isReadColor", isReadColor);
        v.Field("collapseUI", collapseUI);
        v.Field("isSpecialPaint", isSpecialPaint);
        v.Field("pattern", pattern);
        v.Field("option", option);
    }
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::PaintToolData::ToolTab, tab_fill, tab_draw, tab_stickers, tab_accessory, none)
ENGINE_DESCRIBE_ENUM(plyfold::PaintToolData::ToolOption, none, color_picker, select_menu)
