#pragma once

#include "data/GameSaveSection.h"
#include "engine/ui/Color.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace plyfold {

// Save section of the customisation panel.
struct CustomizationDataCollection : GameSaveSection {
    // Index of the colour-tool switch chosen last.
    int32_t colorToolsTypeSelected = 0;
    // Kept in the format for player swatches; nothing fills it yet, so new records write null.
    std::optional<std::vector<engine::Color>> customSwatches;

    template <class V>
    void Fields(V& v) {
        v.Field("colorToolsTypeSelected", colorToolsTypeSelected);
        v.Field("customSwatches", customSwatches);
    }
};

}  // namespace plyfold
