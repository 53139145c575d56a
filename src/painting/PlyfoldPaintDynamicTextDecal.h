#pragma once

#include "painting/IPlyfoldPaintToolDynamicDecalTextField.h"
#include "painting/PlyfoldPaintDecal.h"

namespace plyfold {

// A decal whose picture is a text; only the developer paint screen treats it differently.
class PlyfoldPaintDynamicTextDecal : public PlyfoldPaintDecal, public IPlyfoldPaintToolDynamicDecalTextField {};

}  // namespace plyfold
