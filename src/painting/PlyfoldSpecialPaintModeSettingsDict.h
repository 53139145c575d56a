#pragma once

#include "foundation/SerializableDictionary.h"
#include "painting/PlyfoldSpecialPaintMode.h"
#include "painting/PlyfoldSpecialPaintModeSettings.h"

namespace plyfold {

// Special-paint mode to the keywords it switches on.
class PlyfoldSpecialPaintModeSettingsDict
    : public SerializableDictionary<PlyfoldSpecialPaintMode, PlyfoldSpecialPaintModeSettings> {
public:
    using SerializableDictionary<PlyfoldSpecialPaintMode, PlyfoldSpecialPaintModeSettings>::SerializableDictionary;
};

}  // namespace plyfold
