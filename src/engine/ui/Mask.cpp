/*
 * Switches the mask's own graphic, calling Touch only on a change.
 */
#include "engine/ui/Mask.h"

namespace engine {

void Mask::set_showMaskGraphic(bool value) {
    if (value == showMaskGraphic_) return;
    showMaskGraphic_ = value;
    Touch();
}

}  // namespace engine
