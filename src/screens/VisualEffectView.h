#pragma once

#include "ui/View.h"

namespace plyfold {

// The layer of the reward flights and effects.
class VisualEffectView : public View {};

}  // namespace plyfold
