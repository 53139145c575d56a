#pragma once

namespace plyfold {

// Marks a decal tool whose decal is a text; the developer paint screen shows a text field for it.
class IPlyfoldPaintToolDynamicDecalTextField {
public:
    virtual ~IPlyfoldPaintToolDynamicDecalTextField() = default;
};

}  // namespace plyfold
