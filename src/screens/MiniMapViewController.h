#pragma once

#include "screens/MiniMapView.h"
#include "ui/TypedViewController.h"

namespace plyfold {

// The controller of the minimap navigator. The full version adds the map of the islands and the jump to a
// tapped area.
class MiniMapViewController : public TypedViewController<MiniMapView> {};

}  // namespace plyfold
