#pragma once

#include "ui/View.h"

namespace plyfold {

// The layer of the minimap navigator.
class MiniMapView : public View {};

}  // namespace plyfold
