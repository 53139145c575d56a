#pragma once

#include "engine/scene/Component.h"

namespace plyfold {

// Where the tracking-permission request of the other phone platform would be made; this platform
// asks for no such permission, so its creation hook does nothing.
class AttPermissionRequest : public engine::Component {};

}  // namespace plyfold
