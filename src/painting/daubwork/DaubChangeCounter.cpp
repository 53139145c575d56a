/*
 * Compares three pictures read back from textures: the paint, the tinted reference and the mask.
 * StartReads requests them, and OnReadsDone counts and publishes the result.
 */
#include "painting/daubwork/DaubChangeCounter.h"

#include "engine/render/RenderTexture.h"
#include "painting/daubwork/DaubHelper.h"

#include <cmath>
#include <cstdlib>

namespace plyfold {

void DaubChangeCounter::StartReads(engine::RenderTexture& current) {
    DaubPaintableTextureMonitorMask::StartReads(current);
    Read(kReference, [this](engine::RenderTexture& into) { DaubHelper::Blit(&into, texture.get(), color); });
}

bool DaubChangeCounter::CountPixels(const std::vector<uint8_t>& paint, const std::vector<uint8_t>& reference,
                                    const std::vector<uint8_t>& mask, int maskChannel, float threshold, int& count,
                                    int& total) {
    count = 0;
    total = 0;
    if (paint.size() != reference.size() || paint.size() != mask.size() || paint.size() % 4 != 0) return false;
    // The default 0.1 gives floor(25.5) = 25, a limit for the sum over all four channels:
    // differences of 10, 10, 5 and 0 still match, one more does not.
    const int limit = static_cast<int>(std::floor(threshold * 255.0f));
    for (size_t i = 0; i < paint.size(); i += 4) {
        if (mask[i + static_cast<size_t>(maskChannel)] < 128) continue;
        ++total;
        int diff = 0;
        for (size_t c = 0; c < 4; ++c) diff += std::abs(static_cast<int>(paint[i + c]) - static_cast<int>(reference[i + c]));
        if (diff <= limit) ++count;
    }
    return true;
}

void DaubChangeCounter::OnReadsDone() {
    int c = 0, t = 0;
    if (!CountPixels(slot(kPaint).pixels, slot(kReference).pixels, slot(kMask).pixels, MaskChannelIndex(), threshold,
                     c, t))
        return;
    // Both numbers are scaled by the same boost, so Ratio is unaffected. When the sizes differ,
    // the previous counts stay and no update is announced.
    count_ = c * boost();
    total = t * boost();
    OnUpdated();
}

}  // namespace plyfold
