#include "ui/PerserveAspectRatioFitter.h"

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace plyfold {

void PerserveAspectRatioFitter::OnEnabled() {
    if (auto* image = GetComponent<engine::Image>()) {
        const auto& sprite = image->spriteAsset();
        // A texture without height has no ratio; the authored one stays.
        if (sprite && sprite->texture() && sprite->texture()->height() > 0)
            set_aspectRatio(static_cast<float>(sprite->texture()->width()) /
                            static_cast<float>(sprite->texture()->height()));
    }
    engine::AspectRatioFitter::OnEnabled();
}

}  // namespace plyfold
