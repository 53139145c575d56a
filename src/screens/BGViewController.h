#pragma once

#include "screens/BGView.h"
#include "ui/TypedViewController.h"

namespace plyfold {

// The controller of the background behind the world and the modes. The full version adds the backdrop modes
// (world, painting, cleaning, scratch tickets) of its one page.
class BGViewController : public TypedViewController<BGView> {};

}  // namespace plyfold
