#pragma once

#include "ui/View.h"

namespace plyfold {

// The title layer of the first scene.
class TitleView : public View {};

}  // namespace plyfold
