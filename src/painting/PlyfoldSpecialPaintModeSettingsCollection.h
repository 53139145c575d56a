#pragma once

#include "painting/PlyfoldSpecialPaintModeSettingsDict.h"

#include <cstdint>
#include <memory>
#include <string>

namespace plyfold {

// The special-paint settings asset ("RenderSettings/specialPaintModeSettings"): the paint group of
// special-paint maps and the keywords of each mode.
struct PlyfoldSpecialPaintModeSettingsCollection {
    static constexpr const char* kResourcePath = "RenderSettings/specialPaintModeSettings";

    int32_t specialPaintGroup = 999;
    PlyfoldSpecialPaintModeSettingsDict specialPaintModeSettingDict;

    // Reads the asset from the built-in resources; the defaults when it is missing or unreadable
    // (logged), so painting still knows its special-paint group.
    static std::shared_ptr<PlyfoldSpecialPaintModeSettingsCollection> Load(const std::string& path = kResourcePath);

    template <class V>
    void Fields(V& v) {
        v.Field("specialPaintGroup", specialPaintGroup);
        v.Field("specialPaintModeSettingDict", specialPaintModeSettingDict);
    }
};

}  // namespace plyfold
