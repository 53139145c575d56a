/*
 * Listens for the switcher's SceneLoaded event and, when the watched scene arrives, subscribes the
 * image's fill to the initialisation progress. Teardown ends both links.
 */
#include "app/UILoadingBar.h"

#include "app/GameInitialization.h"

namespace plyfold {

void UILoadingBar::OnCreated() {
    if (auto* switcher = SceneLoadingManager::Instance())
        sceneLoadedToken_ = switcher->SceneLoaded.Add(
            [this](SceneLoadingManager* sender, const SceneLoadingManager::SceneLoadingEventArgs& e) {
                Instance_SceneLoaded(sender, e);
            });
}

void UILoadingBar::Teardown() {
    // Exists is asked first, so that teardown does not call Instance when there is no switcher
    // left.
    if (sceneLoadedToken_ && SceneLoadingManager::Exists())
        SceneLoadingManager::Instance()->SceneLoaded.Remove(sceneLoadedToken_);
    sceneLoadedToken_ = 0;
    // The progress callback holds a bare this, so the subscription must end before the component
    // does.
    disposables_.Dispose();
}

void UILoadingBar::Instance_SceneLoaded(SceneLoadingManager* sender,
                                        const SceneLoadingManager::SceneLoadingEventArgs& e) {
    (void)sender;
    // The event is raised for every switch; the name must equal the requested one exactly, path
    // included.
    if (e.targetSceneName != sceneName) return;
    if (auto* init = GameInitialization::Instance())
        disposables_.Add(init->progress.Subscribe([this](float value) { OnLoadingProgressChanged(value); }));
}

void UILoadingBar::OnLoadingProgressChanged(float value) {
    if (auto* fill = image.get()) fill->set_fillAmount(value);
}

}  // namespace plyfold
