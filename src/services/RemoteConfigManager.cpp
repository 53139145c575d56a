#include "services/RemoteConfigManager.h"

#include "app/AppController.h"
#include "data/GameJsonSerializationSettings.h"
#include "data/GameSaveManager.h"
#include "data/GameVersion.h"
#include "data/GameVersions.h"
#include "data/config/GameConfigManager.h"
#include "economy/config/PayoutIntervalCheck.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/platform/Platform.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineRunner.h"
#include "foundation/ActionExtensions.h"
#include "screens/PopupViewController.h"
#include "services/SorrelUtils.h"
#include "ui/ViewManager.h"

#include <algorithm>

namespace plyfold {
namespace {

const char* OriginName(RemoteConfigService::ConfigOrigin origin) {
    switch (origin) {
        case RemoteConfigService::ConfigOrigin::Default:
            return "Default";
        case RemoteConfigService::ConfigOrigin::Cached:
            return "Cached";
        case RemoteConfigService::ConfigOrigin::Remote:
            return "Remote";
    }
    return "Default";
}

const char* StatusName(RemoteConfigService::ConfigRequestStatus status) {
    switch (status) {
        case RemoteConfigService::ConfigRequestStatus::None:
            return "None";
        case RemoteConfigService::ConfigRequestStatus::Failed:
            return "Failed";
        case RemoteConfigService::ConfigRequestStatus::Success:
            return "Success";
        case RemoteConfigService::ConfigRequestStatus::Pending:
            return "Pending";
    }
    return "None";
}

// The update message; its confirmation opens the store page and checks again, which shows the
// message again while the app is still too old.
engine::Task<void> ShowUpdateMessageAsync() {
    auto* views = ViewManager::Instance();
    auto* popup = views ? views->GetPopupViewController() : nullptr;
    if (!popup) co_return;
    bool confirmed =
        co_await popup->ShowMsgPopupAsync(PopupViewController::MsgPopupType::Message, "update_app_msg", true);
    if (!confirmed) co_return;
    if (auto* app = AppController::Instance()) app->RedirectToStore();
    if (auto* manager = RemoteConfigManager::Instance()) manager->CheckAppVersion();
}

}  // namespace

std::string RemoteConfigManager::GetRemoteString(const std::string& key) {
    return RemoteConfigService::Instance().GetString(key, "");
}

void RemoteConfigManager::FetchRemoteConfig(float delay) {
    RemoteConfigService::Instance().SetEnvironmentID(engine::Platform::IsDebugBuild() ? DebugEnvironmentId
                                                                                      : ReleaseEnvironmentId);
    stopped_ = false;
    StopAllRoutines();
    StartRoutine(FetchRoutine(delay));
}

engine::Routine RemoteConfigManager::FetchRoutine(float delay) {
    co_yield engine::WaitForSecondsRealtime{delay};
    OnFetchCompleted(RemoteConfigService::Instance().FetchConfigs());
}

void RemoteConfigManager::OnFetchCompleted(const RemoteConfigService::ConfigResponse& response) {
    if (AppController::ApplicationQuiting || stopped_) return;
    engine::Log::Info(std::string("Config origin: ") + OriginName(response.requestOrigin) +
                      " status:" + StatusName(response.status));
    if (response.status == RemoteConfigService::ConfigRequestStatus::Success) {
        SorrelUtils::LogEvent("Fetch Remote Config success");
        remoteConfigFetched_ = true;
        ActionExtensions::SafeInvoke(FetchCompleted, response);
        ApplyRemoteConfig();
        return;
    }
    if (!failedLogSent_) {
        failedLogSent_ = true;
        SorrelUtils::LogEvent("Fetch Remote Config fail");
    }
    FetchRemoteConfig(retryInterval);
    retryInterval = std::min(retryInterval * 2, maxRetryInterval);
}

void RemoteConfigManager::ApplyRemoteConfig() {
    auto& service = RemoteConfigService::Instance();
    if (!service.HasConfig()) return;
    GameFormulaConfig* formula = nullptr;
    float heartInterval = 0;
    try {
        GameSaveManager::Instance().gameSave->playerData.remoteConfigJson = service.configJson();
        formula = GameConfigManager::Instance().gameFormulaConfig();
        if (formula) {
            heartInterval = formula->baseHeartIncomeInterval;
            engine::json::Populate(service.configJson(), *formula,
                                   GameJsonSerializationSettings::GameConfigJsonSerializationSettings());
        }
    } catch (...) {
        engine::LogCaughtException(std::current_exception(),
                                   "[RemoteConfigManager] Applying the remote configuration");
    }
    // A zero heart interval would stop the income statistics; the value held before stays, also
    // when the record was only partly populated.
    if (formula)
        formula->baseHeartIncomeInterval = PayoutIntervalCheck::Checked(
            formula->baseHeartIncomeInterval, heartInterval, "Remote configuration baseHeartIncomeInterval");
}

bool RemoteConfigManager::CheckAppVersion() {
    GameVersion minimum(GetRemoteString("appVersion"));
    GameVersion app(GameVersions::Instance().AppVersion());
    if (app.CompareTo(minimum) >= 0) return true;
    SorrelUtils::LogEvent("Remote Config: < min game version");
    ShowUpdateMessageAsync().Forget();
    return false;
}

}  // namespace plyfold
