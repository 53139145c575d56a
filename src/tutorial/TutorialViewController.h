#pragma once

#include "tutorial/TutorialView.h"
#include "ui/TypedViewController.h"

namespace plyfold {

// The controller of the tutorial layer. Stub: the full version adds the finger, tip and dialog
// steps.
class TutorialViewController : public TypedViewController<TutorialView> {};

}  // namespace plyfold
