/*
 * Loads the game's first scene from a test scene, then polls each frame until the start-up has
 * finished and switches the targets on once. Start has to make the launcher and its targets
 * persistent before the load, or they could go with the scene they came from.
 */
#include "debug/developer/PlayableGameLauncher.h"

#include "app/GameInitialization.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "screens/PopupViewController.h"
#include "ui/ViewManager.h"

namespace plyfold::devtools {

void PlayableGameLauncher::Start() {
    engine::DontDestroyOnLoad(gameObject());
    for (const auto& target : targets)
        if (target) engine::DontDestroyOnLoad(target.get());
    if (!engine::SceneManager::HasScene(firstScene)) {
        engine::Log::Error("[PlayableGameLauncher] No scene named " + firstScene);
        return;
    }
    engine::SceneManager::LoadScene(firstScene);
}

void PlayableGameLauncher::Update() {
    if (launched_ || !GameInitialization::Exists()) return;
    if (GameInitialization::Instance()->progress.Value() < 1.0f) return;
    const double now = engine::Time::realtimeSinceStartup();
    // A negative value means not yet seen playable. If progress is full at 10.0 s and
    // settleSeconds is 1.5, the targets come on in the first frame from 11.5 s.
    if (playableSince_ < 0.0) playableSince_ = now;
    if (now - playableSince_ < settleSeconds) return;
    launched_ = true;
    if (hideGameScreens && ViewManager::Exists()) {
        ViewManager* views = ViewManager::Instance();
        views->HideMainUI(true);
        if (PopupViewController* popups = views->GetPopupViewController(); popups && popups->IsShowing())
            popups->Show(false, true);
    }
    for (const auto& target : targets)
        if (target) target->SetActive(true);
}

}  // namespace plyfold::devtools
