#pragma once

#include "engine/ui/Color.h"
#include "painting/daubwork/DaubPaintableTextureMonitorMask.h"

#include <memory>

namespace engine {
class Texture;
}

namespace plyfold {

// Counts, inside the mask, the pixels of a paint texture that still match a reference picture
// (its `texture` tinted by `color`): the progress of cleaning and scratching.
class DaubChangeCounter : public DaubPaintableTextureMonitorMask {
public:
    // Largest summed channel difference, as a share of 255, that still counts as a match.
    float threshold = 0.1f;
    std::shared_ptr<engine::Texture> texture;
    engine::Color color{1, 1, 1, 1};

    int Count() const { return count_; }
    // Count / total; 0 without mask pixels.
    float Ratio() const { return total > 0 ? static_cast<float>(count_) / static_cast<float>(total) : 0.0f; }

    // Counts matching pixels of equal-sized RGBA8 pictures inside the mask (mask value >= 128 in
    // `maskChannel`); answers false when the sizes differ.
    static bool CountPixels(const std::vector<uint8_t>& paint, const std::vector<uint8_t>& reference,
                            const std::vector<uint8_t>& mask, int maskChannel, float threshold, int& count,
                            int& total);

protected:
    void StartReads(engine::RenderTexture& current) override;
    void OnReadsDone() override;

private:
    int count_ = 0;
};

}  // namespace plyfold
