#pragma once

#include "ui/TypedViewController.h"
#include "ui/View.h"

namespace plyfold {

// The controller of a plain view.
class BaseViewController : public TypedViewController<View> {};

}  // namespace plyfold
