#pragma once

#include "engine/scene/Component.h"

namespace plyfold::devtools {

// An empty component that animation test scenes place as a marker; it has no fields and does
// nothing.
class AnimatorTest : public engine::Component {};

}  // namespace plyfold::devtools
