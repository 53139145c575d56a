#pragma once

#include "data/GameSaveSection.h"

#include <cstdint>

namespace plyfold {

// Save section of the customisation panel.
struct CustomizationDataCollection : GameSaveSection {
    // Index of the colour-tool switch chosen last.
    int32_t colorToolsTypeSelected = 0;

    template <class V>
    void Fields(V& v) {
        v.Field("colorToolsTypeSelected", colorToolsTypeSelected);
    }
};

}  // namespace plyfold
