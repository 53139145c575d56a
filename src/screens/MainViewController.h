#pragma once

#include "screens/MainView.h"
#include "ui/TypedViewController.h"

namespace plyfold {

// The controller of the HUD. The full version adds the currencies, menu buttons, badges and the pending-popup
// check.
class MainViewController : public TypedViewController<MainView> {};

}  // namespace plyfold
