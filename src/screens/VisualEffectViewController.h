#pragma once

#include "screens/VisualEffectView.h"
#include "ui/TypedViewController.h"

namespace plyfold {

// The controller of the reward flights and effects. The full version adds the reward presentation (frozen
// balances, icon flights, confetti).
class VisualEffectViewController : public TypedViewController<VisualEffectView> {};

}  // namespace plyfold
