#pragma once

#include "modes/PaintToolBox.h"

namespace plyfold {

// The tool box under a second component name, for a copy of the box laid out differently.
class PaintToolBoxTab : public PaintToolBox {};

}  // namespace plyfold
