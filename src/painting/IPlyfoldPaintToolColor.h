#pragma once

#include "engine/ui/Color.h"

namespace plyfold {

// A brush whose paint colour the painter and the tool box set.
class IPlyfoldPaintToolColor {
public:
    virtual ~IPlyfoldPaintToolColor() = default;
    virtual engine::Color Color() const = 0;
    virtual void SetColor(const engine::Color& color) = 0;
};

}  // namespace plyfold
