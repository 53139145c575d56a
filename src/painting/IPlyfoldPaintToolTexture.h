#pragma once

#include "engine/render/Texture.h"

#include <memory>

namespace plyfold {

// A brush whose pattern texture the painter and the tool box set.
class IPlyfoldPaintToolTexture {
public:
    virtual ~IPlyfoldPaintToolTexture() = default;
    virtual std::shared_ptr<engine::Texture> Texture() const = 0;
    virtual void SetTexture(std::shared_ptr<engine::Texture> texture) = 0;
};

}  // namespace plyfold
