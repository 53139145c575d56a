#pragma once

#include "engine/core/EnumInfo.h"

namespace plyfold {

// Whether a scene-bound manager survives scene loads.
enum class SingletonLifeCycleType : int {
    LiveForever = 0,    // the instance's root object is kept alive when the accessor stores it
    LiveSceneOnly = 1,  // lives and dies with its scene (the default)
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::SingletonLifeCycleType, LiveForever, LiveSceneOnly)
