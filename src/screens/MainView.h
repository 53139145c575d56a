#pragma once

#include "ui/View.h"

namespace plyfold {

// The layer of the HUD.
class MainView : public View {};

}  // namespace plyfold
