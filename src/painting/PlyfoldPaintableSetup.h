#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Color.h"
#include "painting/PlyfoldPaintableSetupSettings.h"

#include <glm/vec2.hpp>

#include <map>
#include <string>
#include <vector>

namespace engine {
class Texture;
}

namespace plyfold {

class DaubPaintableTexture;
class PlyfoldSpecialPaintTarget;

// Turns the renderer of a close-up model copy into a paintable model: a mesh collider for the
// paint rays, the paintable, one paint texture per configured slot sized from the material's own
// picture, the special-paint maps and the saved paint. Run once per model copy: a second run would
// append the standard entries again and make duplicate textures.
class PlyfoldPaintableSetup : public engine::Component {
public:
    // Smallest side of a paint texture, and of a special-paint map.
    static constexpr int kMinWidth = 256;
    static constexpr int kMinSpecialPaintSide = 2048;

    // The instance's render id: the first part of the paint file names.
    std::string saveFileName;
    std::vector<PlyfoldPaintableSetupSettings> setupSettings;
    std::map<const DaubPaintableTexture*, PlyfoldSpecialPaintTarget*> specialPaintTargetMapping;
    bool autoSetup = false;
    bool frontface = true;
    bool backface = true;
    bool specialPaint = false;
    bool saveLoad = true;
    // Start tint of every created texture, unless its red is -1.
    engine::Color overridedColor{-1, -1, -1, 1};

    // The four entries every setup shares.
    static PlyfoldPaintableSetupSettings FrontEntry();
    static PlyfoldPaintableSetupSettings BackEntry();
    static PlyfoldPaintableSetupSettings SpecialPaintEntry();
    static PlyfoldPaintableSetupSettings SpecialPaintBackEntry();

    // Paint texture size for a source picture: at least kMinWidth wide with the picture's aspect
    // (integer division); special-paint maps are at least kMinSpecialPaintSide on each side.
    static glm::ivec2 PaintTextureSize(int sourceWidth, int sourceHeight, bool isSpecialPaint);

    // The group number of special-paint maps, from the special-paint settings.
    static int SpecialPaintGroup();

    void Setup();

    // The special-paint target of a special-paint map; none for other textures.
    PlyfoldSpecialPaintTarget* SpecialPaintTargetOf(const DaubPaintableTexture* texture) const;

protected:
    void Start() override;
};

}  // namespace plyfold
