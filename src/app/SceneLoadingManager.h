#pragma once

#include "engine/core/Event.h"
#include "foundation/Singleton.h"

#include <string>

namespace plyfold {

// The one scene switcher: loads scenes behind the loading scene.
class SceneLoadingManager : public Singleton<SceneLoadingManager> {
public:
    // True from the start of a scene switch until the previous scenes have been unloaded.
    static inline bool sceneUnloading = false;
    static inline bool sceneLoaded = false;
    static inline bool initSceneUnloaded = false;

    // The data of the switch's events: the requested scene.
    struct SceneLoadingEventArgs {
        std::string targetSceneName;
    };
    // Raised when the old scenes are gone, before the target scene loads.
    engine::EventHandler<SceneLoadingManager, SceneLoadingEventArgs> PreviosuSceneUnloaded;

    SingletonLifeCycleType GetSingletonLifeCycleType() const override { return SingletonLifeCycleType::LiveForever; }
};

}  // namespace plyfold
