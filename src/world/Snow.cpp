/*
 * Registers both fades for the unload, which returns the cover threshold to 1 and the whitening's
 * alpha to 0.
 */
#include "world/Snow.h"

namespace plyfold {

void Snow::StartEffect() {
    LerpFloat(snowCoverMaterial.asset, "_BottomThreshold", 1.0f, 0.0f, snowCoverDuration, true);
    LerpColor(snowWhitenMaterial.asset, "_BaseColor", engine::Color{1, 1, 1, 0}, engine::Color{1, 1, 1, 0.25f},
              snowWhitenDuration, true);
}

}  // namespace plyfold
