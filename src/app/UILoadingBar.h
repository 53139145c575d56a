#pragma once

#include "app/SceneLoadingManager.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

#include <string>

namespace plyfold {

// The loading scene's bar: once the scene switch has loaded the scene it watches, its fill
// follows the main-scene initialisation's progress (0 empty, 1 full).
class UILoadingBar : public engine::Component {
public:
    // The filled image whose fill amount shows the progress.
    engine::Ref<engine::Image> image;
    // The scene whose initialisation the bar shows, as passed to the scene switcher.
    std::string sceneName;

    void Instance_SceneLoaded(SceneLoadingManager* sender,
                              const SceneLoadingManager::SceneLoadingEventArgs& e);
    void OnLoadingProgressChanged(float value);

    template <class V>
    void Fields(V& v) {
        v.Field("image", image);
        v.Field("sceneName", sceneName);
    }

protected:
    void OnCreated() override;
    void Teardown() override;

private:
    engine::Event<>::Token sceneLoadedToken_ = 0;
    engine::rx::CompositeDisposable disposables_;
};

}  // namespace plyfold
