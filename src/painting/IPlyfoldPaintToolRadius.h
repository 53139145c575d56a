#pragma once

namespace plyfold {

// A brush whose size the painter and the tool box set.
class IPlyfoldPaintToolRadius {
public:
    virtual ~IPlyfoldPaintToolRadius() = default;
    virtual float Radius() const = 0;
    virtual void SetRadius(float radius) = 0;
};

}  // namespace plyfold
