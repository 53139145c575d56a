#pragma once

#include "ui/View.h"

namespace plyfold {

// The tutorial layer: finger, tips and dialogs. Its pages keep taking presses while the
// tutorial blocks the other layers.
class TutorialView : public View {};

}  // namespace plyfold
