#pragma once

#include "foundation/Singleton.h"

namespace plyfold {

// The one scene switcher: loads scenes behind the loading scene.
class SceneLoadingManager : public Singleton<SceneLoadingManager> {
public:
    // True from the start of a scene switch until the previous scenes have been unloaded.
    static inline bool sceneUnloading = false;
    static inline bool sceneLoaded = false;
    static inline bool initSceneUnloaded = false;

    SingletonLifeCycleType GetSingletonLifeCycleType() const override { return SingletonLifeCycleType::LiveForever; }
};

}  // namespace plyfold
