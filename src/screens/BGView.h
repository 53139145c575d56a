#pragma once

#include "ui/View.h"

namespace plyfold {

// The layer of the background behind the world and the modes.
class BGView : public View {};

}  // namespace plyfold
