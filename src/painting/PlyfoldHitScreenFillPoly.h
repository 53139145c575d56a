#pragma once

#include "painting/daubwork/DaubHitScreen.h"

namespace plyfold {

// The lasso fill: the player draws a closed outline over the model, and when the finger lifts
// over the model every grid point inside the outline is painted. The stroke's own undo state
// covers the fill.
class PlyfoldHitScreenFillPoly : public DaubHitScreen {
public:
    // Screen pixels between grid points; 0 disables the fill.
    float fillSpacing = 5.0f;
    float normalMargin = 0.1f;

    float FillSpacing() const { return fillSpacing; }
    void set_FillSpacing(float value) { fillSpacing = value; }

protected:
    void OnFingerUp(Link& link) override;
};

}  // namespace plyfold
