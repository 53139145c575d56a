#include "debug/developer/PlayableGameLauncher.h"

#include "app/GameInitialization.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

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
    launched_ = true;
    for (const auto& target : targets)
        if (target) target->SetActive(true);
}

}  // namespace plyfold::devtools
