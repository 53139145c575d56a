#pragma once

#include "engine/ui/RectMask.h"

namespace engine {

// A mask shaped by the graphic on its object (a panel's frame). Without a stencil in the drawing
// device it clips to the graphic's rectangle, like RectMask; showMaskGraphic hides the graphic
// itself while it still clips.
class Mask : public RectMask {
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void set_showMaskGraphic(bool value);

    template <class V>
    void Fields(V& v) {
        v.Field("showMaskGraphic", showMaskGraphic_);
    }

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
