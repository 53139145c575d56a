#include "app/AppController.h"

#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "services/SorrelUtils.h"

namespace plyfold {

void AppController::OnCreated() {
    Singleton<AppController>::OnCreated();
    // The notice comes on the main thread from the host; the component may be gone by then.
    engine::Ref<AppController> self(this);
    lowMemoryToken_ = engine::Application::AddLowMemoryListener([self] {
        if (self) self->OnLowMemory();
    });
}

void AppController::Teardown() {
    if (lowMemoryToken_) engine::Application::RemoveLowMemoryListener(lowMemoryToken_);
    lowMemoryToken_ = 0;
}

void AppController::OnApplicationQuit() {
    ApplicationQuiting = true;
    ApplicationQuit.OnNext(engine::rx::Unit{});
    auto& saves = GameSaveManager::Instance();
    saves.Save();
    saves.BackupSave();
}

void AppController::OnApplicationPause(bool paused) {
    ApplicationPause.OnNext(paused);
    if (!paused) return;
    auto& saves = GameSaveManager::Instance();
    saves.Save();
    saves.BackupSave();
}

void AppController::OnLowMemory() {
    ++lowMemoryCount;
    engine::Log::Info("Low memory");
    SorrelUtils::LogEvent("Low memory",
                          AnalyticsParameters{{"low memory count", std::to_string(lowMemoryCount)}});
    // Memory is owned, not collected, so there is no collection to force; what nobody holds any
    // more is let go.
    engine::Resources::UnloadUnusedAssets().Forget();
}

void AppController::RedirectToStore() {
    engine::Application::OpenURL("market://details?id=" + engine::Application::identifier());
}

void AppController::ShowTOSPage() {
    engine::Application::OpenURL(GameConfigManager::Instance().appConfig()->tos_url);
}

void AppController::ShowPrivacyPolicyPage() {
    engine::Application::OpenURL(GameConfigManager::Instance().appConfig()->privacy_url);
}

void AppController::ShowSupportPage() {
    engine::Application::OpenURL(GameConfigManager::Instance().appConfig()->support_url);
}

}  // namespace plyfold
