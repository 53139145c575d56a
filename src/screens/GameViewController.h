#pragma once

#include "screens/GameView.h"
#include "ui/TypedViewController.h"

namespace plyfold {

// The controller of the world-anchored HUD. The full version adds the habitat unlock marker, the
// coin bubbles and the heart and power-up collectors that follow the world.
class GameViewController : public TypedViewController<GameView> {};

}  // namespace plyfold
