#pragma once

namespace plyfold {

// A brush whose edge hardness the painter and the tool box set.
class IPlyfoldPaintToolHardness {
public:
    virtual ~IPlyfoldPaintToolHardness() = default;
    virtual float Hardness() const = 0;
    virtual void SetHardness(float hardness) = 0;
};

}  // namespace plyfold
